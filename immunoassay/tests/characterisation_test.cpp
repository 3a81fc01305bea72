/*
 * Checks the characterisation experiment: the two-decimal percent text, bound and free taken from
 * that text, Scatchard positions, a whole run's tables and graph plans, and the saved twenty-line
 * block. startedState() gives a State as after start-up, and characterisation::run fills
 * state.results with one row per amount, which the tests then read by column. As the tests use
 * them, column 2 holds the percent text, 4 and 5 the two duplicates' bound, 8 and 9 their B/F
 * ratios and 10 and 11 their counts.
 */
#include "characterisation.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "format.h"
#include "parse.h"
#include "render.h"
#include "started_state.h"

using namespace mondrit;
using namespace mondrit::characterisation;
using mondrit::testing::discsOf;
using mondrit::testing::firstDigitColumn;
using mondrit::testing::marksOf;
using mondrit::testing::sequence;
using mondrit::testing::shown;
using mondrit::testing::startedState;
using mondrit::testing::strokesOf;

// A percent and the text percentText must give for it.
struct TextCase {
  const char* name;
  double percent;
  const char* text;
};

void PrintTo(const TextCase& row, std::ostream* os) { *os << row.name; }

class PercentText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PercentText, TwoDecimals) { EXPECT_EQ(percentText(GetParam().percent), GetParam().text); }

// Two decimals, rounded: 0.004 gives "0.00", 0.999 carries to "1.00", and 9.996 carries to
// "10.00", gaining a digit.
INSTANTIATE_TEST_SUITE_P(Characterisation, PercentText,
                         ::testing::Values(TextCase{"43_2", 43.2, "43.20"}, TextCase{"0_53", 0.53, "0.53"},
                                           TextCase{"0_004", 0.004, "0.00"}, TextCase{"0_999", 0.999, "1.00"},
                                           TextCase{"1", 1, "1.00"}, TextCase{"9_996", 9.996, "10.00"},
                                           TextCase{"80_456", 80.456, "80.46"}),
                         ombrelle::testing::rowNames<TextCase>([](const TextCase& r) { return std::string(r.name); }));

TEST(Characterisation, BoundAndFreeComeFromTheTwoDecimalText) {
  // Bound is the text read as a number: 43.20 % of 4 is 1.728; free is the rest, 2.272; the ratio
  // is bound / free.
  const BoundFree d = boundAndFree("43.20", 4);
  EXPECT_DOUBLE_EQ(d.bound, 1.728);
  EXPECT_DOUBLE_EQ(d.free, 2.272);
  ASSERT_TRUE(d.ratio.has_value());
  EXPECT_DOUBLE_EQ(*d.ratio, 1.728 / 2.272);

  // In a run, the unrounded reading never reaches the bound: only its text does.
  ombrelle::ScriptedRandom random{0.123456789};
  // The one scripted value is returned for every draw of the run, as the twenty draws of the 1:800
  // test below show.
  State state = startedState();
  run(state, 1, 800, random);
  for (int i = 1; i <= kAmounts; ++i) {
    const double x = kAmount[i - 1];
    // Column 4 is the percent shown in column 2, read back and multiplied by the amount x, so the
    // stored bound agrees with the rounded text.
    EXPECT_DOUBLE_EQ(state.results[i][4].number(), ombrelle::numberShownBy(state.results[i][2].text()) / 100 * x);
    // Column 7 is the amount less column 5, the second duplicate's bound.
    EXPECT_DOUBLE_EQ(state.results[i][7].number(), x - state.results[i][5].number());
  }
}

TEST(Characterisation, NothingFreeGivesNoRatio) {
  // With 8 fmol, 100.00 % leaves nothing free and 101.50 % leaves −0.12, so neither has a ratio;
  // 99.99 % leaves 0.0008, enough for one.
  EXPECT_FALSE(boundAndFree("100.00", 8).ratio.has_value());
  EXPECT_FALSE(boundAndFree("101.50", 8).ratio.has_value());
  EXPECT_TRUE(boundAndFree("99.99", 8).ratio.has_value());
}

// Readings given as bound and optional B/F, and the twip positions expected for those that have a
// ratio.
struct ScatchardCase {
  const char* name;
  std::vector<ScatchardPoint> points;
  std::vector<Point> expected;
};

void PrintTo(const ScatchardCase& row, std::ostream* os) { *os << row.name; }

class Scatchard : public ::testing::TestWithParam<ScatchardCase> {};

TEST_P(Scatchard, Positions) {
  const auto got = scatchardPositions(GetParam().points);
  ASSERT_EQ(got.size(), GetParam().expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x, GetParam().expected[i].x) << "point " << i;
    EXPECT_DOUBLE_EQ(got[i].y, GetParam().expected[i].y) << "point " << i;
  }
}

// Bound runs left to right from 200 to 4400 and B/F top to bottom from 200 to 3500, so the
// greatest ratio is at the top and (2, 0.3) lies halfway, at (2300, 1850). A range of zero puts
// every point at the low end, x 200 or y 3500; a point without a ratio is dropped and does not
// widen the range.
INSTANTIATE_TEST_SUITE_P(
    Characterisation, Scatchard,
    ::testing::Values(
        ScatchardCase{
            "stretched_to_the_frame", {{1, 0.5}, {2, 0.3}, {3, 0.1}}, {{200, 200}, {2300, 1850}, {4400, 3500}}},
        ScatchardCase{"zero_bound_range_on_the_ratio_axis", {{2, 0.5}, {2, 0.1}}, {{200, 200}, {200, 3500}}},
        ScatchardCase{"zero_ratio_range_on_the_bound_axis", {{1, 0.4}, {3, 0.4}}, {{200, 3500}, {4400, 3500}}},
        ScatchardCase{"single_point_at_the_origin", {{5, 0.2}}, {{200, 3500}}},
        ScatchardCase{"nothing_free_left_out", {{1, 0.5}, {9, std::nullopt}, {3, 0.1}}, {{200, 200}, {4400, 3500}}},
        ScatchardCase{"no_point_with_a_ratio", {{9, std::nullopt}}, {}}),
    ombrelle::testing::rowNames<ScatchardCase>([](const ScatchardCase& r) { return std::string(r.name); }));

TEST(Characterisation, Antiserum1At1In800) {
  ombrelle::ScriptedRandom random{0.5};  // 0.5 reads the noise-free value
  State state = startedState();
  const characterisation::Run r = characterisation::run(state, 1, 800, random);
  // Ten amounts read in duplicate take twenty draws.
  EXPECT_EQ(random.draws(), 20);
  // Scale 9 gives the 90 % axis label.
  EXPECT_EQ(r.scale, 9);
  EXPECT_EQ(r.axisTop, "90% bound ");
  EXPECT_EQ(r.heading, " Antiserum number 1 diluted 1 : 800");
  // With the noise-free draw, antiserum 1 at 1:800 binds about 80.5 % at the first amount.
  EXPECT_NEAR(ombrelle::numberShownBy(state.results[1][2].text()), 80.5, 0.1);

  // Each column of text is a heading, a second line, then the ten amounts at indexes 2 to 11.
  const auto amounts = shown(r.amounts);
  ASSERT_EQ(amounts.size(), 12u);
  EXPECT_EQ(amounts[0], " fmol oestradiol");
  EXPECT_EQ(amounts[2], "        4 ");
  EXPECT_EQ(amounts[5], "       16 ");
  EXPECT_EQ(amounts[11], "      128 ");
  const auto counts = shown(r.counts);
  ASSERT_EQ(counts.size(), 12u);
  EXPECT_EQ(counts[0], "   dpm bound");
  EXPECT_EQ(shown(r.ratios)[0], "    B/F ratio");
  EXPECT_EQ(shown(r.bound)[0], " [bound]");
  EXPECT_EQ(shown(r.scatchardHeading), (std::vector<std::string>{"", " data for Scatchard plot"}));
  // B and B/F of duplicate 1, three decimals from column 5.
  EXPECT_EQ(shown(r.bound)[2], "    " + ombrelle::formatNumber(state.results[1][4].number(), "#0.##0"));
  EXPECT_EQ(shown(r.ratios)[2], "    " + ombrelle::formatNumber(state.results[1][8].number(), "#0.##0"));
  // Four spaces, one digit, a point and three decimals make nine characters.
  EXPECT_EQ(shown(r.ratios)[2].size(), 9u) << "about 4.1: one digit, three decimals";
}

TEST(Characterisation, GraphPlans) {
  State state = startedState();
  ombrelle::Random random;
  const characterisation::Run r = characterisation::run(state, 2, 2000, random);
  // One grid, twenty red discs and one smooth curve, in that order.
  EXPECT_EQ(sequence(r.binding), "G1 D20 C1");
  for (const Stroke& d : discsOf(r.binding)) EXPECT_EQ(d.colour, kRed);
  // The frame: ten verticals and ten horizontals in grey, two black axes, then twenty blue discs.
  EXPECT_EQ(sequence(r.scatchard), "G1 S2 D20");
  const Grid grid = marksOf<Grid>(r.scatchard)[0];
  // Ten verticals 420 twips apart, 620 to 4400, and ten horizontals 330 apart, 200 to 3170.
  EXPECT_EQ(grid.xs, (std::vector<double>{620, 1040, 1460, 1880, 2300, 2720, 3140, 3560, 3980, 4400}));
  EXPECT_EQ(grid.ys, (std::vector<double>{200, 530, 860, 1190, 1520, 1850, 2180, 2510, 2840, 3170}));
  EXPECT_EQ(grid.colour, kGridGrey);
  const auto axes = strokesOf(r.scatchard, Stroke::Kind::Line);
  // The first axis ends at the right edge, 4400, and the second at the top, 200.
  EXPECT_EQ(axes[0].colour, kBlack);
  EXPECT_EQ(axes[0].x2, 4400);
  EXPECT_EQ(axes[1].colour, kBlack);
  EXPECT_EQ(axes[1].y2, 200);
  const auto discs = discsOf(r.scatchard);
  double top = 1e9, bottom = 0, left = 1e9, right = 0;
  for (const Stroke& d : discs) {
    EXPECT_EQ(d.colour, kBlue);
    EXPECT_DOUBLE_EQ(d.radius, 25);
    top = std::min(top, d.y1);
    bottom = std::max(bottom, d.y1);
    left = std::min(left, d.x1);
    right = std::max(right, d.x1);
  }
  // Even antiserum 2, whose binding hardly changes, is stretched over the whole frame.
  EXPECT_DOUBLE_EQ(top, 200);
  EXPECT_DOUBLE_EQ(bottom, 3500);
  EXPECT_DOUBLE_EQ(left, 200);
  EXPECT_DOUBLE_EQ(right, 4400);
}

TEST(Characterisation, FirstDuplicateDrawnFirst) {
  // Each pair scripts 0 then 0.999, so the first duplicate of every amount reads low and the
  // second high; swapping the order of the two readings would flip the comparison below.
  ombrelle::ScriptedRandom random;
  for (int i = 0; i < 10; ++i) {
    random.push(0);
    random.push(0.999);
  }
  State state = startedState();
  run(state, 1, 1600, random);
  for (int i = 1; i <= kAmounts; ++i)
    EXPECT_LT(state.results[i][10].number(), state.results[i][11].number()) << "amount " << kAmount[i - 1];
}

TEST(Characterisation, CountsBelowTenKeepTheirLines) {
  State state = startedState();
  // state.antisera is one-based, so [1] is antiserum 1, the one run below.
  state.antisera[1].tracer.a = 0.0001;  // a serum that binds next to nothing
  ombrelle::Random random;
  const characterisation::Run r = characterisation::run(state, 1, 800, random);
  const auto counts = shown(r.counts);
  ASSERT_EQ(counts.size(), 12u);
  for (size_t i = 2; i < counts.size(); ++i) {
    // Counts of 0 still fill their line, the two zeros placed in this table's single-digit
    // columns.
    EXPECT_EQ(counts[i], "       0      0 ") << "line " << i;
  }
  EXPECT_EQ(shown(r.ratios).size(), 12u);
  EXPECT_EQ(shown(r.bound).size(), 12u);
}

TEST(Characterisation, WhereNothingIsFreeThePointIsLeftOut) {
  State state = startedState();
  // A serum that oestradiol does not displace, binding more than all the oestradiol there is.
  state.antisera[1].tracer.a = 5;
  state.antisera[1].displacement[kOestradiol].K = 1e12;
  ombrelle::Random random;
  const characterisation::Run r = characterisation::run(state, 1, 3400, random);
  int withRatio = 0;
  for (int i = 1; i <= kAmounts; ++i) {
    // Column 6 is zero or below for every amount, and no row has a ratio in column 8.
    EXPECT_LE(state.results[i][6].number(), 0);
    withRatio += !state.results[i][8].isEmpty();
  }
  EXPECT_EQ(withRatio, 0);
  // Grid and two axes only: no disc is drawn without a ratio.
  EXPECT_EQ(sequence(r.scatchard), "G1 S2");
  const auto ratios = shown(r.ratios);
  ASSERT_EQ(ratios.size(), 12u);
  // A missing ratio keeps its indent, so the table keeps its twelve lines.
  EXPECT_EQ(ratios[2], "    ");
  const auto block = characterisation::block(state, 1, 3400);
  // The saved block stays twenty lines.
  EXPECT_EQ(block.size(), 20u);
}

TEST(Characterisation, BlockOfTwentyLinesWithRatiosCutToFourDecimals) {
  State state = startedState();
  ombrelle::Random random;
  run(state, 4, 1200, random);
  auto& row = state.results[1];
  // The first row is overwritten after the run so the formatting below works from known values.
  row[1] = 4.0;
  row[10] = 16091.0;
  row[11] = 15980.0;
  row[4] = 1.728;
  row[8] = 1.728 / 2.272;  // 0.760563...
  row[9] = 0.70009;
  const auto block = characterisation::block(state, 4, 1200);
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(block[1], "Characterisation of antiserum number 4  diluted 1 : 1200 ");
  EXPECT_EQ(block[4], std::string(9, ' ') + "diluted antiserum; tracer oestradiol (50,000 dpm); buffer + steroids");
  EXPECT_EQ(block[6], "");
  EXPECT_EQ(block[7], "");
  EXPECT_EQ(block[8], "  fmol added" + std::string(8, ' ') + "dpm bound" + std::string(11, ' ') + "[B]" +
                          std::string(7, ' ') + "B/F");
  // The bound shows three decimals; 0.760563 is cut to 0.7605 where rounding would give 0.7606,
  // and 0.70009 cut to four decimals is 0.7000, shown as 0.7.
  EXPECT_EQ(block[9], "     4 " + std::string(12, ' ') + " 16091 " + std::string(1, ' ') + " 15980 " +
                          std::string(5, ' ') + " 1.728 " + std::string(3, ' ') + " 0.7605 " + " 0.7 ");
  EXPECT_EQ(block[19], "");
}
