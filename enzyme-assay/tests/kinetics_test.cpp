/*
 * Checks the enzyme model against worked values for the first enzyme in kEnzymes, then against the
 * pieces it is built from: the temperature and pH factors, the inhibitor series constants, the
 * step count, the measurement noise, a whole series of rows, the graph's axis top and the printed
 * table. Each worked case goes through runConstants, seriesConstants and incubate in that order,
 * because incubate takes what the first two derive. The series tests build their State with
 * oneEnzymeVaryingPh and script the random draws, so that each row's replicates can be predicted
 * from its exact value.
 */
#include "kinetics.h"

#include <gtest/gtest.h>

#include "case_name.h"

#include "random.h"
#include "results_tables.h"
#include "setup.h"

using namespace enzyme;
using namespace enzyme::kinetics;

namespace {

const EnzymeConstants& enzyme1 = kEnzymes[0];

// One worked incubation. The row's five values are pH, time in minutes, enzyme in µL, temperature
// in °C and substrate in mmol/L, as the comment in the series test spells out for the defaults.
struct WorkedCase {
  const char* what;
  Conditions row;
  int inhibitorKind;
  double concentration;
  double active;   // per cent, or < 0 when not checked
  double product;  // µmol
  double tolerance;
  long steps;
};

class EnzymeWorkedValues : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(EnzymeWorkedValues, ExactProductOfEnzyme1) {
  const WorkedCase& c = GetParam();
  const RunConstants run = runConstants(enzyme1);
  // Inhibitor kind 1 gets a constant of 0.8 Km and every other kind gets 1.2 Km, so the expected
  // products depend on this choice.
  const double ki = c.inhibitorKind == 1 ? 0.8 * enzyme1.km : 1.2 * enzyme1.km;
  const SeriesConstants series = seriesConstants(enzyme1, c.inhibitorKind, ki, c.concentration);
  const Incubation inc = incubate(enzyme1, run, series, c.row);
  EXPECT_NEAR(inc.product, c.product, c.tolerance);
  EXPECT_EQ(inc.steps, c.steps);
  // A negative active per cent marks the inhibitor cases, whose active enzyme is the same as the
  // uninhibited optimum.
  if (c.active >= 0) {
    EXPECT_NEAR(activePercent(enzyme1, c.row.time, c.row.temperature), c.active, 5e-4);
  }
}

// The step counts run at ten steps a minute plus one: 10 min gives 101, 60 min gives 601 and 0 min
// gives a single step.
INSTANTIATE_TEST_SUITE_P(
    Enzyme1, EnzymeWorkedValues,
    ::testing::Values(WorkedCase{"optimum", {4.6, 10, 100, 30, 100}, 0, 0, 95.642, 26.147, 5e-4, 101},
                      WorkedCase{"at 60 C", {4.6, 10, 100, 60, 100}, 0, 0, 55.457, 59.878, 5e-4, 101},
                      WorkedCase{"at pH 7", {7, 10, 100, 30, 100}, 0, 0, 95.642, 0.2980, 5e-5, 101},
                      WorkedCase{"0 min", {4.6, 0, 100, 30, 100}, 0, 0, 100, 100.0 * 100 / 120 / 300, 1e-9, 1},
                      WorkedCase{"60 min", {4.6, 60, 100, 30, 100}, 0, 0, 73.855, 93.485, 5e-4, 601},
                      WorkedCase{"inhibitor A 1000", {4.6, 10, 100, 30, 100}, 1, 1000, -1, 16.920, 5e-4, 101},
                      WorkedCase{"inhibitor B 1000", {4.6, 10, 100, 30, 100}, 2, 1000, -1, 0.6286, 5e-5, 101}),
    ombrelle::testing::rowNames<WorkedCase>([](const WorkedCase& c) { return std::string(c.what); }));

// 30 °C is the reference temperature, so its factor is exactly 1. Kind 1 changes only Km (82.5,
// activity left at 100), and kind 2 changes only the activity (2.34375, Km left at 20). Series 1
// gets an eighth of the inhibitor maximum (125 of 1000), and series 4 gets all of it.
TEST(EnzymeKinetics, FactorsOfTheEnzymeWorkedValues) {
  const RunConstants run = runConstants(enzyme1);
  EXPECT_DOUBLE_EQ(temperatureFactor(enzyme1, run, 30), 1.0);
  EXPECT_NEAR(temperatureFactor(enzyme1, run, 60), 4.1807, 5e-5);
  EXPECT_NEAR(phFactor(enzyme1, run, 7), 0.011109, 5e-7);
  EXPECT_NEAR(phFactor(enzyme1, run, 4.6 + 0.8), 0.6065, 5e-5);
  const SeriesConstants a = seriesConstants(enzyme1, 1, 16, 1000);
  EXPECT_DOUBLE_EQ(a.km, 82.5);
  EXPECT_DOUBLE_EQ(a.activity, 100);
  const SeriesConstants b = seriesConstants(enzyme1, 2, 24, 1000);
  EXPECT_DOUBLE_EQ(b.km, 20);
  EXPECT_DOUBLE_EQ(b.activity, 2.34375);
  EXPECT_DOUBLE_EQ(inhibitorConcentration(1000, 1), 125);
  EXPECT_DOUBLE_EQ(inhibitorConcentration(1000, 4), 1000);
}

TEST(EnzymeKinetics, SinglePrecisionPlannedTimesChangeTheStepCount) {
  const float seven = setup::plannedValue(0, 10, 8, 100);  // 0.7 min of a 0 to 10 range
  EXPECT_EQ(stepCount(seven, true), 8);
  const float tenth = setup::plannedValue(0, 1, 11, 100);  // 0.1 min of a 0 to 1 range
  EXPECT_LT(tenth, 0.1);
  EXPECT_EQ(stepCount(tenth, true), 1);
  EXPECT_EQ(stepCount(0.1, false), 2);
  EXPECT_EQ(stepCount(0, false), 1);
  EXPECT_EQ(stepCount(60, false), 601);
}

// At 100 °C no enzyme stays active, and zero enzyme (the third value) or zero substrate (the
// fifth) also yields no product.
TEST(EnzymeKinetics, DenaturedEnzymeFormsNothing) {
  const RunConstants run = runConstants(enzyme1);
  const SeriesConstants none = seriesConstants(enzyme1, 0, 0, 0);
  EXPECT_EQ(activePercent(enzyme1, 60, 100), 0);
  EXPECT_EQ(incubate(enzyme1, run, none, {4.6, 60, 100, 100, 100}).product, 0);
  EXPECT_EQ(incubate(enzyme1, run, none, {4.6, 10, 0, 30, 100}).product, 0);
  EXPECT_EQ(incubate(enzyme1, run, none, {4.6, 10, 100, 30, 0}).product, 0);
}

TEST(EnzymeKinetics, SubstrateNeverGoesBelowNothing) {
  const RunConstants run = runConstants(enzyme1);
  // This takes 250 µL of enzyme for 60 min at 60 °C on 1 mmol/L of substrate. The product must
  // stay within what the substrate can give, and the substrate left must never turn negative.
  const Incubation inc = incubate(enzyme1, run, seriesConstants(enzyme1, 0, 0, 0), {4.6, 60, 250, 60, 1});
  EXPECT_GE(inc.substrateLeft, 0);
  EXPECT_LE(inc.product, 1.0 + 1e-9);
}

TEST(EnzymeNoise, TwoPerCentAndAHalfEitherWayAndZeroReadsAsFivePerCentOfR) {
  // The noise is 2.5 per cent times twice the draw less one: a draw of 0 gives 97.5, 0.5 gives 100
  // and 0.999 gives 102.495. A true value of zero reads as 0.05 times the draw, here 0.02.
  ombrelle::ScriptedRandom random{0, 0.5, 0.999, 0.4};
  EXPECT_DOUBLE_EQ(measured(100, random), 97.5);
  EXPECT_DOUBLE_EQ(measured(100, random), 100);
  EXPECT_NEAR(measured(100, random), 102.495, 1e-12);
  EXPECT_DOUBLE_EQ(measured(0, random), 0.05 * 0.4);
}

// Fixes every condition at its default and varies pH from 4 to 9, with the given inhibitor kind,
// its constant and an inhibitor maximum of 10.
State oneEnzymeVaryingPh(int inhibitorKind) {
  State state;
  state.enzymeNumber = 1;
  state.constants = enzyme1;
  state.setDefaultConditions();
  for (int c = kPh; c <= kSubstrate; ++c) setup::setFixedCondition(state, c, state.conditions[c].number());
  setup::chooseVaried(state, kPh);
  state.lowestValue = 4;
  state.highestValue = 9;
  setup::fillVariedColumn(state);
  state.inhibitorKind = inhibitorKind;
  state.inhibitorConstant = setup::inhibitorConstant(state, inhibitorKind);
  state.inhibitorMaximum = 10;
  return state;
}

TEST(EnzymeSeries, BothDrawsPerRowInRowOrderFirstForReplicate1) {
  State state = oneEnzymeVaryingPh(0);
  ombrelle::ScriptedRandom random;
  // There are 202 draws for 101 rows, alternating 0 and just under 1. Replicate 1 takes the first
  // draw of each pair, so it reads exactly 0.975 of the exact value, and replicate 2 reads above
  // 1.02 of it.
  for (int i = 0; i < 202; ++i) random.push(i % 2 == 0 ? 0.0 : 1.0 - 1.0 / 1024);
  runSeries(state, 0, runConstants(state.constants), random);
  EXPECT_EQ(random.draws(), 202);
  for (int i : {1, 50, 101}) {
    // Column 6 holds the exact product, and columns 7 and 8 hold replicates 1 and 2.
    const double exact = state.incubations[i][6];
    EXPECT_DOUBLE_EQ(state.incubations[i][7], exact * 0.975) << i;
    EXPECT_GT(state.incubations[i][8], exact * 1.02) << i;
  }
  // Row 13 is pH 4.6, the optimum, at the default 10 min, 100 µL, 30 °C and 100 mmol/L.
  EXPECT_NEAR(state.incubations[13][6], 26.147, 5e-3);
}

TEST(EnzymeSeries, InhibitorColumnsAreWrittenOnlyByTheirSeriesAndWeakenTheProduct) {
  State state = oneEnzymeVaryingPh(2);
  // The sentinel in column 9 proves that series 0 leaves this column untouched.
  state.incubations[5][9] = -1;
  ombrelle::Random random;
  const RunConstants run = runConstants(state.constants);
  runSeries(state, 0, run, random);
  EXPECT_EQ(state.incubations[5][9], -1);
  // Series 1 to 4 follow in order, each drawing 202 times. Row 13's exact product must fall with
  // each series.
  for (int s = 1; s <= 4; ++s) runSeries(state, s, run, random);
  EXPECT_EQ(random.draws(), 5 * 202);
  for (int s = 1; s <= 4; ++s)
    EXPECT_LT(state.incubations[13][kExactColumn[s]], state.incubations[13][kExactColumn[s - 1]]) << s;
}

// The varied pH ends at its highest planned value, 9, while a fixed condition typed as text stays
// text.
TEST(EnzymeSeries, TheVariedConditionKeepsItsHighestPlannedValue) {
  State state = oneEnzymeVaryingPh(0);
  state.conditions[kPh] = 0;
  state.conditions[kTemperature] = "30";
  keepLastRowConditions(state);
  EXPECT_EQ(state.conditions[kPh].number(), 9);
  EXPECT_TRUE(state.conditions[kTemperature].isText());
}

TEST(EnzymeAxisTop, NextMultipleOfTenAboveTheLargestExactOrFirstReplicate) {
  struct Case {
    double exact, replicate1, replicate2, top;
  };
  // Only row 50's exact value and replicate 1 count. A top at or under 1 gives 1, and 1 itself
  // gives 10. A multiple of ten moves on to the next (30 gives 40), and 26.15 gives 30. Replicate
  // 2's 35 is ignored, and all zeros give 1.
  for (const Case& c : {Case{0.6, 0.5, 0, 1}, Case{0.2, 0.6, 0, 1}, Case{1, 0.9, 0, 10}, Case{30, 29, 0, 40},
                        Case{26.15, 25, 0, 30}, Case{5, 5, 35, 10}, Case{0, 0, 0, 1}}) {
    State state;
    state.incubations[50][6] = c.exact;
    state.incubations[50][7] = c.replicate1;
    state.incubations[50][8] = c.replicate2;  // not looked at
    EXPECT_EQ(results::axisTop(state), c.top) << c.exact << " " << c.replicate1;
  }
}

// Replicates of 9.996 average to a mean printed as 10.00, one column further left than 9.99. Row
// 11's unset enzyme amount prints as 0.0.
TEST(EnzymeTables, AMeanOf9996StandsAtTheTensColumn) {
  State state;
  state.variedCondition = kEnzymeAmount;
  state.incubations[1][kEnzymeAmount] = 38;
  state.incubations[1][7] = 9.996;
  state.incubations[1][8] = 9.996;
  state.incubations[11][7] = 9.99;
  state.incubations[11][8] = 9.99;
  ombrelle::TextLines box(ombrelle::PastColumn::NextLine);
  printInto(box, results::noInhibitorRows(state));
  EXPECT_EQ(box.lines().at(0), "  38.0    10.00");
  EXPECT_EQ(box.lines().at(1), "   0.0     9.99");
}

}  // namespace
