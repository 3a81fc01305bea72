/*
 * Tests specificity::run, which takes a started state, an antiserum number and a dilution and
 * incubates oestradiol tracer against five steroids at ten amounts each. It returns the printed
 * columns, the headings, the axis scale and a graph. The tests cover the column layout and the
 * noise-free binding model. They also cover the order in which random draws are used and where the
 * results land in state.results. Finally they check the graph's discs, rings and curves, the count
 * column for each size class, and the printed block of twenty lines.
 */
#include "specificity.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "render.h"
#include "started_state.h"

using namespace mondrit;
using mondrit::testing::discsOf;
using mondrit::testing::firstDigitColumn;
using mondrit::testing::marksOf;
using mondrit::testing::ringsOf;
using mondrit::testing::shown;
using mondrit::testing::startedState;

TEST(Specificity, Antiserum1At1In1000) {
  State state = startedState();
  ombrelle::Random random;
  const specificity::Run run = specificity::run(state, 1, 1000, random);
  // At 1 : 1000 the axis runs to 80 % and the scale is 8; at 1 : 3400 in the graph test it runs to
  // 40 % with scale 4.
  EXPECT_EQ(run.scale, 8);
  EXPECT_EQ(run.axisTop, "80% bound ");
  EXPECT_EQ(run.heading, " Antiserum number 1 diluted 1 : 1000");

  const auto oestradiol = shown(run.steroidCounts[kOestradiol]);
  ASSERT_EQ(oestradiol.size(), 12u);
  EXPECT_EQ(oestradiol[0], " oestradiol");
  // Five digits at 1 fmol, written at column 2; three at 512 fmol, at column 4: the last digit
  // always in column 7.
  EXPECT_EQ(firstDigitColumn(oestradiol[2]), 3);
  EXPECT_EQ(oestradiol[2].size(), 8u);
  EXPECT_EQ(firstDigitColumn(oestradiol[11]), 5);
  EXPECT_EQ(oestradiol[11].size(), 8u);
  // Every steroid's box, not only oestradiol's, starts with the heading kSteroids gives it.
  for (int k = 0; k < kSteroidCount; ++k)
    EXPECT_EQ(shown(run.steroidCounts[k])[0], specificity::kSteroids[k].boxHeading);
  ASSERT_EQ(run.information.size(), 2u);
}

TEST(Specificity, AmountsEndInColumn8) {
  State state = startedState();
  ombrelle::Random random;
  const auto amounts = shown(specificity::run(state, 1, 1000, random).amounts);
  ASSERT_EQ(amounts.size(), 12u);
  EXPECT_EQ(amounts[0], " fmol added");
  // The amount is right-aligned so that its last digit sits in column 8 and one space follows: 7
  // spaces before "1", 5 before "512", nine characters in all.
  EXPECT_EQ(amounts[2], "       1 ");
  EXPECT_EQ(amounts[6], "      16 ");
  EXPECT_EQ(amounts[11], "     512 ");
  for (size_t i = 2; i < 12; ++i) EXPECT_EQ(amounts[i].size(), 9u) << amounts[i];
}

// Noise-free binding from specificity::percentBound, where n is the nonspecific binding and scale
// comes from the antiserum at 1 : 1000.
TEST(Specificity, DisplacementOfEachSteroidWithoutNoise) {
  const Antiserum& s = kAntisera[0];
  const double n = percentBound(512, s.nonSpecific);
  const int scale = graphScale(s, 1000, 512);
  // At 1 fmol every steroid starts from the same binding: N + 10 s a.
  for (int k = 0; k < kSteroidCount; ++k)
    EXPECT_DOUBLE_EQ(specificity::percentBound(s, static_cast<Steroid>(k), n, scale, 1), n + 10 * scale * 0.915);
  // The binding left at 512 fmol as a fraction of the binding at 1 fmol: oestradiol keeps under 5
  // %, while equol keeps between 90 % and all of it.
  const auto fall = [&](Steroid steroid) {
    return specificity::percentBound(s, steroid, n, scale, 512) / specificity::percentBound(s, steroid, n, scale, 1);
  };
  EXPECT_LT(fall(kOestradiol), 0.05);
  EXPECT_GT(fall(kEquol), 0.9) << "equol falls by less than a tenth";
  EXPECT_LT(fall(kEquol), 1);
}

TEST(Specificity, OneIncubationPerAmountSteroidBySteroid) {
  ombrelle::ScriptedRandom random;
  // run draws one number per incubation, steroid by steroid, so the first ten draws belong to
  // oestradiol's ten amounts and the other forty to the remaining four steroids.
  for (int i = 0; i < 10; ++i) random.push(0);  // oestradiol: the low end of the noise
  for (int i = 0; i < 40; ++i) random.push(0.5);
  State state = startedState();
  specificity::run(state, 2, 2000, random);
  EXPECT_EQ(random.draws(), 50);
  const Antiserum& s = kAntisera[1];
  const double n = percentBound(512, s.nonSpecific);
  const int scale = graphScale(s, 2000, 512);
  for (int i = 1; i <= 10; ++i) {
    // The amounts double along the rows: row 1 holds 1 fmol and row 10 holds 512.
    const double x = 1 << (i - 1);
    // Column 1 holds the amount and columns 2 to 6 the steroids in kSteroids order, so oestradiol
    // is in column 2 and equol in column 6.
    EXPECT_EQ(state.results[i][1].number(), x);
    // A draw of 0 scales the binding by 0.975, while a draw of 0.5 in the equol column leaves it
    // unscaled.
    EXPECT_EQ(state.results[i][2].number(), dpmBound(0.975 * specificity::percentBound(s, kOestradiol, n, scale, x)));
    EXPECT_EQ(state.results[i][6].number(), dpmBound(specificity::percentBound(s, kEquol, n, scale, x)));
  }
}

TEST(Specificity, GraphPlanColoursAndOestroneRings) {
  State state = startedState();
  ombrelle::Random random;
  const specificity::Run run = specificity::run(state, 1, 3400, random);
  EXPECT_EQ(run.axisTop, "40% bound ");
  const auto discs = discsOf(run.graph);
  // There are ten discs per steroid in steroid order, so disc 10 k is steroid k's 1 fmol point;
  // the ten rings circle discs 10 to 19.
  ASSERT_EQ(discs.size(), 50u);
  const auto rings = ringsOf(run.graph);
  ASSERT_EQ(rings.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rings[i].x1, discs[10 + i].x1);
    EXPECT_EQ(rings[i].y1, discs[10 + i].y1);
    EXPECT_EQ(rings[i].colour, kBlack);
  }
  const auto curves = marksOf<Curve>(run.graph);
  ASSERT_EQ(curves.size(), 5u);
  for (int k = 0; k < kSteroidCount; ++k) {
    EXPECT_EQ(curves[k].colour, specificity::kSteroids[k].colour);
    EXPECT_EQ(discs[10 * k].colour, specificity::kSteroids[k].colour);
  }
  // The markers stand at the reading on the axis scaled to 40 %, within the noise of the binding.
  const Antiserum& s = kAntisera[0];
  const double b = specificity::percentBound(s, kOestradiol, percentBound(512, s.nonSpecific), 4, 1);
  // The tolerance allows the 2.5 % noise on b, converted to graph y units at scale 4.
  EXPECT_NEAR(discs[0].y1, scaledGraphY(b, 4), 483.0 / 4 * 0.025 * b);
  EXPECT_DOUBLE_EQ(discs[0].x1, 750);
}

// One row of the parametrised test, where name becomes the row's test name.
struct SingleColumnCase {
  const char* name;
  double count;
  int column;
};

void PrintTo(const SingleColumnCase& row, std::ostream* os) { *os << row.name; }

class SpecificityCountColumn : public ::testing::TestWithParam<SingleColumnCase> {};

TEST_P(SpecificityCountColumn, Boundary) {
  // The start column moves one place left with each added digit: 9 starts in column 6, 10 and 99
  // in 5, and so on down to 10000 in 2.
  EXPECT_EQ(specificity::kCountColumn[sizeClass(GetParam().count)], GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Specificity, SpecificityCountColumn,
    ::testing::Values(SingleColumnCase{"count_9", 9, 6}, SingleColumnCase{"count_10", 10, 5},
                      SingleColumnCase{"count_99", 99, 5}, SingleColumnCase{"count_100", 100, 4},
                      SingleColumnCase{"count_999", 999, 4}, SingleColumnCase{"count_1000", 1000, 3},
                      SingleColumnCase{"count_9999", 9999, 3}, SingleColumnCase{"count_10000", 10000, 2}),
    ombrelle::testing::rowNames<SingleColumnCase>([](const SingleColumnCase& r) { return std::string(r.name); }));

TEST(Specificity, BlockOfTwentyLines) {
  State state = startedState();
  ombrelle::Random random;
  specificity::run(state, 3, 1000, random);
  // Row 10 is overwritten with 512 fmol and counts 2001 to 6001, so the last data line of the
  // block is known exactly.
  state.results[10][1] = 512.0;
  for (int c = 2; c <= 6; ++c) state.results[10][c] = 1000.0 * c + 1;
  const auto block = specificity::block(state, 3, 1000);
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(block[1], "Specificity of antiserum number 3  diluted 1 : 1000 ");
  EXPECT_EQ(block[5], std::string(9, ' ') + "200 µL charcoal suspension added;  200 µL aliquot taken for counting");
  EXPECT_EQ(block[7], std::string(17, ' ') + "tracer oestradiol, dpm bound in the presence of:");
  EXPECT_EQ(block[8], "  fmol added" + std::string(5, ' ') + "oestradiol" + std::string(3, ' ') + "oestrone" +
                          std::string(5, ' ') + "oestriol" + std::string(5, ' ') + "ethynyl-E2" + std::string(3, ' ') +
                          "equol");
  EXPECT_EQ(block[18], "     512 " + std::string(9, ' ') + " 2001 " + std::string(7, ' ') + " 3001 " +
                           std::string(7, ' ') + " 4001 " + std::string(7, ' ') + " 5001 " + std::string(6, ' ') +
                           " 6001 ");
  EXPECT_EQ(block[19], "");
}
