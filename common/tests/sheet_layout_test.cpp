/*
 * Checks the sheet layout: fitPointSize picking the largest point size at which the widest line
 * and the tallest page fit the paper, wrapLine cutting a line into pieces that continue at its tab
 * column, and SheetFlow placing lines on rows and sheets. The size and wrap cases run as parameter
 * tables, and each row is named by its name field so that a failure reports that name. The
 * SheetFlow tests trace page breaks, drawings and wrapped runs through the placements that
 * printLine returns.
 */
#include <gtest/gtest.h>

#include "sheet_layout.h"

using namespace ombrelle;

namespace {

// Only width and height are set; every other field keeps SheetGeometry's defaults.
SheetGeometry paper(double width, double height) {
  SheetGeometry g;
  g.width = width;
  g.height = height;
  return g;
}

}  // namespace

struct SizeCase {
  const char* name;
  size_t widest, tallest;  // the widest line with its blanks before the tab column
  int tabColumn;
  double expected;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FitPointSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FitPointSize, LargestSizeThatFitsBetweenSevenPointsAndTheDefault) {
  const SheetGeometry a4 = paper(575, 822);
  const SizeCase& c = GetParam();
  const double size = fitPointSize(a4, c.widest, c.tallest, c.tabColumn);
  EXPECT_NEAR(size, c.expected, 0.011);
  // What was asked for fits at that size, within the margins, unless even the smallest size
  // cannot hold it.
  if (size > kSmallestPointSize) {
    // lineColumnsAt takes off a right margin as wide as the blanks before the tab column, so it is
    // compared with the widest line as given, blanks included.
    EXPECT_GE(a4.lineColumnsAt(size, c.tabColumn), static_cast<int>(c.widest));
    EXPECT_GE(a4.rowsAt(size), static_cast<int>(c.tallest));
  }
}

// Each expected size is the paper's 575 width or 822 height divided by the needed columns or rows
// times the factor the cases share, capped at 12 and floored at 7. For the tab column 10 cases,
// nine columns are added: 75 + 9 = 84 gives 575 / (84 * 0.6000977), about 11.41. That is below the
// default 12, even though 75 columns alone would fit at 12.
INSTANTIATE_TEST_SUITE_P(Cases, FitPointSize, ::testing::Values(
    SizeCase{"NarrowAndShortKeepsTheDefault", 40, 30, 1, 12},
    SizeCase{"WideLineSetsTheSize", 112, 30, 1, 575 / (112 * 0.6000977)},
    SizeCase{"LongPageSetsTheSize", 89, 97, 1, 822 / (97 * 1.1328125)},
    SizeCase{"ExactlyNinetySixColumns", 96, 10, 1, 575 / (96 * 0.6000977)},
    // Nine blanks before column 10 on the left, so nine columns kept clear on the right.
    SizeCase{"RightMarginAsWideAsTheLeft", 104, 30, 10, 575 / (113 * 0.6000977)},
    SizeCase{"FitsTheDefaultOnlyWithoutItsMargin", 75, 30, 10, 575 / (84 * 0.6000977)},
    SizeCase{"TooWideStopsAtSevenPoints", 400, 30, 10, 7},
    SizeCase{"TooLongStopsAtSevenPoints", 80, 400, 10, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  std::string line;
  int columns, tabColumn;
  std::vector<std::string> pieces;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapLine : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLine, PiecesGoOnBelowAtTheTabColumn) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(wrapLine(c.line, c.columns, c.tabColumn), c.pieces);
}

// Continuation pieces start with tabColumn - 1 blanks. With 12 columns, "    abc def ghi" is cut
// after "def", leaving an 11-character piece, and "ghi" goes on as "    ghi". Blanks at a cut are
// dropped, a line with no blank is cut at the edge, and a tab column past the edge continues from
// column one.
INSTANTIATE_TEST_SUITE_P(Cases, WrapLine, ::testing::Values(
    WrapCase{"FitsWhole", "    abc def", 11, 5, {"    abc def"}},
    WrapCase{"TrailingBlanksTakeNoRoom", "    abc def      ", 11, 5, {"    abc def"}},
    WrapCase{"CutAtTheLastBlankThatFits", "    abc def ghi", 12, 5, {"    abc def", "    ghi"}},
    WrapCase{"FigureNotSplit", "    1.25   36.125", 14, 5, {"    1.25", "    36.125"}},
    WrapCase{"NoBlankCutsAtTheEdge", "  abcdefghij", 6, 3, {"  abcd", "  efgh", "  ij"}},
    WrapCase{"TabColumnPastTheEdgeGoesOnFromColumnOne", std::string(12, 'x'), 5, 9,
             {"xxxxx", "xxxxx", "xx"}},
    WrapCase{"CharactersNotBytes", "  \u00b5mol \u00b0C \u00b5mol", 10, 3, {"  \u00b5mol \u00b0C", "  \u00b5mol"}},
    WrapCase{"EmptyLineIsOneEmptyPiece", "", 10, 3, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetFlow, FullSheetGoesOnToTheNextAndAnEmptyLineAtItsFootIsLeftOut) {
  const SheetGeometry g = paper(600, 10 * 1.1328125 * 10);  // ten lines of 10 points
  SheetFlow flow(g, 10);
  for (int i = 0; i < 9; ++i) flow.printLine("x", 1);
  // Nine one-row lines leave exactly one of the ten rows.
  EXPECT_EQ(flow.rowsLeft(), 1);
  flow.printLine("last", 1);
  flow.printLine("", 1);  // no room: the break stands for it
  // Three blanks put the text at column 4 with the blanks stripped; it lands on row 0 of sheet 1,
  // so the empty line took no row there.
  const std::vector<Placement> next = flow.printLine("   next", 1);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].sheet, 1);
  EXPECT_EQ(next[0].row, 0);
  EXPECT_EQ(next[0].column, 4);
  EXPECT_EQ(next[0].text, "next");
}

TEST(SheetFlow, ABreakThatNothingFollowsAddsNoSheet) {
  SheetFlow flow(SheetGeometry{}, 10);
  // A flow starts with no sheet; the first printed line opens one.
  EXPECT_EQ(flow.sheets(), 0);
  flow.printLine("page one", 1);
  flow.newSheet();
  flow.printLine("", 1);
  flow.newSheet();
  // Only an empty line came between the two breaks, so no sheet was added; the next text opens
  // sheet index 1.
  EXPECT_EQ(flow.sheets(), 1);
  EXPECT_EQ(flow.printLine("page two", 1).at(0).sheet, 1);
  EXPECT_EQ(flow.sheets(), 2);
}

TEST(SheetFlow, ADrawingLeavesThePrintPositionWhereItEnds) {
  SheetFlow flow(SheetGeometry{}, 12);
  flow.printLine("title", 1);
  EXPECT_EQ(flow.drawTo(400), 0);  // 8000 twips
  flow.printLine("", 1);           // ends the line the drawing left open
  const std::vector<Placement> below = flow.printLine("   0% oxygen saturation", 1);
  ASSERT_EQ(below.size(), 1u);
  // The empty line takes the row whose top is where the drawing ended, 400, so the next line's top
  // is one 12-point row lower.
  EXPECT_DOUBLE_EQ(below[0].top, 400 + 12 * SheetGeometry{}.face.lineHeight);
  EXPECT_EQ(below[0].column, 4);
}

TEST(SheetFlow, RowsOfARunCountWrappedPiecesButNotEmptyLinesAtItsEnd) {
  SheetFlow flow(paper(60 * 0.6000977 * 10, 822), 10);  // 60 columns
  EXPECT_EQ(flow.paper().columnsAt(10), 60);
  // The two empty lines at the end add no rows, while the one between the long line and "  y"
  // counts as one.
  const std::vector<std::string> run = {std::string(9, ' ') + std::string(100, 'x'), "", "  y", "", ""};
  // 42, 42 and 16 x's (nine columns kept clear on the right), the empty line between and "y".
  EXPECT_EQ(flow.rowsOf(run, 10), 3 + 1 + 1);
}

TEST(SheetFlow, ALineGoesOnBelowAtItsTabColumnBeforeTheRightMargin) {
  SheetFlow flow(paper(60 * 0.6000977 * 10, 822), 10);  // 60 columns
  // Tab column 10 keeps nine columns clear on the right, 60 - 9 = 51; from column 1 nothing is
  // kept clear.
  EXPECT_EQ(flow.paper().lineColumnsAt(10, 10), 51);
  EXPECT_EQ(flow.paper().lineColumnsAt(10, 1), 60);
  const std::string words = "Page 1 of printout for Anna Maria Featherstonehaugh-Cholmondeley";  // 64 columns
  // The nine blanks plus 64 columns make 73, past 51, so the cut falls at the last blank that
  // fits: the first piece is 9 + 33 = 42 columns, and the 30-column rest goes on at column 10.
  const std::vector<Placement> placed = flow.printLine(std::string(9, ' ') + words, 10);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].column, 10);
  EXPECT_EQ(placed[0].text, "Page 1 of printout for Anna Maria");
  EXPECT_EQ(placed[1].column, 10);
  EXPECT_EQ(placed[1].row, placed[0].row + 1);
  EXPECT_EQ(placed[1].text, "Featherstonehaugh-Cholmondeley");
  // From column 1 there is no margin on either side: the whole width is the line's.
  EXPECT_EQ(flow.printLine(std::string(60, 'y'), 1).size(), 1u);
  // 9 + 51 = 60 columns exceeds the 51 a tab column 10 line may use, so this line needs two
  // pieces.
  EXPECT_EQ(flow.printLine(std::string(9, ' ') + std::string(51, 'y'), 10).size(), 2u);
}
