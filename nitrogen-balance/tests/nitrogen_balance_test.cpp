/*
 * Tests the daily nitrogen balance model with scripted draws, so each day's offset is known in
 * advance. Helpers set a person up as the protein study does and run a week at a chosen intake,
 * and the tests check the balances, deficit, weight and requirement that result. Smaller cases pin
 * down the parts the model combines: the draw's offset, the cap, the repayment rules, each study's
 * intake, the printed columns, the week limits, the restart and the chart's geometry in twips.
 */
#include "nitrogen_balance.h"

#include <gtest/gtest.h>

#include "protein.h"
#include "random.h"

using namespace sidrane;
using namespace sidrane::balance;

namespace {

// The largest single-precision draw below 1.
constexpr double kTopDraw = 1.0 - 0x1.0p-24;

// studyThisPerson fixes the requirement, scales and start values, and startExperiment then resets
// the person to those start values and sets week 1, so the two calls must run in this order.
SidraneState studied(const char* who, int age, ombrelle::Value weight) {
  SidraneState state;
  state.person.who = who;
  state.person.age = age;
  state.person.weight = weight;
  protein::studyThisPerson(state);
  startExperiment(state);
  return state;
}

// A generator that returns r for each of count draws; the default covers one draw for each day of
// a week.
ombrelle::ScriptedRandom draws(double r, int count = kDaysPerWeek) {
  ombrelle::ScriptedRandom random;
  for (int i = 0; i < count; ++i) random.push(r);
  return random;
}

// runWeek reads the intake from the state, so the intake is set first. A refused week records a
// test failure and yields an empty WeekRun, so the test can carry on.
WeekRun proteinWeek(SidraneState& state, double intake, ombrelle::Random& random) {
  state.intake = intake;
  std::optional<WeekRun> run = runWeek(state, proteinChoice(intake), random);
  EXPECT_TRUE(run.has_value());
  return run.value_or(WeekRun{});
}

std::vector<std::string> printed(const std::vector<std::vector<ombrelle::PrintItem>>& statements,
                                 ombrelle::LineEnd end) {
  ombrelle::TextLines lines(ombrelle::PastColumn::NextLine);
  for (const auto& items : statements) lines.print(items, end);
  return lines.finish();
}

struct OffsetCase {
  const char* name;
  double r;
  int offset;
};

class Offsets : public ::testing::TestWithParam<OffsetCase> {};

// The draw is narrowed to float, the precision the generator gives. The cases show rounding down
// rather than to nearest: 0.499 gives -1, not 0, and 0.05 already gives -9.
TEST_P(Offsets, WholeNumbersFromMinus10To9) { EXPECT_EQ(offsetFrom(static_cast<float>(GetParam().r)), GetParam().offset); }

INSTANTIATE_TEST_SUITE_P(Draws, Offsets,
                         ::testing::Values(OffsetCase{"Zero", 0, -10}, OffsetCase{"Top", kTopDraw, 9},
                                           OffsetCase{"Half", 0.5, 0}, OffsetCase{"OneTwentieth", 0.05, -9},
                                           OffsetCase{"JustUnderHalf", 0.499, -1}),
                         [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST(DailyModel, ManFedNothingLosesNitrogenAndWeight) {
  SidraneState state = studied("man", 50, "70.0");
  state.intake = 0;
  ombrelle::ScriptedRandom low = draws(0, 1);
  // An intake of 0 against a requirement of 46.2 g protein loses 46.2 / 6.25 / 14 × 1000 = 528
  // mmol N. The deficit records -528, and the returned balance adds the offset -10 of a zero draw.
  EXPECT_EQ(simulateDay(state, low), -538);
  EXPECT_EQ(state.deficit, -528);
  EXPECT_LT(state.person.weight.number(), 70);
  EXPECT_LT(state.requirement, 46.2);

  SidraneState again = studied("man", 50, "70.0");
  again.intake = 0;
  ombrelle::ScriptedRandom top = draws(kTopDraw, 1);
  EXPECT_EQ(simulateDay(again, top), -519);

  // Each later day the requirement follows the falling weight, so the loss is a little smaller.
  ombrelle::ScriptedRandom even = draws(0.5);
  SidraneState week = studied("man", 50, "70.0");
  const WeekRun run = proteinWeek(week, 0, even);
  // A draw of 0.5 has offset 0, so day 1 shows the loss alone; the top draw above gave -528 + 9 =
  // -519.
  EXPECT_EQ(run.balances[0], -528);
  for (int d = 1; d < kDaysPerWeek; ++d) EXPECT_GE(run.balances[d], run.balances[d - 1]) << "day " << d + 1;
  EXPECT_GT(run.balances[6], run.balances[0]);
}

TEST(DailyModel, AdultFedPlentyIsInZeroBalanceAndReadsTheOffsetAlone) {
  SidraneState state = studied("man", 50, "70.0");
  ombrelle::ScriptedRandom random{0, kTopDraw, 0.5, 0.05, 0.95, 0.3, 0.7};
  const WeekRun run = proteinWeek(state, 150, random);
  // With no deficit and no growth, rule A drops the adult's positive balance, so each day shows
  // only its draw's offset.
  const std::array<double, kDaysPerWeek> expected{-10, 9, 0, -9, 9, -4, 4};
  EXPECT_EQ(run.balances, expected);
  EXPECT_EQ(random.draws(), kDaysPerWeek);  // one draw a day, in day order
  EXPECT_EQ(state.person.weight.number(), 70);
  EXPECT_EQ(state.deficit, 0);
}

TEST(DailyModel, ARequirementAHairAbove42LeavesATinyDeficitThatEndsRuleA) {
  SidraneState state = studied("man", 50, "70.0");
  ombrelle::ScriptedRandom first = draws(0);
  const WeekRun week1 = proteinWeek(state, 50, first);
  // An intake of 50 is above the requirement, yet rule A turns the positive balance to 0, leaving
  // the offset -10 of each zero draw.
  for (double b : week1.balances) EXPECT_EQ(b, -10);
  EXPECT_EQ(state.person.weight.number(), 70);
  // The week has moved the requirement from 46.2 down to just over 42 g (0.6 × 70), while the
  // weight is unchanged.
  EXPECT_GT(state.requirement, 42);

  state.week = 2;
  ombrelle::ScriptedRandom low = draws(0, 3);
  low.push(kTopDraw);  // repeated for the rest of the week
  const WeekRun week2 = proteinWeek(state, 42, low);
  // 42 g against a requirement a hair above it leaves a balance just below zero, which rounds down
  // to -1. With offset -10 the day prints -11, and with offset 9 it prints 8.
  const std::array<double, kDaysPerWeek> expected{-11, -11, -11, 8, 8, 8, 8};
  EXPECT_EQ(week2.balances, expected);
  EXPECT_LT(state.deficit, 0);
  EXPECT_GT(state.deficit, -1e-9);
  EXPECT_EQ(state.person.weight.number(), 70);
}

TEST(DailyModel, GrowingGirlWithoutDeficitRetainsHerGrowthBalance) {
  SidraneState state = studied("girl", 10, "30.0");
  ombrelle::ScriptedRandom random{0.5, 0, kTopDraw, 0.5, 0.5, 0.5, 0.5};
  // 30 g over a 19.8 g requirement gives more than the growth balance, so rule C holds each day at
  // 68.57. Rounded down with its offset, that gives 0 → 68, -10 → 58 and 9 → 77.
  const WeekRun run = proteinWeek(state, 30, random);
  // growthbalance = 30 x 0.2 g = 6 g protein = 68.57 mmol N
  const std::array<double, kDaysPerWeek> expected{68, 58, 77, 68, 68, 68, 68};
  EXPECT_EQ(run.balances, expected);
  EXPECT_EQ(state.deficit, 0);
  EXPECT_EQ(state.person.weight.number(), 30);
}

TEST(DailyModel, AfterAWeekWithoutProteinPositiveBalancesRepayTheDeficitScaledDown) {
  SidraneState state = studied("man", 50, "70.0");
  ombrelle::ScriptedRandom even = draws(0.5, 2 * kDaysPerWeek);
  proteinWeek(state, 0, even);
  const double owed = state.deficit;
  ASSERT_LT(owed, -3000);
  state.week = 2;
  // About 445 mmol N a day against some 3400 owed: repaid only in part within the week.
  const WeekRun run = proteinWeek(state, 80, even);
  // An upper bound on the unscaled daily gain. It holds while the weight stays above 65 kg,
  // because the true requirement, 0.6 × weight, then exceeds the 39 g used here.
  const double unscaled = protein::mmolNitrogen(80 - 0.6 * 65);
  for (double b : run.balances) {
    EXPECT_GT(b, 0);
    EXPECT_LT(b, unscaled);
  }
  EXPECT_GT(state.deficit, owed);
  EXPECT_LT(state.deficit, 0);
}

struct CapCase {
  const char* name;
  double balance;
  int maxbalance;
  double limited;
};

class Cap : public ::testing::TestWithParam<CapCase> {};

TEST_P(Cap, AboveTheLargestBalanceFourFifthsOfItRemain) {
  EXPECT_EQ(limitedBalance(GetParam().balance, GetParam().maxbalance), GetParam().limited);
}

INSTANTIATE_TEST_SUITE_P(Balances, Cap,
                         ::testing::Values(CapCase{"AboveMan", 700, 633, 506}, CapCase{"AtMan", 633, 633, 633},
                                           CapCase{"JustAboveGirl", 271.5, 271, 216},
                                           CapCase{"NoLowerLimit", -2000, 633, -2000}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST(DailyModel, TheCapReachesTheTableWhenADeficitIsBeingRepaid) {
  // A boy who has lost nitrogen and is then fed far above his needs: the day's 3190 mmol N are
  // cut to Int(0.8 x 271) = 216 before rule B keeps the half of it that the deficit still needs.
  SidraneState state = studied("boy", 10, "30.0");
  state.deficit = -432;
  state.intake = 299;
  ombrelle::ScriptedRandom even = draws(0.5, 1);
  // The deficit absorbs the whole capped 216, since -432 + 216 = -216, while the table shows 108;
  // the draw of 0.5 adds nothing.
  EXPECT_EQ(simulateDay(state, even), 108);
  EXPECT_EQ(state.deficit, -216);
}

struct RuleCase {
  const char* name;
  double balance, deficit, previousDeficit, growthbalance;
  double result;
};

class Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rules, AtMostOneAppliesInOrder) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(applyRules(c.balance, c.deficit, c.previousDeficit, c.growthbalance), c.result);
}

// In these cases the deficit is the previous deficit plus the balance, held at or below zero (-400
// + 100 = -300, -30 + 80 → 0). An adult back at zero keeps nothing (A), and one still repaying
// keeps 75 of 100 (D), as does a child (B). A child without deficit is held at the growth balance
// when above it (C). Losses, and a child's gains below the growth balance, pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Days, Rules,
    ::testing::Values(RuleCase{"A_AdultRepaid", 506, 0, 0, 0, 0}, RuleCase{"A_AdultRepaidJustNow", 80, 0, -30, 0, 0},
                      RuleCase{"D_AdultRepaying", 100, -300, -400, 0, 75},
                      RuleCase{"AdultLosing", -50, -50, 0, 0, -50},
                      RuleCase{"B_ChildRepaying", 100, -300, -400, 50, 75},
                      RuleCase{"ChildRepayingBelowGrowth", 30, -20, -50, 68.5, 30},
                      RuleCase{"C_ChildWithoutDeficit", 80, 0, 0, 68.5, 68.5},
                      RuleCase{"C_ChildExactlyAtGrowth", 68.5, 0, 0, 68.5, 68.5},
                      RuleCase{"ChildBelowGrowthWithoutDeficit", 40, 0, 0, 68.5, 40}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(WeekIntake, EachStudyFormsItsOwn) {
  EXPECT_EQ(proteinIntake(0, 0, 0), 0);
  // Here the three arguments read as digits: 2, 9, 9 give 299, the intake used in the capped boy
  // case.
  EXPECT_EQ(proteinIntake(2, 9, 9), 299);
  EXPECT_EQ(essentialsIntake(1, 46.2), 0);
  // Choice 1 gives nothing, while choice 0 gives the whole part of twice the requirement, 92.4 →
  // 92.
  EXPECT_EQ(essentialsIntake(0, 46.2), 92);
  const double requirement = 46.2;
  const double need = requirement * (44 / 1000.0);
  // An amount equal to requirement × 44 / 1000 yields the whole requirement, half that amount
  // yields half, and none yields nothing. A second argument of 0 yields the whole requirement
  // whatever the amount.
  EXPECT_EQ(aminoAcidIntake(need, 44, requirement), requirement);
  EXPECT_EQ(aminoAcidIntake(need / 2, 44, requirement), requirement / 2);
  EXPECT_EQ(aminoAcidIntake(0, 44, requirement), 0);
  EXPECT_EQ(aminoAcidIntake(0, 0, requirement), requirement);  // glycine: the body makes its own
  EXPECT_EQ(aminoAcidIntake(9.9, 0, requirement), requirement);
}

struct LabelCase {
  const char* name;
  WeekChoice choice;
  std::string label;
};

class WeekLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(WeekLabels, CaptionUnderTheWeeksBars) { EXPECT_EQ(GetParam().choice.label, GetParam().label); }

// Whole amounts print without a point and tenths print with one, with 0.5 keeping its leading
// zero; essentials labels put " - " before the code.
INSTANTIATE_TEST_SUITE_P(
    Choices, WeekLabels,
    ::testing::Values(LabelCase{"Intake85", proteinChoice(85), "85g"}, LabelCase{"Intake0", proteinChoice(0), "0g"},
                      LabelCase{"Lysine", essentialsChoice("Lys"), " - Lys"},
                      LabelCase{"CompleteMixture", essentialsChoice("None"), " - None"},
                      LabelCase{"Amount1", aminoAcidChoice(aminoAcidAmount(1, 0)), "1g"},
                      LabelCase{"Amount1Point5", aminoAcidChoice(aminoAcidAmount(1, 5)), "1.5g"},
                      LabelCase{"Amount2Point3", aminoAcidChoice(aminoAcidAmount(2, 3)), "2.3g"},
                      LabelCase{"AmountPoint5", aminoAcidChoice(aminoAcidAmount(0, 5)), "0.5g"},
                      LabelCase{"Amount9Point9", aminoAcidChoice(aminoAcidAmount(9, 9)), "9.9g"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

struct ColumnCase {
  const char* name;
  double balance;
  int start;  // with the day's column counter at 1
};

class TableColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(TableColumns, ValuesOfUpToThreeDigitsEndInTheSameColumn) {
  EXPECT_EQ(balanceColumn(GetParam().balance, 3), GetParam().start);
}

// The sign is not counted. Each extra digit moves the start back one column from 3, stopping at 1,
// so values of up to three digits end together and four digits run one column further.
INSTANTIATE_TEST_SUITE_P(
    Balances, TableColumns,
    ::testing::Values(ColumnCase{"One", 1, 3}, ColumnCase{"Zero", 0, 3}, ColumnCase{"MinusNine", -9, 3},
                      ColumnCase{"Ten", 10, 2}, ColumnCase{"MinusTen", -10, 2}, ColumnCase{"NinetyNine", 99, 2},
                      ColumnCase{"MinusNinetyNine", -99, 2}, ColumnCase{"Hundred", 100, 1},
                      ColumnCase{"MinusHundred", -100, 1}, ColumnCase{"Thousand", 1000, 1},
                      ColumnCase{"MinusThousand", -1000, 1}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST(WeekTable, EachWeekFillsOneRowWithDigitsEndingEveryTenColumns) {
  SidraneState state = studied("man", 50, "70.0");
  ombrelle::ScriptedRandom random{0, kTopDraw, 0.5, 0.05, 0.95, 0.3, 0.7};
  const WeekRun week1 = proteinWeek(state, 150, random);
  state.week = 2;
  ombrelle::ScriptedRandom even = draws(0.5);
  const WeekRun week2 = proteinWeek(state, 0, even);

  ombrelle::TextLines table(ombrelle::PastColumn::NextLine);
  table.print({"daily N balance (mmol N /day)"});
  table.endLine();
  ombrelle::printInto(table, {week1.tableRow, week2.tableRow});
  const std::vector<std::string> lines = table.finish();
  ASSERT_EQ(lines.size(), 4u);
  // Week 2 begins at the requirement week 1 left (70 kg x 0.6): -480 before its Int.
  EXPECT_EQ(lines[2], " -10         9         0        -9         9        -4         4 ");
  EXPECT_EQ(lines[3], "-481      -479      -477      -475      -473      -471      -469 ");
}

TEST(WeekColumn, WeekNumbersAndIntakesEndInTheirColumns) {
  const auto line = [](int week, double intake) {
    // Week 10 starts one column earlier than weeks 1 to 9, so all week numbers end in the same
    // column.
    std::vector<ombrelle::PrintItem> items{ombrelle::tab(week < kLastWeek ? 5 : 4), week};
    const WeekChoice choice = proteinChoice(intake);
    items.insert(items.end(), choice.column.begin(), choice.column.end());
    return items;
  };
  const std::vector<std::string> lines =
      printed({line(1, 5), line(9, 42), line(10, 150)}, ombrelle::LineEnd::End);
  EXPECT_EQ(lines[0], "     1     5 g");
  EXPECT_EQ(lines[1], "     9    42 g");
  EXPECT_EQ(lines[2], "    10   150 g");
}

TEST(WeekColumn, RunWeekStartsTheLineWithTheWeekNumber) {
  SidraneState state = studied("man", 50, "70.0");
  state.week = 10;
  state.aacode = "Lys";
  ombrelle::ScriptedRandom random = draws(0.5);
  state.intake = essentialsIntake(1, state.requirement);
  const std::optional<WeekRun> run = runWeek(state, essentialsChoice("Lys"), random);
  ASSERT_TRUE(run);
  EXPECT_EQ(printed({run->weekColumn.items}, ombrelle::LineEnd::End)[0], "    10   Lys");
  // Row 10 of the state keeps the choice text in cell 1 and the seven day balances in cells 2 to
  // 8.
  EXPECT_EQ(state.balances[10][1].text(), "Lys");
  EXPECT_EQ(state.balances[10][2].number(), run->balances[0]);
  EXPECT_EQ(state.balances[10][8].number(), run->balances[6]);
}

TEST(WeekFlow, AnotherWeekAfterWeeks1To9OnlyAndNoEleventhWeek) {
  EXPECT_TRUE(offersAnotherWeek(9));
  EXPECT_FALSE(offersAnotherWeek(10));
  SidraneState state = studied("man", 50, "70.0");
  state.week = 11;
  ombrelle::ScriptedRandom random;
  // A week past the last, or a state whose maxbalance is 0, is refused before any draw is taken.
  EXPECT_FALSE(runWeek(state, proteinChoice(0), random));
  state.week = 1;
  state.maxbalance = 0;
  EXPECT_FALSE(runWeek(state, proteinChoice(0), random));
  EXPECT_EQ(random.draws(), 0);
}

TEST(StartOfExperiment, RestoresThePersonAndClearsTheWeeks) {
  SidraneState state = studied("man", 50, "70.0");
  ombrelle::ScriptedRandom random = draws(0.5);
  proteinWeek(state, 0, random);
  state.week = 4;
  startExperiment(state);
  EXPECT_EQ(state.person.weight.printed(), "70.0");
  EXPECT_EQ(state.requirement, state.startrequirement);
  EXPECT_EQ(state.deficit, 0);
  EXPECT_EQ(state.week, 1);
  for (int k = 1; k <= kLastWeek; ++k) EXPECT_EQ(state.balances[1][k].printed(), " 0 ");
}

TEST(Chart, BarsRiseForGainFallForLossAndLieFlatAtZero) {
  using Kind = ombrelle::Stroke::Kind;
  // Bars stand on the axis at y 2868 twips, and a zero bar is a black box with no height.
  const ombrelle::DrawingPlan zero = dayBar(1, 1, 0, 633);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].kind, Kind::FilledBox);
  EXPECT_EQ(zero[0].colour, kBlack);
  EXPECT_EQ(zero[0].y1, 2868);
  EXPECT_EQ(zero[0].y2, 2868);
  for (double balance : {0.0, 5.0, -5.0}) {
    // Filled first, then outlined in black over the same box.
    const ombrelle::DrawingPlan bar = dayBar(3, 4, balance, 633);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[1], ombrelle::box(bar[0].x1, bar[0].y1, bar[0].x2, bar[0].y2, kBlack)) << balance;
  }
  EXPECT_EQ(dayBar(1, 1, 5, 633)[0].colour, kPositiveBar);
  EXPECT_LT(dayBar(1, 1, 5, 633)[0].y2, 2868);
  EXPECT_EQ(dayBar(1, 1, -5, 633)[0].colour, kNegativeBar);
  EXPECT_GT(dayBar(1, 1, -5, 633)[0].y2, 2868);
  // A balance of 1.1 × maxbalance reaches y 8, near the top of the chart.
  EXPECT_NEAR(dayBar(1, 1, 1.1 * 633, 633)[0].y2, 8, 1e-9);
  const ombrelle::DrawingPlan last = dayBar(10, 7, 0, 633);
  // Bars are 160 twips wide, seven to a week of 1120, so week 10 day 7 begins at 100 + 9 × 1120 +
  // 6 × 160 = 11140.
  EXPECT_EQ(last[0].x1, 11140);
  EXPECT_EQ(last[0].x2, 11300);
  EXPECT_EQ(dayBar(2, 1, 0, 633)[0].x1, 1220);
}

TEST(Chart, EmptyChartHasTheGrowthBandTheAxisAndElevenWeekLines) {
  using Kind = ombrelle::Stroke::Kind;
  // The band, the axis, then the week lines.
  const ombrelle::DrawingPlan adult = emptyChart(633, 0);
  // One band, one axis and eleven week lines, spaced from x 100 to 100 + 10 × 1120 = 11300.
  ASSERT_EQ(adult.size(), 13u);
  const ombrelle::Stroke& band = adult[0];
  EXPECT_EQ(band.kind, Kind::FilledBox);
  EXPECT_EQ(band.colour, kGrowthBand);
  EXPECT_EQ(band.y1, 2868);
  EXPECT_EQ(band.y2, 2864);  // a strip four twips high on the axis
  EXPECT_EQ(band.x1, 100);
  EXPECT_EQ(band.x2, 11300);
  EXPECT_EQ(adult[1], ombrelle::line(100, 2868, 11300, 2868, kBlack));
  for (std::size_t i = 2; i < adult.size(); ++i) {
    EXPECT_EQ(adult[i].kind, Kind::Line) << i;
    EXPECT_EQ(adult[i].colour, kBlack) << i;
  }
  const ombrelle::Stroke& firstWeekLine = adult[2];
  EXPECT_EQ(firstWeekLine.x1, 100);
  EXPECT_EQ(adult.back().x1, 11300);
  EXPECT_EQ(adult[3].x1 - firstWeekLine.x1, 1120);
  EXPECT_EQ(firstWeekLine.y1, 9);
  EXPECT_EQ(firstWeekLine.y2, 5700);

  SidraneState girl = studied("girl", 10, "30.0");
  const ombrelle::DrawingPlan withBand = emptyChart(girl.maxbalance, girl.growthbalance);
  // Four twips above the top of a bar of exactly the growth balance.
  EXPECT_NEAR(withBand[0].y2, dayBar(1, 1, girl.growthbalance, girl.maxbalance)[0].y2 - 4, 1e-9);
}

}  // namespace
