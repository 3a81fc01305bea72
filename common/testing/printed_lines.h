#pragma once
// Checks of a recorded printout as it lands on paper: every line between equal margins, and every
// line kept, whole or going on below itself at the tab column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printout.h"

namespace ombrelle::testing {

// A line's characters without its blanks: what must reach the paper, however the line is cut.
inline std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// No text nearer the right edge of the printable width than the tab column is to its left edge,
// and none left of the tab column.
inline void expectWithinTheMargins(const RecordingSink& sink, int tabColumn) {
  const double advance = sink.paper.face.advance * sink.pointSize;  // points
  const double leftMargin = (tabColumn - 1) * advance;
  for (const std::vector<Placement>& sheet : sink.sheets) {
    for (const Placement& p : sheet) {
      EXPECT_GE(p.column, tabColumn) << p.text;
      const double right = (p.column - 1 + static_cast<double>(printedColumns(p.text))) * advance;
      EXPECT_LE(right, sink.paper.width - leftMargin + 1e-6) << "column " << p.column << ": " << p.text;
    }
  }
}

// Every printed line on paper in order, from its own column: whole on one row, or, where it needs
// more, going on in the rows directly below it at the tab column, no character lost. Returns how
// many lines went on below themselves.
inline int expectEveryLineKept(const RecordingSink& sink, int tabColumn) {
  std::vector<Placement> placed;
  for (const std::vector<Placement>& sheet : sink.sheets) placed.insert(placed.end(), sheet.begin(), sheet.end());
  size_t next = 0;
  int continued = 0;
  for (const std::vector<std::string>& page : sink.pages) {
    for (const std::string& line : page) {
      if (printedColumns(line) == 0) continue;
      if (next >= placed.size()) {
        ADD_FAILURE() << "not on paper: " << line;
        return continued;
      }
      const Placement* piece = &placed[next++];
      EXPECT_EQ(piece->column, static_cast<int>(line.find_first_not_of(' ')) + 1) << line;
      const std::string whole = withoutBlanks(line);
      std::string got = withoutBlanks(piece->text);
      if (got.size() < whole.size()) ++continued;
      while (got.size() < whole.size() && next < placed.size()) {
        const Placement& below = placed[next++];
        EXPECT_EQ(below.column, tabColumn) << below.text;
        EXPECT_EQ(below.row, below.sheet == piece->sheet ? piece->row + 1 : 0) << below.text;
        got += withoutBlanks(below.text);
        piece = &below;
      }
      EXPECT_EQ(got, whole);
    }
  }
  EXPECT_EQ(next, placed.size()) << "text on paper that no printed line holds";
  return continued;
}

// No printed text on a sheet within the box around what is drawn on it (a trace and its grid):
// a row's text from the top of its line to the next, from its first column to its last.
inline void expectNoTextOverTheDrawings(const RecordingSink& sink) {
  const double advance = sink.paper.face.advance * sink.pointSize;  // points
  const double line = sink.paper.face.lineHeight * sink.pointSize;
  for (size_t s = 0; s < sink.sheets.size(); ++s) {
    bool drawn = false;
    double left = 0, right = 0, top = 0, bottom = 0;  // points; drawings are in twips, 20 to the point
    for (const RecordingSink::Drawn& d : sink.drawn) {
      if (d.sheet != static_cast<int>(s)) continue;
      const double xs[] = {d.x1 / 20, d.x2 / 20}, ys[] = {d.y1 / 20, d.y2 / 20};
      for (int i = 0; i < 2; ++i) {
        left = drawn ? std::min(left, xs[i]) : xs[i];
        right = drawn ? std::max(right, xs[i]) : xs[i];
        top = drawn ? std::min(top, ys[i]) : ys[i];
        bottom = drawn ? std::max(bottom, ys[i]) : ys[i];
        drawn = true;
      }
    }
    if (!drawn) continue;
    for (const Placement& p : sink.sheets[s]) {
      const double textLeft = (p.column - 1) * advance;
      const double textRight = textLeft + static_cast<double>(printedColumns(p.text)) * advance;
      const bool across = textLeft < right - 1e-6 && textRight > left + 1e-6;
      const bool down = p.top < bottom - 1e-6 && p.top + line > top + 1e-6;
      EXPECT_FALSE(across && down) << "sheet " << s + 1 << ", row " << p.row + 1 << " over the drawing (" << left
                                   << ", " << top << ") to (" << right << ", " << bottom << " points): " << p.text;
    }
  }
}

// Whether every character of the name but its blanks is on paper once for each page of the
// printout, in the name's order: a banner's name is never cut short, however many rows it takes.
inline bool namedOnEveryPage(const RecordingSink& sink, const std::string& name) {
  std::string printed;
  for (const std::vector<Placement>& sheet : sink.sheets)
    for (const Placement& p : sheet) printed += withoutBlanks(p.text);
  std::string wanted;
  for (size_t page = 0; page < sink.pages.size(); ++page) wanted += withoutBlanks(name);
  size_t at = 0;
  for (const char c : printed)
    if (at < wanted.size() && c == wanted[at]) ++at;
  return at == wanted.size();
}

}  // namespace ombrelle::testing
