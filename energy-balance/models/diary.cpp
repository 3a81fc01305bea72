/*
 * Works on a day held as seven category times. enterTime stores one category's entry and resets
 * rest to what is left of 1440 minutes, or refuses the entry. computeFigures turns each category's
 * minutes into energy at the BMR per minute times its PAR, and averages PAR over the day into PAL.
 * sliceDegrees and pieArcs turn the same minutes into whole-degree slices drawn as rings of arcs,
 * and blockLines lays the figures out as text lines, using energyTab to right-align the energies.
 * Entries must come before the figures, since only enterTime fills in rest.
 */
#include "diary.h"

#include "format.h"
#include "parse.h"
#include "print_line.h"

namespace quorvel::diary {

using ombrelle::BlockLines;
using ombrelle::formatNumber;
using ombrelle::PrintItem;
using ombrelle::tab;
using ombrelle::Value;

std::string timeLabel(const ActivityTime& time) {
  // An unset category shows no digits, so a row never entered reads differently from one entered
  // as 0 h 0 min.
  if (!time.set) return " h :  min";
  return std::to_string(time.hours) + " h : " + std::to_string(time.minutes) + " min";
}

DiaryFigures computeFigures(const ActivityTimes& times, double bmr) {
  DiaryFigures f;
  const double bmrPerMinute = bmr / kMinutesPerDay;
  double parMinutes = 0;
  for (int k = 0; k < kCategoryCount; ++k) {
    const int minutes = times[k].dayMinutes();
    // Example: 480 minutes of light work at a BMR of 1674 give 1.65 x (1674 / 1440 x 480) = 1.65 x
    // 558 = 920.7, shown as 921.
    f.energies[k] = kCategories[k].par * (bmrPerMinute * minutes);
    f.energyTexts[k] = formatNumber(f.energies[k], "##,##0");
    f.total += f.energies[k];
    parMinutes += kCategories[k].par * minutes;
  }
  f.totalText = formatNumber(f.total, "####,##0");
  // PAL is built from PAR-minutes rather than from total / bmr, so a BMR of 0 still gives the
  // day's mean PAR.
  f.pal = parMinutes / kMinutesPerDay;
  f.palText = formatNumber(f.pal, "##.#0");
  return f;
}

EntryOutcome enterTime(ActivityTimes& times, int category, int hours, int minutes) {
  // Rest (category 1) is never entered directly; it and any number outside 2..7 get the same
  // outcome as an over-long entry and store nothing.
  if (category < 2 || category > kCategoryCount) return EntryOutcome::LongerThanADay;
  const int entry = minutes + 60 * hours;
  if (entry > kMinutesPerDay) return EntryOutcome::LongerThanADay;

  ActivityTime& slot = times[category - 1];
  const ActivityTime before = slot;
  slot = {true, hours, minutes};
  int others = 0;
  // The sum starts at 1 to leave rest out, since rest is recomputed from it; the new entry is
  // already counted.
  for (int k = 1; k < kCategoryCount; ++k) others += times[k].dayMinutes();
  if (others > kMinutesPerDay) {
    // A refused day must not stay in the diary: it would be saved and would count in the next PAL.
    slot = before;
    return EntryOutcome::DayOverfull;
  }
  const int rest = kMinutesPerDay - others;
  // Example: an entry of 525 minutes leaves 915, which is 15 hours and 915 - 900 = 15 minutes.
  const int restHours = static_cast<int>(ombrelle::intPart(rest / 60.0));
  times[0] = {true, restHours, rest - 60 * restHours};
  return EntryOutcome::Accepted;
}

std::array<int, kCategoryCount> sliceDegrees(const ActivityTimes& times) {
  std::array<int, kCategoryCount> d{};
  for (int k = 0; k < kCategoryCount; ++k) {
    // Divide first, then multiply: 460 minutes come out just under 115 degrees and stay 114.
    const double fraction = static_cast<double>(times[k].dayMinutes()) / kMinutesPerDay;
    // The angle is truncated: 5 minutes give 1.25 degrees and so a 1-degree slice.
    d[k] = static_cast<int>(ombrelle::intPart(fraction * 360));
  }
  return d;
}

std::vector<PieArc> pieArcs(const ActivityTimes& times) {
  const std::array<int, kCategoryCount> d = sliceDegrees(times);
  std::array<double, kCategoryCount + 1> s{};
  // s[k] is the angle where slice k starts; a full day ends at 360 x kChartPi / 180.
  for (int k = 0; k < kCategoryCount; ++k) s[k + 1] = s[k] + d[k] * (kChartPi / 180);

  std::vector<PieArc> arcs;
  auto slice = [&](double radius, int k, int colourOf) {
    // No radius line is drawn at angle 0, so the first slice has no line at 3 o'clock.
    arcs.push_back({radius, s[k], s[k + 1], colourOf, s[k] != 0, s[k + 1] != 0});
  };
  // There are 120 rings of fill, one per radius, and each ring goes through the slices in category
  // order with colour k + 1.
  for (int r = 1; r <= 596; r += 5)
    for (int k = 0; k < kCategoryCount; ++k)
      if (d[k] > 0) slice(r, k, k + 1);
  // After the fill, each slice gets its outline in colour 0 at radius 600.
  for (int k = 0; k < kCategoryCount; ++k)
    if (d[k] > 0) slice(kChartRadius, k, 0);
  return arcs;
}

int energyTab(const std::string& energyText) {
  const double v = ombrelle::numberShownBy(energyText);
  if (v < 0) return 0;
  // A text with fewer digits starts further right, so texts up to 99,999 end in column 68; the
  // comma at 1,000 takes a column, so that start moves two.
  if (v < 10) return 68;
  if (v < 100) return 67;
  if (v < 1000) return 66;
  if (v < 10000) return 64;
  return 63;
}

std::string headerCaption(const Value& who, const Value& age, const Value& weight, const Value& height,
                          const Value& bmr, const std::string& energyUnit) {
  return " Activity diary for a " + who.joined() + " age " + age.joined() + " :  weight = " + weight.joined() +
         " kg :  height = " + height.joined() + " cm  :  BMR = " + bmr.joined() + energyUnit;
}

namespace {

// A tab only when the column is known: a negative energy is written where the line stands.
void addEnergy(std::vector<PrintItem>& items, const std::string& text, const std::string& unit) {
  // A column of 0 means no tab item is added at all.
  if (const int column = energyTab(text)) items.push_back(tab(column));
  items.emplace_back(text);
  items.emplace_back(unit);
}

std::string underscores(int n) { return std::string(static_cast<size_t>(n), '_'); }

}  // namespace

std::vector<std::string> blockLines(const BlockInput& in) {
  BlockLines b;
  b.endLine();
  b.print({underscores(75)});
  b.endLine();
  b.print({"Activity diary for a ", in.who, " age ", in.age, " : weight = ", in.weight, " kg: height = ", in.height,
           " cm"});
  b.print({"Body Mass Index (BMI) = ", in.bmi, " : Basal Metabolic Rate (BMR) = ", in.bmr, in.energyUnit});
  b.endLine();
  for (int k = 0; k < kCategoryCount; ++k) {
    const ActivityTime& t = in.times[k];
    std::vector<PrintItem> items{kCategories[k].blockName};
    // A number prints with a space on each side, so a two-digit hour starts one column earlier to
    // keep its last digit in column 36; an unset time takes the one-digit tab and prints no
    // number.
    items.push_back(tab(t.set && t.hours >= 10 ? 34 : 35));
    if (t.set) items.emplace_back(t.hours);
    items.emplace_back("h :");
    // Minutes follow the same rule, with their last digit in column 43.
    items.push_back(tab(t.set && t.minutes >= 10 ? 41 : 42));
    if (t.set) items.emplace_back(t.minutes);
    items.emplace_back(kCategories[k].parText);
    addEnergy(items, in.energyTexts[k], in.energyUnit);
    b.print(items);
  }
  b.endLine();
  std::vector<PrintItem> total{tab(20), "Total daily energy expenditure"};
  addEnergy(total, in.totalText, in.energyUnit);
  b.print(total);
  // The PAL text starts in column 63 for kJ and in column 64 for kcal.
  b.print({tab(20), "Physical Activity Level (PAL)", tab(in.energyUnit == " kJ " ? 63 : 64), in.palText, " x BMR"});
  b.endLine();
  b.print({underscores(75)});
  return b.finish();
}

}  // namespace quorvel::diary
