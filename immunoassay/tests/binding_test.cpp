/*
 * Checks the binding model piece by piece: the antiserum table against a printed copy laid out the
 * other way round, the start-up samples, percent bound, duplicate noise, counts, the graph scale
 * and the twip positions of the binding graph. ScriptedRandom feeds chosen draws so each expected
 * value can be traced by hand, and draws() shows how many a step used. Antisera are numbered from
 * 1 in State and from 0 in kAntisera, so kAntisera[k - 1] is antiserum k. The last test checks the
 * text of the results notice.
 */
#include "binding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "case_name.h"
#include "mondrit_results.h"
#include "render.h"
#include "start_up.h"

using namespace mondrit;

namespace {

// The antiserum table laid out the other way round: one line per parameter, one column per
// antiserum. The model keeps one line per antiserum, so a transposed or shifted value shows here.
constexpr double kPrintedTable[16][8] = {
    {4.8, 4, 4.8, 5.1, 4.6, 4.16, 4.916, 5.16},
    {700, 821, 700, 700, 750, 550, 750, 650},
    {0.915, 0.55, 0.915, 0.89, 0.819, 0.631, 0.89, 0.87},
    {4.7, 3.9, 4.7, 5.7, 4.57, 4.357, 4.57, 4.64},
    {321, 321, 321, 321, 832, 832, 832, 532},
    {0.22, 0.42, 0.22, 0.12, 0.49, 0.4322, 0.142, 0.159},
    {4.9, 2.3, 4.9, 4.7, 5.1, 4.9, 5.3, 4.9},
    {800, 500, 800, 750, 700, 1200, 775, 723},
    {2, 2, 2, 2, 2, 2, 2, 2},
    {2400, 2000, 2400, 2400, 2400, 2400, 2400, 1400},
    {1.9, 1.9, 1.9, 4.9, 4.9, 4.9, 4.9, 1.9},
    {2900, 2100, 2900, 900, 1900, 1900, 4900, 1000},
    {1.3, 1.8, 1.3, 1.3, 4.3, 4.3, 4.3, 2.3},
    {999, 999, 999, 999, 999, 9995, 9995, 995},
    {4, 4, 4, 4, 4, 4, 4, 4},
    {9009, 9999, 9009, 9009, 9009, 9009, 9009, 9009},
};

}  // namespace

TEST(AntiseraTable, EveryValueStandsAtItsAntiserumAndRow) {
  State state;
  fillAntisera(state);
  // Row r of antiserum k in the model is compared with line r, column k of the printed table; the
  // table has eight columns, so the loop stays inside it only while kAntiserumCount is at most 8.
  for (int row = 1; row <= 16; ++row)
    for (int k = 1; k <= kAntiserumCount; ++k)
      EXPECT_EQ(parameterRow(state.antiserum(k), row), kPrintedTable[row - 1][k - 1])
          << "antiserum " << k << ", row " << row;
}

TEST(AntiseraTable, SpotChecksThatATransposedTableWouldFail) {
  // Antiserum 2's tracer exponent is 4 and its tracer constant 821; row 2 of antiserum 1 is 700.
  EXPECT_EQ(kAntisera[1].tracer.n, 4);
  EXPECT_EQ(kAntisera[1].tracer.K, 821);
  EXPECT_EQ(kAntisera[0].tracer.K, 700);
  EXPECT_EQ(kAntisera[5].nonSpecific.a, 0.4322);
  EXPECT_EQ(kAntisera[7].displacement[kOestrone].K, 1400);
  EXPECT_EQ(kAntisera[6].displacement[kOestriol].K, 4900);
  EXPECT_EQ(kAntisera[1].displacement[kEquol].K, 9999);
}

TEST(Samples, TheFirstTenDrawsAfterSeedingInSinglePrecision) {
  // Eleven scripted draws: ten for the samples and one left over to show where start-up stops.
  // Seeding takes nothing from this script, so the first value, 0, becomes sample 1.
  ombrelle::ScriptedRandom random{0, 0.5, 0.25, 0.75, 0.1, 0.2, 0.3, 0.4, 0.6, 0.9, 0.123};
  State state;
  startUp(state, random);
  EXPECT_EQ(random.draws(), 10);
  // Index 0 is unused, since samples run 1 to 10; each entry is 200 r + 10 for its draw, so 0.25
  // gives 60 and 0.9 gives 190.
  const float expected[11] = {0, 10, 110, 60, 160, 30, 50, 70, 90, 130, 190};
  for (int i = 1; i <= kSampleCount; ++i) EXPECT_FLOAT_EQ(state.samples[i], expected[i]) << "sample " << i;
  // Worked in single precision: 200 x 0.1f + 10 is the single nearest 30, not the double.
  EXPECT_EQ(state.samples[5], 200.0f * 0.1f + 10.0f);
  // startUp took exactly ten draws, so the next uniform() returns the eleventh scripted value.
  EXPECT_EQ(random.uniform(), 0.123) << "the eleventh draw is the experiments' first";
  EXPECT_EQ(parameterRow(state.antiserum(8), 8), 723) << "the table is filled at start-up";
}

TEST(Samples, EveryRunDrawsNewSamplesWithin10To210) {
  for (int run = 0; run < 50; ++run) {
    ombrelle::Random random;
    // Fifty fixed seeds, 1, 7920, 15839 and so on, each giving ten samples that must lie in [10,
    // 210).
    random.seed(run * 7919 + 1);
    State state;
    drawSamples(state, random);
    for (int i = 1; i <= kSampleCount; ++i) {
      EXPECT_GE(state.samples[i], 10.0f);
      EXPECT_LT(state.samples[i], 210.0f);
    }
  }
  // A generator seeded from the clock is expected to draw samples unlike those of seed 42, so each
  // run offers new samples.
  ombrelle::Random a, b;
  a.seedFromClock();
  b.seed(42);
  State first, second;
  drawSamples(first, a);
  drawSamples(second, b);
  EXPECT_NE(first.samples, second.samples);
}

TEST(Samples, TheHighestDrawStaysBelow210) {
  // 1 − 2^-24 is the largest float below 1. In float, 200 r rounds to 200 − 2^-16, and adding 10
  // gives 210 − 2^-16, so the top of the range stays open.
  ombrelle::ScriptedRandom random{1.0 - 0x1.0p-24};
  State state;
  drawSamples(state, random);
  EXPECT_LT(state.samples[1], 210.0f);
}

// One row for percentBound: the antiserum numbered from 1, whether to use its nonSpecific binding
// instead of its tracer binding, the amount, the expected percent and how far the result may
// stray.
struct PercentCase {
  const char* name;
  int antiserum;
  bool saturated;
  double x;
  double percent;
  double tolerance;
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const PercentCase& row, std::ostream* os) { *os << row.name; }

class PercentBound : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentBound, OfAntiserum) {
  const PercentCase& c = GetParam();
  const Antiserum& s = kAntisera[c.antiserum - 1];
  EXPECT_NEAR(percentBound(c.x, c.saturated ? s.nonSpecific : s.tracer), c.percent, c.tolerance);
}

// At x = 1 the percent is 100 times a, exact to 1e-12: the tracer's 0.915 gives 91.5 and the
// saturated 0.22 gives 22. Antiserum 3 has the same tracer rows as antiserum 1 (4.8, 700, 0.915),
// so it must give the same 3.09 at 512.
INSTANTIATE_TEST_SUITE_P(Binding, PercentBound,
                         ::testing::Values(PercentCase{"tracer_at_1", 1, false, 1, 91.5, 1e-12},
                                           PercentCase{"tracer_at_512", 1, false, 512, 3.09, 0.005},
                                           PercentCase{"saturated_at_1", 1, true, 1, 22, 1e-12},
                                           PercentCase{"saturated_at_512", 1, true, 512, 0.51, 0.005},
                                           PercentCase{"antiserum3_as_antiserum1", 3, false, 512, 3.09, 0.005}),
                         ombrelle::testing::rowNames<PercentCase>([](const PercentCase& r) {
                           return std::string(r.name);
                         }));

// An amount below 1, zero, negative or NaN.
struct BelowOneCase {
  const char* name;
  double x;
};
void PrintTo(const BelowOneCase& row, std::ostream* os) { *os << row.name; }

class AmountBelowOne : public ::testing::TestWithParam<BelowOneCase> {};

TEST_P(AmountBelowOne, CountsAsOne) {
  const Binding& b = kAntisera[0].tracer;
  // Each such amount is treated as 1: no sites occupied, so percentBound returns the bare 100 a,
  // 91.5. NaN lands here too and does not reach the percent.
  EXPECT_EQ(fractionOccupied(GetParam().x, b.n, b.K), 0);
  EXPECT_EQ(percentBound(GetParam().x, b), 91.5);
}

INSTANTIATE_TEST_SUITE_P(
    Binding, AmountBelowOne,
    ::testing::Values(BelowOneCase{"a_half", 0.5}, BelowOneCase{"zero", 0.0}, BelowOneCase{"minus_3", -3.0},
                      BelowOneCase{"not_a_number", std::numeric_limits<double>::quiet_NaN()}),
    ombrelle::testing::rowNames<BelowOneCase>([](const BelowOneCase& r) { return std::string(r.name); }));

TEST(Duplicates, EachWithinTwoAndAHalfPerCentTheFirstDrawFirst) {
  ombrelle::ScriptedRandom random{0.2, 0.8};
  // The first draw sets the first reading. The factors fit 0.975 + 0.05 r: 0.2 gives 0.985 and 0.8
  // gives 1.015.
  const Duplicates d = duplicateReadings(40, random);
  EXPECT_DOUBLE_EQ(d.first, 40 * 0.985);
  EXPECT_DOUBLE_EQ(d.second, 40 * 1.015);
  EXPECT_EQ(random.draws(), 2);

  // Draw 0 gives the low end, 0.975, and the largest double below 1 gives 1.025 to within 1e-9, so
  // a reading strays at most 2.5 % either way.
  ombrelle::ScriptedRandom extremes{0, 1.0 - 0x1.0p-53};
  const Duplicates e = duplicateReadings(91.5, extremes);
  EXPECT_DOUBLE_EQ(e.first, 91.5 * 0.975);
  EXPECT_NEAR(e.second, 91.5 * 1.025, 1e-9) << "the highest draw reads 2.5 % high";
}

TEST(Counts, WholeDpmOfTwoFifthsOf50000) {
  // The count is 20 000 dpm times percent / 100, that is 200 per percent, so 30 gives 6000. The
  // fraction is cut, not rounded: 0.0049 % is 0.98 dpm and gives 0, and 3.0999 % is 619.98 and
  // gives 619.
  EXPECT_EQ(dpmBound(30), 6000);
  EXPECT_EQ(dpmBound(91.5), 18300);
  EXPECT_EQ(dpmBound(0.0049), 0);
  EXPECT_EQ(dpmBound(3.0999), 619);
}

// The expected scale s puts the top of the y axis at 10 s percent; nonSpecificAt is 128 in most
// rows and 512 in the specificity rows.
struct ScaleCase {
  const char* name;
  int antiserum;
  int dilution;
  double nonSpecificAt;
  int scale;
};

void PrintTo(const ScaleCase& row, std::ostream* os) { *os << row.name; }

class GraphScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(GraphScale, FromTracerAndNonSpecificBinding) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(graphScale(kAntisera[c.antiserum - 1], c.dilution, c.nonSpecificAt), c.scale);
}

// Antiserum 1 needs 9 at 1:800, 6 at 1:1600 and 4 at 1:3400; with 512 it needs 8 at 1:1000.
// Antiserum 4 at 1:3400 needs only 2.
INSTANTIATE_TEST_SUITE_P(
    Binding, GraphScale,
    ::testing::Values(ScaleCase{"antiserum1_1in800", 1, 800, 128, 9}, ScaleCase{"antiserum1_1in1600", 1, 1600, 128, 6},
                      ScaleCase{"antiserum1_1in3400", 1, 3400, 128, 4},
                      ScaleCase{"antiserum4_1in3400", 4, 3400, 128, 2},
                      ScaleCase{"specificity_antiserum1_1in1000", 1, 1000, 512, 8},
                      ScaleCase{"specificity_antiserum1_1in3400", 1, 3400, 512, 4}),
    ombrelle::testing::rowNames<ScaleCase>([](const ScaleCase& r) { return std::string(r.name); }));

TEST(GraphScale, Antiserum2IsEightAtEveryDilution) {
  // Antiserum 2 keeps scale 8 over all fourteen dilutions, 1:800 to 1:3400 in steps of 200.
  for (int dilution = 800; dilution <= 3400; dilution += 200)
    EXPECT_EQ(graphScale(kAntisera[1], dilution, 128), 8) << "1:" << dilution;
}

TEST(GraphPositions, AxisEndsOnTheGridLines) {
  // graphX is 750 + 1330 ln x twips: 1 sits at the left edge and 1000 at 750 + 3 × 1330 ln 10.
  // graphY maps 100 % to 500 and 0 % to 5330, so 48.3 twips per percent.
  EXPECT_DOUBLE_EQ(graphX(1), 750);
  EXPECT_NEAR(graphX(1000), 750 + 3990 * std::log(10.0), 1e-9);
  EXPECT_DOUBLE_EQ(graphY(100), 500);
  EXPECT_DOUBLE_EQ(graphY(0), 5330);
  for (int s : {1, 4, 9}) {
    // With scale s the axis top is 10 s percent, so 10 s lands on the top grid line and 0 on the
    // bottom for each s.
    EXPECT_DOUBLE_EQ(scaledGraphY(10.0 * s, s), 500) << "s " << s;
    EXPECT_DOUBLE_EQ(scaledGraphY(0, s), 5330) << "s " << s;
  }
}

TEST(Display, TheLogGridCoversThreeDecadesAndTenSteps) {
  const Grid grid = bindingGrid();
  // Ten lines per decade over three decades, 1 to 1000, with 10 counted both at the end of the
  // first decade and at the start of the second.
  ASSERT_EQ(grid.xs.size(), 30u);
  EXPECT_DOUBLE_EQ(grid.xs[0], 750);
  EXPECT_NEAR(grid.xs[1], 750 + 1330 * std::log(2.0), 1e-9);
  EXPECT_NEAR(grid.xs[9], grid.xs[10], 1e-9) << "10 ends one decade and starts the next";
  EXPECT_NEAR(grid.xs[29], 750 + 3990 * std::log(10.0), 1e-9);
  EXPECT_EQ(grid.ys, (std::vector<double>{500, 983, 1466, 1949, 2432, 2915, 3398, 3881, 4364, 4847, 5330}));
  EXPECT_EQ(grid.left, 750);
  EXPECT_EQ(grid.top, 500);
  EXPECT_NEAR(grid.right, grid.xs[29], 1e-9);
  EXPECT_EQ(grid.bottom, 5330);
  EXPECT_EQ(grid.colour, kGridGrey);
}

TEST(Display, TheSmoothCurveRunsFrom1ToJustShortOf512) {
  const Binding& b = kAntisera[0].tracer;
  const Curve c = smoothCurve([&](double x) { return percentBound(x, b); }, graphY, kRed);
  // The first point is at x = 1 (91.5 % for antiserum 1's tracer) and the 900th at 2^8.99, short
  // of 512 = 2^9, which fits steps of 0.01 in log2 x.
  ASSERT_EQ(c.points.size(), 900u);
  EXPECT_DOUBLE_EQ(c.points.front().x, 750);
  EXPECT_DOUBLE_EQ(c.points.front().y, graphY(91.5));
  EXPECT_NEAR(c.points.back().x, graphX(std::pow(2.0, 8.99)), 1e-9);
  EXPECT_LT(c.points.back().x, graphX(512));
}

TEST(ResultsNotice, OneParagraphWithCalledRunningStraightIntoThePath) {
  // The notice is one paragraph, and the path follows "called" with no space between them.
  const auto lines = ombrelle::resultsNotice(noticeWording(), "/tmp/x/simout.txt");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "As you perform experiments, you are offered the choice of saving results to print out when you have "
            "completed your studies. You do not have to print the results of all your experiments, only those you "
            "may wish to refer to later. Your selected results will be saved in a file called/tmp/x/simout.txt");
}
