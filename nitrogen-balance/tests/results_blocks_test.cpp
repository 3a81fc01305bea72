/*
 * Checks the eighteen-line results block that resultsBlock builds for each of the three studies,
 * and the printout that ombrelle::printResults makes from saved lines in the sidrane printout
 * style. finishedExperiment fills a SidraneState with a fixed person and ten weeks, each holding
 * the study's choice in column 1 and seven daily balances in columns 2 to 8. The block tests then
 * read single columns of the lines that come back. The printout tests record pages through a
 * RecordingSink and compare them with six banner lines, then the saved lines, then two blanks and
 * a closing line.
 */
#include "results_blocks.h"

#include <gtest/gtest.h>

#include "printout.h"
#include "sidrane_printout.h"

using namespace sidrane;
using namespace sidrane::blocks;

namespace {

// Opens and closes each block and stands under its title line.
const std::string kRule(75, '_');

// The character at a column counted from 1, or a blank past the end of the line.
char at(const std::string& line, int column) {
  // Column c is index c - 1, so column 1 is line[0]; a column past the end reads as a blank, and a
  // check for a trailing blank needs no length test.
  return static_cast<size_t>(column) <= line.size() ? line[column - 1] : ' ';
}

// Builds the state that ten finished weeks would leave, for whichever study is named.
SidraneState finishedExperiment(Study study) {
  SidraneState state;
  state.person.who = "man";
  state.person.age = 50;
  state.person.weight = "70.0";
  state.aacode = "Lys";
  // Holds negatives and values of one to three digits, so every field width gets tried.
  const double days[kDaysPerWeek] = {-5, -42, -123, 7, 42, 123, 0};
  const double intakes[kLastWeek] = {5, 42, 150, 0, 299, 10, 99, 100, 9, 46};
  for (int w = 1; w <= kLastWeek; ++w) {
    switch (study) {
      // Column 1 holds the intake: 5 in week 1, 150 in week 3, 46 in week 10.
      case Study::ProteinRequirement: state.balances[w][1] = intakes[w - 1]; break;
      // Odd weeks leave out "Lys" and even weeks "None", since w % 2 is nonzero only for odd w.
      case Study::EssentialAminoAcids: state.balances[w][1] = w % 2 ? "Lys" : "None"; break;
      // Gives w + 0.5, so 1.5 in week 1.
      case Study::AminoAcidRequirement: state.balances[w][1] = w + 0.1 * 5; break;
    }
    // Day d of week w takes days[(d - 1 + w) % 7], so each week rotates the seven values by one;
    // week 1 starts at index 1, with -42.
    for (int d = 1; d <= kDaysPerWeek; ++d) state.balances[w][d + 1] = days[(d - 1 + w) % kDaysPerWeek];
  }
  return state;
}

// name labels the test instance, and heading is the word the study prints over its choice column.
struct BlockCase {
  const char* name;
  Study study;
  const char* heading;
};

class ResultsBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ResultsBlock, EighteenLinesWithEveryFigureInItsColumn) {
  const SidraneState state = finishedExperiment(GetParam().study);
  const std::vector<std::string> lines = resultsBlock(GetParam().study, state);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], kRule);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Nitrogen balance studies for a man age 50 weighing  70  kg");
  EXPECT_EQ(lines[3], kRule);
  EXPECT_EQ(lines[4], "");
  // " week" plus 8 blanks puts the heading at column 14; it is padded so that 32 characters
  // precede "daily N balance". For "intake": 5 + 8 + 6 + (32 - 13 - 6 = 13) = 32.
  EXPECT_EQ(lines[5], " week" + std::string(8, ' ') + GetParam().heading +
                          std::string(32 - 13 - std::string(GetParam().heading).size(), ' ') +
                          "daily N balance, mmol N");
  for (int w = 1; w <= kLastWeek; ++w) {
    const std::string& line = lines[5 + w];
    SCOPED_TRACE("week " + std::to_string(w) + ": " + line);
    // Week 10 starts a column further left, so both end in column 5.
    EXPECT_EQ(at(line, 5), '0' + w % 10);
    // Column 4 holds a digit only in week 10, the "1" of "10".
    EXPECT_EQ(at(line, 4), w == 10 ? '1' : ' ');
    EXPECT_EQ(at(line, 6), ' ');
    for (int d = 1; d <= kDaysPerWeek; ++d) {
      // Day d's last digit sits in column 6d + 29: day 1 in column 35 and day 7 in column 71, six
      // apart. Each is followed by a blank.
      const int last = 6 * d + 29;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(at(line, last)))) << "day " << d;
      EXPECT_EQ(at(line, last + 1), ' ') << "day " << d;
    }
  }
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], kRule);
}

// One instance per study, named by BlockCase::name.
INSTANTIATE_TEST_SUITE_P(
    Studies, ResultsBlock,
    ::testing::Values(BlockCase{"ProteinRequirement", Study::ProteinRequirement, "intake"},
                      BlockCase{"EssentialAminoAcids", Study::EssentialAminoAcids, "missing aa"},
                      BlockCase{"AminoAcidRequirement", Study::AminoAcidRequirement, "Lys"}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// substr(32) starts at column 33, the first column of day 1's six-wide field. -42 ends in column
// 35 and -123 in column 41, as every value ends in the last column of its field.
TEST(ResultsBlock, DayValuesOfEverySizeEndTogether) {
  const std::vector<std::string> lines = resultsBlock(Study::ProteinRequirement, finishedExperiment(Study::ProteinRequirement));
  // Week 1 holds -42, -123, 7, 42, 123, 0, -5 on days 1 to 7.
  EXPECT_EQ(lines[6].substr(32), "-42  -123     7    42   123     0    -5 ");
}

// Each intake ends in column 16 and is followed by " g". Week 10's 46 lines up with week 2's 42,
// even though its week number reaches a column further left.
TEST(ResultsBlock, IntakesStartByTheirSizeAndCarryTheirUnit) {
  const std::vector<std::string> lines = resultsBlock(Study::ProteinRequirement, finishedExperiment(Study::ProteinRequirement));
  EXPECT_EQ(lines[6].substr(0, 18), "    1          5 g");   // 5 g: its blank in column 15
  EXPECT_EQ(lines[7].substr(0, 18), "    2         42 g");
  EXPECT_EQ(lines[8].substr(0, 18), "    3        150 g");   // 150 g: its blank in column 13
  EXPECT_EQ(lines[15].substr(0, 18), "   10         46 g");
}

// Amino acid names start at column 15 whatever their length. The amount 1.5 starts at column 16,
// after a blank in column 15. Each is followed by a blank.
TEST(ResultsBlock, TheOtherStudiesPutTheirChoiceAtColumn15) {
  const auto essentials = resultsBlock(Study::EssentialAminoAcids, finishedExperiment(Study::EssentialAminoAcids));
  EXPECT_EQ(essentials[6].substr(0, 18), "    1         Lys ");
  EXPECT_EQ(essentials[7].substr(0, 19), "    2         None ");
  const auto amounts = resultsBlock(Study::AminoAcidRequirement, finishedExperiment(Study::AminoAcidRequirement));
  EXPECT_EQ(amounts[6].substr(0, 19), "    1          1.5 ");
}

// "64.8" prints as 64, so the fraction is dropped, not rounded. The person's words and age come
// straight from the state.
TEST(ResultsBlock, TheWeightIsItsWholePart) {
  SidraneState state = finishedExperiment(Study::ProteinRequirement);
  state.person.weight = "64.8";
  state.person.who = "girl";
  state.person.age = 9;
  EXPECT_EQ(resultsBlock(Study::ProteinRequirement, state)[2], "Nitrogen balance studies for a girl age 9 weighing  64  kg");
}

// Each printed line carries 9 leading blanks, and the banner's rules are 80 underscores. The whole
// printout lands on one recorded page in courier new, and the sink is ended.
TEST(Printout, EverySavedLineUnderOneBannerThenTheClosingLine) {
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(sidranePrintout(), {"first saved line", "second saved line"}, "Ann Lee", sink));
  const std::string indent(9, ' ');
  const std::string rule = indent + std::string(80, '_');
  const std::vector<std::string> expected{rule,
                                          "",
                                          indent + "Ombrelle: Nitrogen balance.",
                                          indent + "Page 1 of printout for Ann Lee",
                                          rule,
                                          "",
                                          indent + "first saved line",
                                          indent + "second saved line",
                                          "",
                                          "",
                                          indent + "end of printout for Ann Lee"};
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_EQ(sink.pages[0], expected);
  EXPECT_EQ(sink.font, "courier new");
  EXPECT_TRUE(sink.ended);
}

// With no lines and an empty name, the page is the 6 banner lines plus the 3 closing ones, and the
// name slots leave a trailing blank.
TEST(Printout, NothingSavedPrintsTheBannerAndTheClosingLine) {
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(sidranePrintout(), {}, "", sink));
  ASSERT_EQ(sink.pages.size(), 1u);
  ASSERT_EQ(sink.pages[0].size(), 9u);
  EXPECT_EQ(sink.pages[0][3], std::string(9, ' ') + "Page 1 of printout for ");
  EXPECT_EQ(sink.pages[0][8], std::string(9, ' ') + "end of printout for ");
}

// Twelve blocks of 18 lines make 216 lines, and the sink still gets one page of 6 + 216 + 3 lines.
// The style's prompt position is also fixed, in twips.
TEST(Printout, ManyBlocksStillOneBanner) {
  std::vector<std::string> file;
  for (int i = 0; i < 12; ++i) {
    const auto block = resultsBlock(Study::ProteinRequirement, finishedExperiment(Study::ProteinRequirement));
    file.insert(file.end(), block.begin(), block.end());
  }
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(sidranePrintout(), file, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_EQ(sink.pages[0].size(), 6 + file.size() + 3);
  const ombrelle::PrintoutStyle style = sidranePrintout();
  EXPECT_EQ(style.promptLeftTwips, 2500);
  EXPECT_EQ(style.promptTopTwips, 5000);
}

}  // namespace
