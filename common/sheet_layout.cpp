#include "sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace ombrelle {

namespace {

// A little slack in the comparisons, so that a size chosen to fit exactly still fits after rounding.
constexpr double kSlack = 1e-6;

// A line's characters, each a whole UTF-8 sequence: a column is a character, not a byte.
std::vector<std::string> characters(const std::string& line) {
  std::vector<std::string> out;
  for (char c : line) {
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

bool blank(const std::string& character) { return character == " "; }

// The blank columns before the tab column: the text's left margin, and so its right margin too.
int marginColumns(int tabColumn) { return std::max(0, tabColumn - 1); }

}  // namespace

int SheetGeometry::columnsAt(double pointSize) const {
  const double advance = face.advance * pointSize;
  if (!(advance > 0)) return 1;
  return std::max(1, static_cast<int>(std::floor(width / advance + kSlack)));
}

int SheetGeometry::rowsAt(double pointSize) const {
  const double line = face.lineHeight * pointSize;
  if (!(line > 0)) return 1;
  return std::max(1, static_cast<int>(std::floor(height / line + kSlack)));
}

int SheetGeometry::lineColumnsAt(double pointSize, int tabColumn) const {
  return std::max(1, columnsAt(pointSize) - marginColumns(tabColumn));
}

double fitPointSize(const SheetGeometry& sheet, size_t widestColumns, size_t tallestRows, int tabColumn) {
  double size = sheet.defaultPointSize;
  if (widestColumns > 0 && sheet.face.advance > 0) {
    const size_t across = widestColumns + static_cast<size_t>(marginColumns(tabColumn));
    size = std::min(size, sheet.width / (static_cast<double>(across) * sheet.face.advance));
  }
  if (tallestRows > 0 && sheet.face.lineHeight > 0)
    size = std::min(size, sheet.height / (static_cast<double>(tallestRows) * sheet.face.lineHeight));
  // Down to a hundredth of a point, so that the size found never misses its last column or line.
  size = std::floor(size * 100) / 100;
  return std::max(size, std::min(kSmallestPointSize, sheet.defaultPointSize));
}

size_t printedColumns(const std::string& line) {
  const std::vector<std::string> chars = characters(line);
  size_t n = chars.size();
  while (n > 0 && blank(chars[n - 1])) --n;
  return n;
}

std::vector<std::string> wrapLine(const std::string& line, int columns, int tabColumn) {
  std::vector<std::string> chars = characters(line);
  while (!chars.empty() && blank(chars.back())) chars.pop_back();
  const size_t width = static_cast<size_t>(std::max(1, columns));
  size_t indent = tabColumn > 1 ? static_cast<size_t>(tabColumn - 1) : 0;
  if (indent >= width) indent = 0;  // a tab column off the sheet: go on from the left edge

  std::vector<std::string> pieces;
  size_t from = 0;
  size_t pad = 0;  // the first piece carries its own blanks
  do {
    const size_t room = width - pad;
    size_t to = chars.size();
    if (to - from > room) {
      to = from + room;
      size_t text = from;
      while (text < to && blank(chars[text])) ++text;
      // chars[to] exists here: the line goes on past the piece.
      for (size_t k = to; k > text; --k) {
        if (blank(chars[k])) {
          to = k;
          break;
        }
      }
    }
    size_t end = to;
    while (end > from && blank(chars[end - 1])) --end;
    std::string piece(pad, ' ');
    for (size_t i = from; i < end; ++i) piece += chars[i];
    from = to;
    while (from < chars.size() && blank(chars[from])) ++from;
    // Blanks alone (a line whose text starts past the sheet's edge) make no piece of their own;
    // an empty line is one empty piece.
    if (printedColumns(piece) > 0 || (pieces.empty() && from >= chars.size())) pieces.push_back(piece);
    pad = indent;
  } while (from < chars.size());
  return pieces;
}

SheetFlow::SheetFlow(SheetGeometry paper, double pointSize) : paper_(paper), pointSize_(pointSize) {}

bool SheetFlow::fits() const { return y_ <= 0 || y_ + lineHeight() <= paper_.height + kSlack; }

std::vector<Placement> SheetFlow::printLine(const std::string& line, int tabColumn) {
  std::vector<Placement> placed;
  if (printedColumns(line) == 0) {
    if (!fits()) {
      newSheet();
      return placed;
    }
    y_ += lineHeight();
    ++row_;
    return placed;
  }
  for (const std::string& piece : wrapLine(line, paper_.lineColumnsAt(pointSize_, tabColumn), tabColumn)) {
    if (!fits()) newSheet();
    const std::vector<std::string> chars = characters(piece);
    size_t lead = 0;
    while (lead < chars.size() && blank(chars[lead])) ++lead;
    if (lead < chars.size()) {
      Placement p;
      p.sheet = sheet_;
      p.row = row_;
      p.top = y_;
      p.column = static_cast<int>(lead) + 1;
      for (size_t i = lead; i < chars.size(); ++i) p.text += chars[i];
      placed.push_back(std::move(p));
      opened_ = true;
    }
    y_ += lineHeight();
    ++row_;
  }
  return placed;
}

void SheetFlow::newSheet() {
  if (opened_) {
    ++sheet_;
    opened_ = false;
  }
  y_ = 0;
  row_ = 0;
}

int SheetFlow::drawTo(double yPoints) {
  opened_ = true;
  if (std::isfinite(yPoints)) y_ = std::max(0.0, yPoints);
  return sheet_;
}

int SheetFlow::rowsOf(const std::vector<std::string>& lines, int tabColumn) const {
  size_t last = lines.size();
  while (last > 0 && printedColumns(lines[last - 1]) == 0) --last;
  const int columns = paper_.lineColumnsAt(pointSize_, tabColumn);
  int rows = 0;
  for (size_t i = 0; i < last; ++i)
    rows += printedColumns(lines[i]) == 0 ? 1 : static_cast<int>(wrapLine(lines[i], columns, tabColumn).size());
  return rows;
}

int SheetFlow::rowsLeft() const {
  const double line = lineHeight();
  if (!(line > 0)) return 0;
  return std::max(0, static_cast<int>(std::floor((paper_.height - y_) / line + kSlack)));
}

}  // namespace ombrelle
