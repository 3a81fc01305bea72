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

// The plan as a string of kinds in drawing order: S segment, G grid, D disc, R ring, C curve;
// runs of the same kind are written once with their count ("G1 D20 C1").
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
    const char kind = "SGDRC"[m.index()];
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
