#pragma once
// Where printed text lands on paper. Plain C++, so that a recorded printout and the printer place
// every line on the same sheet, row and column: the printable area, the fixed-pitch face's metrics
// per point of size, the choice of that size, and the flow of lines and drawings over sheets.
#include <cstddef>
#include <string>
#include <vector>

namespace ombrelle {

// What one point of size of the fixed-pitch face takes, in points: the advance of one character,
// the distance from one line to the next, and the height above the baseline. The defaults are
// Liberation Mono's (an em of 2048 units: advance 1229, ascender 1705, descender 615).
struct FaceMetrics {
  double advance = 1229.0 / 2048;
  double lineHeight = 2320.0 / 2048;
  double ascent = 1705.0 / 2048;
};

// The paper as the printer offers it. The defaults are an A4 sheet less margins of 10 points, what
// a PDF of the printout gets.
struct SheetGeometry {
  double width = 575;   // printable area, points
  double height = 822;
  FaceMetrics face;
  double defaultPointSize = 12;  // the printer's own size for its fixed-pitch face (10 to the inch)

  // Whole characters across, and whole lines down, at this size.
  int columnsAt(double pointSize) const;
  int rowsAt(double pointSize) const;
  // The columns a printed line may fill at this size: the whole width less a right margin of as
  // many columns as the tab column leaves blank on the left, so the text stands between equal
  // margins.
  int lineColumnsAt(double pointSize, int tabColumn) const;
};

// The smallest size a printout is set in: below it the print is too small to read comfortably.
constexpr double kSmallestPointSize = 7;

// The size for a printout: the printer's default, or smaller so that its widest line (in columns,
// its blanks before the tab column included) fits the printable width with the right margin that
// the tab column sets, and the most lines that must stand together fit one sheet; never below
// kSmallestPointSize (then lines continue below and sheets run on, so nothing is lost).
double fitPointSize(const SheetGeometry& sheet, size_t widestColumns, size_t tallestRows, int tabColumn);

// The columns a printed line takes: its characters up to the last that is not a blank.
size_t printedColumns(const std::string& line);

// A line cut into pieces of at most `columns` characters. Each piece after the first goes on below
// from the tab column (blanks before it), starting with the text that follows the cut. A cut falls
// at a blank where the piece has one after its first text, so a figure or a word is not split.
std::vector<std::string> wrapLine(const std::string& line, int columns, int tabColumn);

// A piece of text as it lands on paper: the sheet (from 0), its line on that sheet (from 0), the
// top of the line in points from the top of the printable area, and the column (from 1) of its
// first character, which is not a blank.
struct Placement {
  int sheet = 0;
  int row = 0;
  double top = 0;
  int column = 1;
  std::string text;
};

// The print position moving down the sheets. A sheet begins only with the first text or drawing
// on it, so a break that nothing follows adds no blank sheet; an empty line that no longer fits a
// sheet is left out, the break standing for it.
class SheetFlow {
 public:
  SheetFlow(SheetGeometry paper, double pointSize);

  void setPointSize(double pointSize) { pointSize_ = pointSize; }
  double pointSize() const { return pointSize_; }
  const SheetGeometry& paper() const { return paper_; }

  // Prints a line at the print position and moves it down, in pieces within the line columns of
  // its tab column; a full sheet goes on to the next one. Returns where its text landed (nothing
  // for an empty line).
  std::vector<Placement> printLine(const std::string& line, int tabColumn);
  // What follows goes on a new sheet (once something is printed there).
  void newSheet();
  // A drawing ending at this height (points) is on the current sheet and leaves the print position
  // there, as the printer does. Returns the sheet.
  int drawTo(double yPoints);

  // The lines that a run of lines takes at this size (wrapped pieces count; empty lines at its end
  // do not, as they need not fit).
  int rowsOf(const std::vector<std::string>& lines, int tabColumn) const;
  // The lines still free on the current sheet.
  int rowsLeft() const;
  // Sheets begun so far.
  int sheets() const { return opened_ ? sheet_ + 1 : sheet_; }

 private:
  double lineHeight() const { return paper_.face.lineHeight * pointSize_; }
  bool fits() const;

  SheetGeometry paper_;
  double pointSize_;
  int sheet_ = 0;        // the sheet the print position is on
  bool opened_ = false;  // whether anything has been put on it
  int row_ = 0;
  double y_ = 0;
};

}  // namespace ombrelle
