/*
 * Experiment carries one food intake study from week 0 to week 9. The constructor fixes the
 * requirement both in MJ, from the BMR function at the start weight, and in the run's unit as PAL
 * x BMR, and writes the week-0 row. Each runWeek call simulates seven days, writes that week's
 * table row and returns the texts and graph segment for the form. The free functions place the
 * grid, the on-form table rows, the captions and the printed block, choosing tab columns by the
 * size of each number.
 */
#include "food_intake.h"

#include "format.h"
#include "parse.h"

namespace quorvel::food {

using ombrelle::BlockLines;
using ombrelle::formatNumber;
using ombrelle::intPart;
using ombrelle::numberShownBy;
using ombrelle::PrintItem;
using ombrelle::tab;
using ombrelle::Value;

namespace {

// Each day the weight moves by 0.033 kg per MJ of intake over expenditure, so a day 1 MJ short
// loses 0.033 kg.
constexpr double kKgPerMj = 0.033;
constexpr int kDaysPerWeek = 7;

int percentOf(double feedFraction) { return static_cast<int>(intPart(100 * feedFraction)); }

std::string intakeText(int energyRequirement, double feedFraction) {
  // The intake is cut to a whole number before formatting: a requirement of 2260 at 0.9 gives
  // 2034.
  return formatNumber(intPart(energyRequirement * feedFraction), "###,##0");
}

// Intakes of 100,000 and more stay in the 10,000 column rather than vanish from the table.
int intakeColumn(double intake, bool weekZero) {
  // Each extra digit moves the start one column left so the numbers end together; the comma of
  // 1,000 costs a second column.
  if (intake < 10) return weekZero ? 9 : 10;
  if (intake < 100) return weekZero ? 8 : 9;
  if (intake < 1000) return weekZero ? 7 : 8;
  if (intake < 10000) return 6;
  return 5;
}

int weightColumn(double weight) {
  if (weight < 10) return 19;
  if (weight < 100) return 18;
  return 17;
}

}  // namespace

Experiment::Experiment(double startWeight, double pal, double bmr, BmrOfWeight bmrOfWeight)
    : startWeight_(startWeight), pal_(pal), bmrOfWeight_(std::move(bmrOfWeight)) {
  // runWeek's daily intake is this fixed start requirement times the fraction, while expenditure
  // follows the changing weight.
  requirementMj_ = bmrOfWeight_(startWeight_) * pal_;
  currentWeight_ = startWeight_;
  // This figure is truncated and in the run's unit; it feeds the intake texts, while the weight
  // simulation uses only the MJ figure.
  energyRequirement_ = static_cast<int>(intPart(pal_ * bmr));
  table_[0] = {Value(startIntakeText()), percentOf(1), currentWeight_};
}

std::string Experiment::startIntakeText() const { return intakeText(energyRequirement_, 1); }
std::string Experiment::startWeightText() const { return formatNumber(startWeight_, "##0.0"); }

std::optional<WeekResult> Experiment::runWeek(double feedFraction) {
  if (finished()) return std::nullopt;
  ++week_;
  WeekResult result{week_, intakeText(energyRequirement_, feedFraction), "", std::nullopt};

  const double intakeMj = requirementMj_ * feedFraction;
  double change = 0;
  // After the loop, change holds only the last day's change, which is what the graph uses.
  for (int day = 0; day < kDaysPerWeek; ++day) {
    const double expenditure = bmrOfWeight_(currentWeight_) * pal_;
    change = kKgPerMj * (intakeMj - expenditure);
    currentWeight_ += change;
  }

  // The line rises 400 twips for each per cent of the start weight that the week's last day
  // added; a start weight of 0 has no per cent, so that week draws nothing.
  const double x = 200 + 735.0 * (week_ + 1);
  if (startWeight_ != 0) {
    // Example: with a start weight of 70 kg and a last-day change of -0.07 kg, y = 3500 + 40000 x
    // 0.07 / 70 = 3540.
    const double y = graphY_ - 40000 * change / startWeight_;
    result.segment = Segment{graphX_, graphY_, x, y};
    graphX_ = x;
    graphY_ = y;
  }

  // The next week goes on from the weight as the table shows it.
  result.weightText = formatNumber(currentWeight_, "##0.0");
  // Example: 69.83 kg is shown and kept as 69.8.
  currentWeight_ = numberShownBy(result.weightText);
  table_[week_] = {Value(result.intakeText), percentOf(feedFraction), currentWeight_};
  return result;
}

std::vector<Segment> gridLines() {
  std::vector<Segment> lines;
  // The verticals are 735 apart from x 200 to 7550, matching the week steps in runWeek; the
  // horizontals are 560 apart from y 270 to 6990.
  for (int i = 0; i <= 10; ++i) lines.push_back({200.0 + 735 * i, 250, 200.0 + 735 * i, 7000});
  for (int i = 0; i <= 12; ++i) lines.push_back({200, 270.0 + 560 * i, 7520, 270.0 + 560 * i});
  return lines;
}

std::vector<PrintItem> tableHeading() { return {tab(1), "wk", tab(6), "intake", tab(18), "weight"}; }

std::vector<PrintItem> tableRow(int week, const std::string& intakeText, const std::string& energyUnit,
                                const std::string& weightText) {
  // The intake and weight texts are parsed back to numbers only to pick their columns.
  return {tab(2),
          week,
          tab(intakeColumn(numberShownBy(intakeText), week == 0)),
          intakeText,
          energyUnit,
          tab(weightColumn(numberShownBy(weightText))),
          weightText,
          " kg"};
}

std::string personCaption(const Value& who, const Value& age, const Value& weight) {
  return "Energy balance studies for a " + who.joined() + " age " + age.joined() + " weighing " + weight.joined() +
         " kg";
}

std::string requirementCaption(const Value& bmr, const std::string& energyUnit, const Value& pal,
                               int energyRequirement) {
  return "BMR = " + bmr.joined() + energyUnit + " : PAL " + pal.joined() + " x BMR : energy requirement = " +
         std::to_string(energyRequirement) + energyUnit;
}

namespace {

int blockIntakeColumn(double intake) {
  if (intake < 10) return 18;
  if (intake < 100) return 17;
  if (intake < 1000) return 16;
  if (intake < 10000) return 14;
  return 13;
}

int blockPercentColumn(int percent) {
  // A one-digit per cent starts one column right of a two-digit one, and three digits start one
  // further left.
  if (percent == 0) return 28;
  if (percent < 100) return 27;
  return 26;
}

int blockWeightColumn(double weight) {
  if (weight < 10) return 37;
  if (weight < 100) return 36;
  return 35;
}

}  // namespace

std::vector<std::string> blockLines(const BlockInput& in) {
  const std::string rule(75, '_');
  BlockLines b;
  b.print({rule});
  b.endLine();
  b.print({"Energy balance studies for a ", in.who, " age", in.age, "weighing ", in.weight, " kg"});
  b.print({"BMR = ", in.bmr, in.energyUnit, " : PAL = ", in.pal, " x BMR "});
  b.print({rule});
  b.print({tab(1), " week", tab(14), "intake", tab(36), "weight"});
  // All ten rows print even before week 9, and rows not yet run print as zeros.
  for (int w = 0; w <= kLastWeek; ++w) {
    const WeekRow& row = in.table[w];
    b.print({tab(4), w, tab(blockIntakeColumn(row.intake.number())), row.intake, in.energyUnit,
             tab(blockPercentColumn(row.percent)), row.percent, "%", tab(blockWeightColumn(row.weight)),
             formatNumber(row.weight, "###.0"), " kg"});
  }
  b.print({rule});
  return b.finish();
}

}  // namespace quorvel::food
