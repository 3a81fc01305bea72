#pragma once
// The daily nitrogen balance model behind the three studies. One week of an experiment is seven
// simulated days: the day's protein intake against the current requirement changes the body
// weight and gives a nitrogen balance, which is limited, kept in the running deficit, adjusted
// for an adult in balance or a child who is growing, and read with a random whole-number offset.
// The week's results come back as data: the line of the week column, the row of the daily
// balance table, the bars of the chart and the caption under them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing_plan.h"
#include "print_line.h"
#include "random.h"
#include "sidrane_state.h"
#include "value.h"

namespace sidrane::balance {

// ---- the experiment ---------------------------------------------------------------------------

// The start of an experiment: weight and requirement back to their starting values, the balances
// of weeks 1..10 cleared to 0, no deficit, week 1.
void startExperiment(SidraneState& state);

// ---- the week's intake, by study ----------------------------------------------------------------

// protreq: the digits picked, 0 to 299 g protein per day.
double proteinIntake(int hundreds, int tens, int units);
// essentials: nothing when an essential amino acid is left out, else twice the requirement.
double essentialsIntake(int essentialflag, double requirement);
// eaarqt: the amount of the varied amino acid, g per day.
double aminoAcidAmount(int units, int tenths);
// eaarqt: the protein the amount supports; the whole requirement for an amino acid the body makes.
double aminoAcidIntake(double amount, int aarequirement, double requirement);

// What the week shows of its choice: the value kept in the balances table, the items after the
// week number in the week column, and the caption under the week's bars.
struct WeekChoice {
  ombrelle::Value stored;
  std::vector<ombrelle::PrintItem> column;
  std::string label;
};
WeekChoice proteinChoice(double intake);
WeekChoice essentialsChoice(const std::string& aacode);
WeekChoice aminoAcidChoice(double amount);

// ---- one day ------------------------------------------------------------------------------------

// A day's balance above the person's largest balance is cut to four fifths of that largest one.
double limitedBalance(double balance, int maxbalance);

// The four rules, in order: an adult whose deficit is repaid is in zero balance (A); a positive
// balance that repays part of a deficit keeps only that part (B for a child above its growth
// balance, D for an adult); a child without a deficit retains its growth balance (C).
double applyRules(double balance, double deficit, double previousDeficit, double growthbalance);

// The whole-number offset of a reading, -10 to 9, from a single-precision draw.
int offsetFrom(float r);

// One simulated day of the week `state.week` at `state.intake`: changes weight, requirement and
// deficit, draws once, and returns the day's balance as read (a whole number, mmol N per day).
double simulateDay(SidraneState& state, ombrelle::Random& random);

// ---- the chart, in twips of the chart box -------------------------------------------------------

using ombrelle::Rgb;
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kNegativeBar{255, 0, 0};
inline constexpr Rgb kPositiveBar{100, 100, 255};
inline constexpr Rgb kGrowthBand{200, 200, 200};

inline constexpr double kAxisY = 2868;

// The height of the chart's scale: a balance of 1.1 x maxbalance reaches the top.
double chartY(double balance, int maxbalance, double base = kAxisY);
// A day's bar: a box filled in its colour, then outlined in black (two strokes, in that order).
ombrelle::DrawingPlan dayBar(int week, int day, double balance, int maxbalance);

// The chart before any week: the shaded growth band (filled in its colour), the zero axis and the
// eleven week lines (in black), in that order.
ombrelle::DrawingPlan emptyChart(int maxbalance, double growthbalance);

// ---- the week -----------------------------------------------------------------------------------

struct WeekRun {
  ombrelle::Statement weekColumn;  // one line of the week column, ended
  // The week's row of the table. No line is ended there: the next week's first tab, already
  // passed, starts the next row.
  ombrelle::Statement tableRow{{}, ombrelle::LineEnd::Continue};
  ombrelle::DrawingPlan bars;  // the seven days' bars in day order
  std::array<double, kDaysPerWeek> balances;
  std::string label;
};

// The column at which a day's balance starts so that values of up to three digits end in the
// same column, unitsColumn: one nearer the left for two digits, two for three or more.
int balanceColumn(double balance, int unitsColumn);

// Whether a week can be run: weeks 1..10 of a person with a positive largest balance.
bool canRunWeek(const SidraneState& state);

// Runs the week `state.week` on the intake already in `state.intake`: seven days, one draw each,
// in day order. Keeps the week's choice and balances in `state.balances` and carries weight,
// requirement and deficit on. Nothing when the week cannot be run.
std::optional<WeekRun> runWeek(SidraneState& state, const WeekChoice& choice, ombrelle::Random& random);

// After a week: "Another week" for weeks 1..9; the end of the experiment after week 10.
inline bool offersAnotherWeek(int week) { return week < kLastWeek; }

}  // namespace sidrane::balance
