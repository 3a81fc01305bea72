/*
 * Tests printResults against RecordingSink at two levels: the page lines it records (banner,
 * blocks with their rules, closing lines, page breaks) and the placements it lays on sheets of a
 * given paper size. Builders make result files shaped like the programs' saved output. asPrinted
 * and expectedText turn each recorded page line into the column and trimmed text it should have,
 * and placedText reduces a sheet placement to the same form, so the two compare line for line. The
 * later suites drive the sink to its smallest point size, where pages run over several sheets and
 * long lines go on below at the tab column.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "printed_lines.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>

#include "printout.h"

using namespace ombrelle;

namespace {

// Only the title is set; every other field keeps its default, which gives the 20-line blocks and
// 80-underscore rule the expectations below are built on.
PrintoutStyle enzymeStyle() {
  PrintoutStyle s;
  s.title = "Ombrelle: Enzyme Assay.";
  return s;
}

std::vector<std::string> blocks(int count, int length = 20) {
  std::vector<std::string> lines;
  for (int b = 1; b <= count; ++b)
    for (int i = 1; i <= length; ++i) lines.push_back("block " + std::to_string(b) + " line " + std::to_string(i));
  return lines;
}

// Every printed line starts with these nine blanks, so its text begins at column 10.
const std::string kTab(9, ' ');
const std::string kRule = kTab + std::string(80, '_');

int countBlocks(const std::vector<std::string>& page) {
  int n = 0;
  for (const auto& l : page)
    if (l.find(" line 1") != std::string::npos && l.find(" line 1", 0) == l.size() - 7) ++n;
  return n;
}

}  // namespace

// With no blocks the page has six banner lines (rule, blank, title, page line, rule, blank) and
// then three closing lines (two blanks and the closing text). The sink is opened with the default
// font name.
TEST(Printout, NoBlockIsOnePageOfBannerAndClosingLine) {
  RecordingSink sink;
  ASSERT_TRUE(printResults(enzymeStyle(), {}, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 1u);
  const std::vector<std::string> expected = {
      kRule, "", kTab + "Ombrelle: Enzyme Assay.", kTab + "Page 1 of printout for Ann", kRule, "", "", "",
      kTab + "end of printout for Ann"};
  EXPECT_EQ(sink.pages[0], expected);
  EXPECT_EQ(sink.font, "courier new");
  EXPECT_TRUE(sink.ended);
}

// perPage holds the expected number of blocks on each page, in page order.
struct PagingCase {
  int blocks;
  std::vector<int> perPage;
};

class PrintoutPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(PrintoutPaging, ThreeBlocksOnTheFirstPageFourOnEachLater) {
  RecordingSink sink;
  ASSERT_TRUE(printResults(enzymeStyle(), blocks(GetParam().blocks), "Ann", sink));
  std::vector<int> perPage;
  for (const auto& page : sink.pages) perPage.push_back(countBlocks(page));
  EXPECT_EQ(perPage, GetParam().perPage);
  // Index 3 of every page is its page line, so the page numbers must run 1, 2, 3 with no gap.
  for (size_t p = 0; p < sink.pages.size(); ++p)
    EXPECT_EQ(sink.pages[p].at(3), kTab + "Page " + std::to_string(p + 1) + " of printout for Ann");
}

// For example, 8 blocks give 3 on page one, 4 on page two and the last 1 on page three; 0 blocks
// still give one page.
INSTANTIATE_TEST_SUITE_P(Cases, PrintoutPaging, ::testing::Values(
    PagingCase{0, {0}}, PagingCase{3, {3}}, PagingCase{4, {3, 1}}, PagingCase{7, {3, 4}},
    PagingCase{8, {3, 4, 1}}),
    ombrelle::testing::rowNames<PagingCase>([](const PagingCase& c) { return std::to_string(c.blocks) + "_blocks"; }));

TEST(Printout, EachBlockFollowedByItsRuleAndAnEmptyLine) {
  RecordingSink sink;
  printResults(enzymeStyle(), blocks(1), "", sink);
  const auto& page = sink.pages[0];
  // One 20-line block gives 31 lines: the banner at 0–5, the block at 6–25, its rule at 26, the
  // empty line at 27, then the three closing lines.
  ASSERT_EQ(page.size(), 6u + 20 + 2 + 3);
  EXPECT_EQ(page[6], kTab + "block 1 line 1");
  EXPECT_EQ(page[25], kTab + "block 1 line 20");
  EXPECT_EQ(page[26], kRule);
  EXPECT_EQ(page[27], "");
  EXPECT_EQ(page.back(), kTab + "end of printout for ");
  EXPECT_EQ(page[3], kTab + "Page 1 of printout for ");  // a cancelled name leaves the line open
}

TEST(Printout, AShortLastBlockPrintsAsFarAsItGoesWithItsRule) {
  // Twenty-two lines make one full 20-line block and a 2-line block. The short block still gets
  // its rule, and the closing line still ends the page.
  std::vector<std::string> lines = blocks(1);
  lines.push_back("orphan 1");
  lines.push_back("orphan 2");
  RecordingSink sink;
  printResults(enzymeStyle(), lines, "Ann", sink);
  const auto& page = sink.pages[0];
  const auto orphan = std::find(page.begin(), page.end(), kTab + "orphan 2");
  ASSERT_NE(orphan, page.end());
  EXPECT_EQ(*(orphan + 1), kRule);
  EXPECT_EQ(page.back(), kTab + "end of printout for Ann");
}

TEST(Printout, BlocksWithoutEmptyLinesAndThreeToEveryPage) {
  PrintoutStyle s;
  s.title = "Ombrelle: Radio-immunoassay.";
  s.ruleLength = 85;
  s.blocksLaterPages = 3;
  s.blankAfterBanner = false;
  s.blankAfterBlockRule = false;
  s.closingPrefix = "End of printout for ";
  RecordingSink sink;
  // With three blocks to every page, seven blocks fill pages of 3, 3 and 1. Without the blank
  // after the banner, the first block line moves from index 6 up to 5, right after the
  // 85-underscore rule at index 4.
  printResults(s, blocks(7), "Bo", sink);
  ASSERT_EQ(sink.pages.size(), 3u);
  EXPECT_EQ(sink.pages[0][5], kTab + "block 1 line 1");  // directly under the banner's rule
  EXPECT_EQ(sink.pages[0][4], kTab + std::string(85, '_'));
  EXPECT_EQ(countBlocks(sink.pages[1]), 3);
  EXPECT_EQ(sink.pages[2].back(), kTab + "End of printout for Bo");
}

TEST(Printout, LineByLineUnderOneBanner) {
  PrintoutStyle s;
  s.title = "Ombrelle: Energy balance.";
  s.blockLength = 0;
  RecordingSink sink;
  printResults(s, blocks(9, 18), "Cy", sink);
  ASSERT_EQ(sink.pages.size(), 1u);  // the sink itself continues a full page; the printout never pages
  // Block length 0 prints line by line: 9 × 18 = 162 lines, plus six banner lines and three
  // closing lines, make 171.
  EXPECT_EQ(sink.pages[0].size(), 6u + 9 * 18 + 3);
}

// Where the lines land on paper.
namespace {

// A printable area in points; the name only labels the test case.
struct Paper {
  const char* name;
  double width, height;  // printable area, points
};

// A4 and Letter as a PDF gets them (margins of 10 points), and A4 on a printer that keeps a
// quarter of an inch clear.
void PrintTo(const Paper& p, std::ostream* os) { *os << p.name; }
const Paper kA4Pdf{"A4Pdf", 575, 822};
const Paper kLetterPdf{"LetterPdf", 592, 772};
const Paper kA4Printer{"A4Printer", 559, 806};

// Only width and height are set; the face metrics and default point size keep RecordingSink's own
// values.
RecordingSink sinkOn(const Paper& paper) {
  RecordingSink sink;
  sink.paper.width = paper.width;
  sink.paper.height = paper.height;
  return sink;
}

// Enzyme's blocks as wide as they get: 20 lines, figures out to column 77.
std::vector<std::string> enzymeBlocks(int count) {
  std::vector<std::string> lines;
  for (int b = 1; b <= count; ++b) {
    for (int i = 1; i <= 20; ++i) {
      std::string line = "block " + std::to_string(b) + " line " + std::to_string(i);
      // Padding to 60 characters puts the 17 characters of figures at columns 61 to 77 of the file
      // line, and at columns 70 to 86 once the nine-blank tab leads it.
      line += std::string(60 - line.size(), ' ') + "0.125  36.25  1.5";
      lines.push_back(line);
    }
  }
  return lines;
}

// A placed line reduced to what the comparison needs: the column where its text starts, and that
// text.
struct Placed {
  int column;
  std::string text;
  bool operator==(const Placed& o) const { return column == o.column && text == o.text; }
};
std::ostream& operator<<(std::ostream& os, const Placed& p) { return os << p.column << ":" << p.text; }

// A printed line as it should stand on paper: its text from the column where it starts.
Placed asPrinted(const std::string& line) {
  const size_t lead = line.find_first_not_of(' ');
  const size_t last = line.find_last_not_of(' ');
  return {static_cast<int>(lead) + 1, line.substr(lead, last - lead + 1)};
}

// Lines that print no column are skipped, because they leave no placement on a sheet.
std::vector<Placed> expectedText(const std::vector<std::string>& lines) {
  std::vector<Placed> out;
  for (const std::string& line : lines)
    if (printedColumns(line) > 0) out.push_back(asPrinted(line));
  return out;
}

// Drops the vertical position, so only order, column and text are compared.
std::vector<Placed> placedText(const std::vector<Placement>& sheet) {
  std::vector<Placed> out;
  for (const Placement& p : sheet) out.push_back({p.column, p.text});
  return out;
}

// Nothing below the foot of its sheet, nor nearer its right edge than column 10 is to the left.
void expectWithinTheSheets(const RecordingSink& sink) {
  // A line's bottom is its top plus the face's line height scaled by the point size; for a line
  // height of 1.1 at 10 points, that is 11 points. The 1e-6 lets a line end exactly at the foot of
  // the sheet.
  const double lineHeight = sink.paper.face.lineHeight * sink.pointSize;
  for (size_t s = 0; s < sink.sheets.size(); ++s) {
    EXPECT_FALSE(sink.sheets[s].empty()) << "sheet " << s + 1 << " is blank";
    for (const Placement& p : sink.sheets[s])
      EXPECT_LE(p.top + lineHeight, sink.paper.height + 1e-6) << "sheet " << s + 1 << ": " << p.text;
  }
  ombrelle::testing::expectWithinTheMargins(sink, 10);
}

}  // namespace

// The parameters are a paper and a block count, and every combination runs.
class EnzymeSheets : public ::testing::TestWithParam<std::tuple<Paper, int>> {};

TEST_P(EnzymeSheets, EveryPageOnASheetOfItsOwnEachLineAtItsColumn) {
  const auto& [paper, blockCount] = GetParam();
  RecordingSink sink = sinkOn(paper);
  ASSERT_TRUE(printResults(enzymeStyle(), enzymeBlocks(blockCount), "Ann", sink));
  // The chosen size must lie between the smallest allowed size and the sink's default size.
  EXPECT_GE(sink.pointSize, kSmallestPointSize);
  EXPECT_LE(sink.pointSize, sink.paper.defaultPointSize);
  // One sheet per page, with each sheet's text matching its page's printed lines, so no page ran
  // onto a second sheet.
  ASSERT_EQ(sink.sheets.size(), sink.pages.size());
  for (size_t p = 0; p < sink.pages.size(); ++p)
    EXPECT_EQ(placedText(sink.sheets[p]), expectedText(sink.pages[p])) << "page " << p + 1;
  expectWithinTheSheets(sink);
}

// Three papers times five block counts make fifteen cases, with names like "A4Pdf_7Blocks".
INSTANTIATE_TEST_SUITE_P(Cases, EnzymeSheets,
                         ::testing::Combine(::testing::Values(kA4Pdf, kLetterPdf, kA4Printer),
                                            ::testing::Values(0, 3, 4, 7, 8)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "Blocks";
                         });

TEST(EnzymeSheets, AShortPageIsPrintedLargerThanAFullOne) {
  RecordingSink oneBlock = sinkOn(kA4Pdf), sevenBlocks = sinkOn(kA4Pdf);
  printResults(enzymeStyle(), enzymeBlocks(1), "Ann", oneBlock);
  printResults(enzymeStyle(), enzymeBlocks(7), "Ann", sevenBlocks);
  // One block leaves room to spare, so its size must beat the size chosen for seven blocks by more
  // than a point.
  EXPECT_GT(oneBlock.pointSize, sevenBlocks.pointSize + 1);
}

namespace {

// Block length 0: files printed with this style run line by line under one banner.
PrintoutStyle quorvelStyle() {
  PrintoutStyle s;
  s.title = "Ombrelle: Energy balance.";
  s.blockLength = 0;
  return s;
}

// The 75-underscore rule inside the saved blocks, which differs from the printout's own
// 80-underscore rule.
const std::string kQuorvelRule(75, '_');

// Nine lines: an empty line, a rule, two empty lines, the heading at index 4, an empty line, and a
// header row with two figure rows.
std::vector<std::string> treadmillBlock(const std::string& heading) {
  return {"", kQuorvelRule, "", "", heading, "",
          "          oxygen    energy    PAR       CO2       RQ        %carb     %fat      g fat",
          "at rest   7.5       150       1.01      5.4       0.725     6.14      93.86     3.8 ",
          " 10  kph  75        1500      10        66        0.88      59.04     40.96     16.6 "};
}

}  // namespace

struct HeadingCase {
  Paper paper;
  const char* name;
  std::string heading;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.paper.name << " " << c.name; }

class TreadmillHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(TreadmillHeading, OnOneLineFromColumnTen) {
  RecordingSink sink = sinkOn(GetParam().paper);
  const std::string& heading = GetParam().heading;
  ASSERT_TRUE(printResults(quorvelStyle(), treadmillBlock(heading), "Ann", sink));
  ASSERT_EQ(sink.sheets.size(), 1u);
  // Every line whole, in order, at its column: the heading among them, not broken.
  EXPECT_EQ(placedText(sink.sheets[0]), expectedText(sink.pages[0]));
  // rfind from position 0 only tests whether the text starts with "Treadmill", so this finds the
  // heading's placement.
  const auto at = std::find_if(sink.sheets[0].begin(), sink.sheets[0].end(),
                               [](const Placement& p) { return p.text.rfind("Treadmill", 0) == 0; });
  ASSERT_NE(at, sink.sheets[0].end());
  // Column 10 is the tab column, so the heading is one placement that starts where every other
  // line starts.
  EXPECT_EQ(at->column, 10);
  EXPECT_EQ(at->text, asPrinted(heading).text);
  expectWithinTheSheets(sink);
}

namespace {
// The longest the heading gets (a woman of 150 kg and a BMR in thousands of kcal), and a heading
// of 103 columns.
const std::string kLongHeading =
    "Treadmill exercise for a woman age 45 :  weight =150.0 kg :  height = 199 cm  :  BMR = 12,345 kcal ";
const std::string kHeading103 = kLongHeading + "kcal ";
}  // namespace

// The longest heading on A4, and the wider heading on each of the three papers.
INSTANTIATE_TEST_SUITE_P(Cases, TreadmillHeading,
                         ::testing::Values(HeadingCase{kA4Pdf, "Longest", kLongHeading},
                                           HeadingCase{kA4Pdf, "Of103Columns", kHeading103},
                                           HeadingCase{kLetterPdf, "Of103Columns", kHeading103},
                                           HeadingCase{kA4Printer, "Of103Columns", kHeading103}),
                         [](const auto& info) {
                           return std::string(info.param.paper.name) + "_" + info.param.name;
                         });

namespace {

// Blocks as the programs under one banner save them, each a run of file lines.
using Blocks = std::vector<std::vector<std::string>>;

// Eighteen lines: six heading lines, seven category lines, then five lines of totals that end in a
// rule.
std::vector<std::string> diaryBlock(int n) {
  std::vector<std::string> b = {"", kQuorvelRule, "",
                                "Activity diary for a man age 50 : weight = 70.0 kg: height = 172 cm",
                                "Body Mass Index (BMI) = 23.7 : Basal Metabolic Rate (BMR) = 7,200 kJ ", ""};
  for (int k = 1; k <= 7; ++k)
    b.push_back("category " + std::to_string(k) + " of diary " + std::to_string(n) +
                "                 8 h :  0 min at PAR 1.2        1,234 kJ ");
  b.insert(b.end(), {"", "                   Total daily energy expenditure              9,876 kJ ",
                     "                   Physical Activity Level (PAL)                1.37 x BMR", "", kQuorvelRule});
  return b;
}

// Seventeen lines: six heading lines, weeks 0 to 9, and a closing rule.
std::vector<std::string> foodBlock(int n) {
  std::vector<std::string> b = {kQuorvelRule, "", "Energy balance studies for a man age 50 weighing 70.0 kg",
                                "BMR = 7200 kJ  : PAL = 1.7 x BMR ", kQuorvelRule,
                                " week        intake               weight"};
  for (int w = 0; w <= 9; ++w)
    b.push_back("   " + std::to_string(w) + "  of study " + std::to_string(n) + "   12240 kJ  100%    70.0 kg");
  b.push_back(kQuorvelRule);
  return b;
}

// Sidrane's week tables: a rule, the heading between rules, ten weeks, an empty line and a rule.
std::vector<std::string> sidraneBlock(int n) {
  std::vector<std::string> b = {kQuorvelRule, "", "Nitrogen balance studies for a man age 50 weighing 70 kg",
                                kQuorvelRule, "", " week        intake            daily N balance, mmol N"};
  // Each week line names its study, so lines from different blocks never coincide.
  for (int w = 1; w <= 10; ++w)
    b.push_back("   " + std::to_string(w) + " of study " + std::to_string(n) +
                "  50 g     -3     5    -1     0     2    -4     7");
  b.insert(b.end(), {"", kQuorvelRule});
  return b;
}

// Four rounds of six blocks make 24 in all. Their lengths range from one line to eighteen, so the
// sheet breaks fall at varied places.
Blocks quorvelStudies() {
  Blocks blocks;
  for (int round = 1; round <= 4; ++round) {
    blocks.push_back(diaryBlock(round));
    blocks.push_back(foodBlock(round));
    blocks.push_back(treadmillBlock(kLongHeading));
    blocks.push_back({" 12  kph  90        1800      12        79        0.91      69.3      30.7      14.2 "});
    blocks.push_back(foodBlock(10 + round));
    blocks.push_back(diaryBlock(10 + round));
  }
  return blocks;
}

// Twelve blocks of eighteen lines each.
Blocks sidraneWeeks() {
  Blocks blocks;
  for (int n = 1; n <= 12; ++n) blocks.push_back(sidraneBlock(n));
  return blocks;
}

}  // namespace

// The builder is a function pointer, so the blocks are made when the test runs.
struct OneBannerCase {
  const char* name;
  Blocks (*blocks)();
};

void PrintTo(const OneBannerCase& c, std::ostream* os) { *os << c.name; }

class UnderOneBanner : public ::testing::TestWithParam<OneBannerCase> {};

TEST_P(UnderOneBanner, RunsOnOverSheetsBreakingBetweenBlocksAndLosesNoLine) {
  const Blocks blocks = GetParam().blocks();
  std::vector<std::string> file;
  // The blocks are joined into one file; only blocks keeps their boundaries, for the per-block
  // check below.
  for (const auto& block : blocks) file.insert(file.end(), block.begin(), block.end());
  RecordingSink sink = sinkOn(kA4Pdf);
  ASSERT_TRUE(printResults(quorvelStyle(), file, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 1u);  // one banner, however many sheets
  ASSERT_GT(sink.sheets.size(), 1u);
  expectWithinTheSheets(sink);

  // Every line, in order and whole, at its column.
  std::vector<Placed> placed;
  // sheetOf[i] is the sheet that holds placement i, in the same order as placed.
  std::vector<int> sheetOf;
  for (size_t s = 0; s < sink.sheets.size(); ++s) {
    for (const Placed& p : placedText(sink.sheets[s])) {
      placed.push_back(p);
      sheetOf.push_back(static_cast<int>(s));
    }
  }
  ASSERT_EQ(placed, expectedText(sink.pages[0]));

  // Every block on one sheet: the file's lines follow the banner's four lines of text.
  size_t next = 4;
  for (size_t b = 0; b < blocks.size(); ++b) {
    std::set<int> sheets;
    // Each printed line of block b takes the next placement index, so a block kept on one sheet
    // gives a set of size one.
    for (const std::string& line : blocks[b])
      if (printedColumns(line) > 0) sheets.insert(sheetOf.at(next++));
    EXPECT_EQ(sheets.size(), 1u) << "block " << b + 1 << " is cut";
  }
  // The closing line comes last, after every block, on the final sheet.
  EXPECT_EQ(placed.back().text, "end of printout for Ann");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderOneBanner,
                         ::testing::Values(OneBannerCase{"QuorvelStudies", quorvelStudies},
                                           OneBannerCase{"SidraneWeeks", sidraneWeeks}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WhereSevenPointsWillNotDo, APageGoesOnOverSheetsBetweenBlocksLosingNoLine) {
  RecordingSink sink = sinkOn({"Short", 575, 400});  // fifty lines at 7 points
  // Seven blocks make pages of 3 and 4. Even at the smallest size a page overflows this sheet, so
  // there are more sheets than pages.
  ASSERT_TRUE(printResults(enzymeStyle(), enzymeBlocks(7), "Ann", sink));
  EXPECT_DOUBLE_EQ(sink.pointSize, kSmallestPointSize);
  ASSERT_EQ(sink.pages.size(), 2u);
  expectWithinTheSheets(sink);
  std::vector<Placed> placed, expected;
  for (const auto& sheet : sink.sheets) {
    const std::vector<Placed> text = placedText(sheet);
    placed.insert(placed.end(), text.begin(), text.end());
    // A sheet begins with a banner or with a block's first line, never inside a block.
    EXPECT_TRUE(text.front().text == std::string(80, '_') || text.front().text.find(" line 1 ") != std::string::npos)
        << text.front();
  }
  // All sheets' placements, joined, must equal all pages' printed lines in order, so nothing is
  // lost at a sheet break.
  for (const auto& page : sink.pages) {
    const std::vector<Placed> text = expectedText(page);
    expected.insert(expected.end(), text.begin(), text.end());
  }
  EXPECT_EQ(placed, expected);
  EXPECT_GT(sink.sheets.size(), 2u);
}

TEST(WhereSevenPointsWillNotDo, ALineGoesOnBelowAtItsTabColumn) {
  RecordingSink sink = sinkOn({"Narrow", 300, 822});  // 71 columns at 7 points, 62 of them left of the margin
  ASSERT_TRUE(printResults(enzymeStyle(), enzymeBlocks(1), "Ann", sink));
  EXPECT_DOUBLE_EQ(sink.pointSize, kSmallestPointSize);
  ASSERT_EQ(sink.sheets.size(), 1u);
  expectWithinTheSheets(sink);
  const std::vector<Placed> placed = placedText(sink.sheets[0]);
  // The banner's rule: 53 underscores from column 10 to 62, the other 27 below them.
  ASSERT_GE(placed.size(), 2u);
  EXPECT_EQ(placed[0], (Placed{10, std::string(53, '_')}));
  EXPECT_EQ(placed[1], (Placed{10, std::string(27, '_')}));
  // A block line is cut at a blank, its figures whole below it.
  const auto at = std::find(placed.begin(), placed.end(), Placed{10, "block 1 line 1"});
  ASSERT_NE(at, placed.end());
  EXPECT_EQ(*(at + 1), (Placed{10, "0.125  36.25  1.5"}));
}

TEST(RecordingSink, APageOfDrawingsAndABreakThatNothingFollows) {
  // One page per saved run, each ended by a new page, as a program that draws on its pages prints.
  RecordingSink sink;
  ASSERT_TRUE(sink.begin(""));
  for (int run = 1; run <= 2; ++run) {
    sink.printLine("Expt " + std::to_string(run));
    // The check below divides by 20, so the y values 3000 and 8000 stand at 150 and 400 points.
    sink.drawLine(1500, 3000, 7500, 3000);
    sink.drawLine(1500, 8000, 500, 8000);
    sink.printLine("");
    sink.printLine("   0% oxygen saturation ");
    // Each run ends with newPage. The second has nothing after it and must not make a third page
    // or sheet.
    sink.newPage();
  }
  ASSERT_TRUE(sink.end());
  ASSERT_EQ(sink.pages.size(), 2u);
  ASSERT_EQ(sink.sheets.size(), 2u);
  // Two drawings per run make four; the fourth is on the second page and the second sheet, index 1
  // of each.
  ASSERT_EQ(sink.drawn.size(), 4u);
  EXPECT_EQ(sink.drawn[3].page, 1u);
  EXPECT_EQ(sink.drawn[3].sheet, 1);
  // The text after the last drawing stands one line below where the drawing ended.
  const Placement& below = sink.sheets[1].back();
  EXPECT_EQ(below.column, 4);
  // For the drawing at 8000: 400 points plus one line at the default size, for example 400 + 1.1 ×
  // 10 = 411 for a line height of 1.1 at 10 points.
  EXPECT_DOUBLE_EQ(below.top, 8000.0 / 20 + sink.paper.face.lineHeight * sink.paper.defaultPointSize);
}

// A student's name as long as the banner takes: the size comes down until the page line and the
// closing line fit between the margins; only a name too long even at the smallest size goes on
// below itself, from the tab column, with nothing lost.
struct NameCase {
  const char* name;
  std::string studentName;
  bool smallest;  // set at the smallest size
  int continued;  // printed lines that go on below themselves
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class LongStudentName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LongStudentName, EveryLineBetweenTheMarginsAndNoneLost) {
  const NameCase& c = GetParam();
  RecordingSink sink = sinkOn(kA4Pdf);
  ASSERT_TRUE(printResults(quorvelStyle(), treadmillBlock(kLongHeading), c.studentName, sink));
  // The smallest flag is checked as exact equality with kSmallestPointSize; expectEveryLineKept
  // returns how many printed lines went on below themselves.
  EXPECT_EQ(sink.pointSize == kSmallestPointSize, c.smallest) << sink.pointSize;
  ombrelle::testing::expectWithinTheMargins(sink, 10);
  EXPECT_EQ(ombrelle::testing::expectEveryLineKept(sink, 10), c.continued);
}

namespace {
// Long enough to bring the size down, yet the name still fits between the margins above the
// smallest size.
const std::string kLongName = "Maximiliana Wilhelmina Featherstonehaugh-Cholmondeley of Llanfairpwllgwyngyll";
const std::string kTooLongName =
    "Maximiliana Wilhelmina Anastasia Featherstonehaugh-Cholmondeley-Wolfeschlegelsteinhausen of "
    "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch";
}  // namespace

// Each too-long name continues 2 lines, the page line and the closing line that carry it. The 300
// x's have no blank to cut at, yet nothing of them is lost.
INSTANTIATE_TEST_SUITE_P(Cases, LongStudentName,
                         ::testing::Values(NameCase{"Short", "Ann", false, 0},
                                           NameCase{"Long", kLongName, false, 0},
                                           NameCase{"TooLongEvenAtTheSmallestSize", kTooLongName, true, 2},
                                           NameCase{"OneUnbrokenWord", std::string(300, 'x'), true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });
