#pragma once
// Test helpers: what a box shows as text, and the marks of a graph plan by kind.
#include <string>
#include <variant>
#include <vector>

#include "display.h"
#include "print_line.h"

namespace mondrit::testing {

// The lines a box shows, printed as a canvas prints them.
inline std::vector<std::string> shown(const BoxLines& box) {
  ombrelle::TextLines out(ombrelle::PastColumn::NextLine);
  ombrelle::printInto(out, box);
  return out.finish();
}

// Column (from 1) of the first character that is not a blank; 0 for a blank line.
inline int firstDigitColumn(const std::string& line) {
  const auto at = line.find_first_not_of(' ');
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

template <typename Kind>
std::vector<Kind> marksOf(const GraphPlan& plan) {
  std::vector<Kind> out;
  for (const Mark& m : plan)
    if (const auto* k = std::get_if<Kind>(&m)) out.push_back(*k);
  return out;
}

// The plan's strokes of one kind (the axes are lines, the readings discs, their rings circles).
inline std::vector<Stroke> strokesOf(const GraphPlan& plan, Stroke::Kind kind) {
  std::vector<Stroke> out;
  for (const Stroke& s : marksOf<Stroke>(plan))
    if (s.kind == kind) out.push_back(s);
  return out;
}
inline std::vector<Stroke> discsOf(const GraphPlan& plan) { return strokesOf(plan, Stroke::Kind::Disc); }
inline std::vector<Stroke> ringsOf(const GraphPlan& plan) { return strokesOf(plan, Stroke::Kind::Circle); }

// A mark's letter: S line (a segment), G grid, D disc, R ring (a circle), C curve; B for a box,
// which no graph draws.
inline char letterOf(const Mark& m) {
  if (std::holds_alternative<Grid>(m)) return 'G';
  if (std::holds_alternative<Curve>(m)) return 'C';
  switch (std::get<Stroke>(m).kind) {
    case Stroke::Kind::Line: return 'S';
    case Stroke::Kind::Disc: return 'D';
    case Stroke::Kind::Circle: return 'R';
    case Stroke::Kind::Box:
    case Stroke::Kind::FilledBox: return 'B';
  }
  return '?';
}

// The plan as a string of kinds in drawing order (letters as letterOf gives them); runs of the
// same kind are written once with their count ("G1 D20 C1").
inline std::string sequence(const GraphPlan& plan) {
  std::string out;
  char last = 0;
  int run = 0;
  auto flush = [&] {
    if (run == 0) return;
    if (!out.empty()) out += ' ';
    out += last + std::to_string(run);
  };
  for (const Mark& m : plan) {
    const char kind = letterOf(m);
    if (kind != last) {
      flush();
      last = kind;
      run = 0;
    }
    ++run;
  }
  flush();
  return out;
}

}  // namespace mondrit::testing
