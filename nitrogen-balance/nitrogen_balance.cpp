/*
 * Simulates nitrogen balance week by week and lays out its table text and chart. The forms turn
 * their inputs into an intake and a WeekChoice, then runWeek plays seven days. Each day, intake
 * minus requirement changes the weight, the weight sets the new requirement, and the difference
 * becomes a capped nitrogen balance. The adult or growth rules then apply with a running deficit,
 * and a random offset is added. The state shares weight, requirement, deficit and the balances
 * table across days, so startExperiment must reset them before week 1.
 */
#include "nitrogen_balance.h"

#include <cmath>

#include "parse.h"
#include "protein.h"

namespace sidrane::balance {

using ombrelle::tab;
using ombrelle::Value;

namespace {

// Grams of body tissue per gram of protein gained or lost: the ratio is rounded to a double
// once and then multiplied, never folded into the division by 1000.
constexpr double kTissuePerProtein = 100.0 / 15;

// One step above 0.6: the factor by which the requirement follows the weight after day 1.
constexpr double kLaterRequirementPerKg = 0.6000000000000001;

// The chart: the first week's first bar starts at x 100, a day is 160 twips wide, a week 1120.
constexpr double kChartLeft = 100;
constexpr double kDayWidth = 160;
// 160 twips a day, so a week is 1120 twips wide.
constexpr double kWeekWidth = kDayWidth * kDaysPerWeek;
constexpr double kChartRight = 11300;
constexpr double kScaleHeight = 2860;
// The growth band stands on a base four twips above the axis, so an adult's band is a thin strip.
constexpr double kBandBase = 2864;
constexpr double kWeekLineTop = 9;
constexpr double kWeekLineBottom = 5700;

}  // namespace

// The table's column 1 holds the week's choice and the following columns hold its daily balances,
// so every cell is cleared.
void startExperiment(SidraneState& state) {
  state.person.weight = state.startweight;
  state.requirement = state.startrequirement;
  for (int w = 1; w <= kLastWeek; ++w) {
    for (int k = 1; k <= kLastWeek; ++k) state.balances[w][k] = 0;
  }
  state.deficit = 0;
  state.week = 1;
}

// For example, digits 1, 2 and 5 give 125 g.
double proteinIntake(int hundreds, int tens, int units) { return 100 * hundreds + 10 * tens + units; }

double essentialsIntake(int essentialflag, double requirement) {
  if (essentialflag == 1) return 0;
  return ombrelle::intPart(2 * requirement);
}

double aminoAcidAmount(int units, int tenths) { return units + 0.1 * tenths; }

double aminoAcidIntake(double amount, int aarequirement, double requirement) {
  if (aarequirement == 0) return requirement;
  // For example, a requirement of 40 g and 44 mg/g make need 1.76 g. An amount of 0.88 g then
  // gives 40 × 0.5 = 20 g, half the requirement.
  const double need = requirement * (aarequirement / 1000.0);
  return requirement * (amount / need);
}

WeekChoice proteinChoice(double intake) {
  // Smaller intakes start further right (column 11 below 10, 10 below 100, otherwise 9), so the
  // digits end in the same column.
  const int column = intake < 10 ? 11 : intake < 100 ? 10 : 9;
  return {Value(intake), {tab(column), intake, "g"}, Value(intake).joined() + "g"};
}

WeekChoice essentialsChoice(const std::string& aacode) {
  return {Value(aacode), {tab(10), aacode}, " - " + aacode};
}

WeekChoice aminoAcidChoice(double amount) {
  return {Value(amount), {tab(11), amount}, Value(amount).joined() + "g"};
}

double limitedBalance(double balance, int maxbalance) {
  // Only a balance above the cap is replaced, and then by 80% of it: a maxbalance of 50 turns 60
  // into 40, while 50 itself is kept.
  if (balance > maxbalance) return ombrelle::intPart(maxbalance * 0.8);
  return balance;
}

// The rules run in order A to D, each on the balance left by the one before. For an adult with
// previousDeficit -20 and deficit -15, a balance of 5 is scaled by D to 5 × -15 / -20 = 3.75. For
// someone growing and out of deficit, C caps the balance at growthbalance.
double applyRules(double balance, double deficit, double previousDeficit, double growthbalance) {
  const bool adult = growthbalance == 0;
  const bool growing = growthbalance > 0;
  if (adult && deficit >= 0) balance = 0;                                                           // A
  if (growing && balance > growthbalance && deficit < 0) balance = balance * deficit / previousDeficit;  // B
  if (growing && balance >= growthbalance && deficit >= 0) balance = growthbalance;                 // C
  if (adult && balance > 0 && deficit < 0) balance = balance * deficit / previousDeficit;           // D
  return balance;
}

int offsetFrom(float r) {
  // The draw is single precision, and so is the arithmetic on it.
  const float shifted = r * 20.0f - 10.0f;
  return static_cast<int>(std::floor(shifted));
}

double chartY(double balance, int maxbalance, double base) {
  // A balance of 1.1 × maxbalance rises the full 2860: a maxbalance of 50 makes the divisor 55.
  return base - kScaleHeight * balance / (maxbalance * 0.1 + maxbalance);
}

ombrelle::DrawingPlan dayBar(int week, int day, double balance, int maxbalance) {
  // For example, week 2, day 3 starts at 100 + 1120 + 320 = 1540.
  const double x = kChartLeft + kWeekWidth * (week - 1) + kDayWidth * (day - 1);
  // Negative bars take one colour, positive bars another, and a zero bar is black, so it still
  // shows as a line.
  const Rgb fill = balance < 0 ? kNegativeBar : balance > 0 ? kPositiveBar : kBlack;
  const double top = chartY(balance, maxbalance);
  return {ombrelle::filledBox(x, kAxisY, x + kDayWidth, top, fill),
          ombrelle::box(x, kAxisY, x + kDayWidth, top, kBlack)};
}

ombrelle::DrawingPlan emptyChart(int maxbalance, double growthbalance) {
  ombrelle::DrawingPlan chart;
  // With a growthbalance of 0, the top is kBandBase itself, which leaves the thin adult strip.
  chart.push_back(ombrelle::filledBox(kChartLeft, kAxisY, kChartRight, chartY(growthbalance, maxbalance, kBandBase),
                                      kGrowthBand));
  chart.push_back(ombrelle::line(kChartLeft, kAxisY, kChartRight, kAxisY, kBlack));
  // A line at every week boundary, from day 0 up to the last day, giving kLastWeek + 1 lines.
  for (int i = 0; i <= kLastWeek * kDaysPerWeek; i += kDaysPerWeek) {
    const double x = kChartLeft + kDayWidth * i;
    chart.push_back(ombrelle::line(x, kWeekLineTop, x, kWeekLineBottom, kBlack));
  }
  return chart;
}

int balanceColumn(double balance, int unitsColumn) {
  // Two-digit numbers start one column earlier and longer ones two, so the units stay aligned. -10
  // and 10 both shift by one.
  if (balance > -10 && balance < 10) return unitsColumn;
  if ((balance >= 10 && balance < 100) || (balance > -100 && balance <= -10)) return unitsColumn - 1;
  return unitsColumn - 2;
}

double simulateDay(SidraneState& state, ombrelle::Random& random) {
  const double difference = state.intake - state.requirement;
  // The weight changes by difference × 100/15 / 1000 kg: a difference of -15 g takes off 0.1 kg.
  state.person.weight = state.person.weight.number() + (difference * kTissuePerProtein) / 1000;
  // Protein beyond the requirement is not laid down as weight: the person never grows heavier
  // than at the start.
  if (state.person.weight.number() > state.startweight.number()) state.person.weight = state.startweight;
  // After the first day, the requirement is set from the new weight.
  state.requirement = state.person.weight.number() * kLaterRequirementPerKg;

  double balance = limitedBalance(protein::mmolNitrogen(difference), state.maxbalance);
  const double previousDeficit = state.deficit;
  // The deficit sums the balances but never rises above 0, so positive days only pay back an
  // earlier deficit.
  state.deficit = state.deficit + balance;
  if (state.deficit > 0) state.deficit = 0;
  balance = applyRules(balance, state.deficit, previousDeficit, state.growthbalance);
  // The offset is added before intPart, so the noise can carry a balance across zero.
  return ombrelle::intPart(balance + offsetFrom(random.uniformSingle()));
}

bool canRunWeek(const SidraneState& state) {
  return state.week >= 1 && state.week <= kLastWeek && state.maxbalance > 0;
}

std::optional<WeekRun> runWeek(SidraneState& state, const WeekChoice& choice, ombrelle::Random& random) {
  if (!canRunWeek(state)) return std::nullopt;
  const int week = state.week;
  WeekRun run;
  // The last week's number starts one column earlier than the others.
  run.weekColumn.items = {tab(week < kLastWeek ? 5 : 4), week};
  run.weekColumn.items.insert(run.weekColumn.items.end(), choice.column.begin(), choice.column.end());
  // Column 1 keeps the week's choice; day d goes to column d + 1.
  state.balances[week][1] = choice.stored;
  run.label = choice.label;

  int column = 1;
  for (int day = 1; day <= kDaysPerWeek; ++day) {
    const double balance = simulateDay(state, random);
    // Each day's units column is 3, 13, 23, ..., ten apart, and balanceColumn shifts wider numbers
    // left of it.
    run.tableRow.items.push_back(tab(balanceColumn(balance, column + 2)));
    run.tableRow.items.push_back(balance);
    const ombrelle::DrawingPlan bar = dayBar(week, day, balance, state.maxbalance);
    run.bars.insert(run.bars.end(), bar.begin(), bar.end());
    run.balances[day - 1] = balance;
    state.balances[week][day + 1] = balance;
    column += 10;
  }
  return run;
}

}  // namespace sidrane::balance
