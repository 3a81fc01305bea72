/*
 * Works out one row of the treadmill study from a daily BMR and one noise draw: the energy of 30
 * minutes at rest or at a speed, then the PAR against the basal half hour. From the RQ it then
 * derives the gas volumes, the carbohydrate and fat shares and the grams of fat. restRow and
 * treadmillRow each take a single draw and share fillFromEnergy, and the unit string picks the kJ
 * or kcal factors. The rows then feed boxTexts and answerLine for the quiz and headingLines and
 * speedLines for the results, all through parValue, so a missing PAR shows as "-".
 */
#include "treadmill.h"

#include "parse.h"

namespace quorvel::treadmill {

using ombrelle::BlockLines;
using ombrelle::intPart;
using ombrelle::PrintItem;
using ombrelle::tab;
using ombrelle::Value;

namespace {

// The daily BMR divided by 48 is the basal energy of one 30-minute row: 7200 / 48 = 150.
constexpr double kHalfHoursPerDay = 48;
// The carbohydrate share is scaled so that an RQ of 0.707 gives 0 % and an RQ of 1 gives 100 %.
constexpr double kFatRq = 0.707;

// The match is exact, blanks included, so any other string, the empty one too, gets the kcal
// factors.
bool inKilojoules(const std::string& energyUnit) { return energyUnit == " kJ "; }
double energyPerLitreO2(const std::string& unit) { return inKilojoules(unit) ? 20 : 4.838; }
double energyPerGramFat(const std::string& unit) { return inKilojoules(unit) ? 37 : 9; }

double roundDown(double x, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return intPart(x * scale) / scale;
}

// The shares of energy from carbohydrate and fat at an RQ, and the gas and fat figures that
// follow from the energy.
void fillFromEnergy(Row& row, double rq, const std::string& unit) {
  // CO2 is worked from the already cut oxygen figure: at 7200 kJ rest, 0.725 × 7.5 = 5.4375, kept
  // as 5.4.
  row.o2 = roundDown(row.energy / energyPerLitreO2(unit), 1);
  row.rq = rq;
  row.co2 = roundDown(rq * row.o2, 1);
  row.carb = roundDown(100 * ((rq - kFatRq) / (1 - kFatRq)), 2);
  // Fat is 100 minus the cut carbohydrate share, so the two add to 100: at rest 6.14 and 93.86.
  row.fat = 100 - row.carb;
  // Uses the fat share just set, so fillFromEnergy's order of steps matters: 150 × 0.9386 / 37 =
  // 3.805, kept as 3.8.
  row.fatGrams = roundDown((row.energy * (row.fat / 100)) / energyPerGramFat(unit), 2);
}

// A basal energy of 0 gives no PAR rather than a division by zero; otherwise the ratio is cut to
// two decimals, so 1574 / 150 gives 10.49.
std::optional<double> parOf(double energy, double q) {
  if (q == 0) return std::nullopt;
  return intPart(100 * (energy / q)) / 100;
}

}  // namespace

// Energy is the basal half hour plus up to 30 of noise from the single draw.
Row restRow(double bmr, const std::string& energyUnit, ombrelle::Random& random) {
  const double q = bmr / kHalfHoursPerDay;
  Row row;
  row.energy = intPart(q + 30 * random.uniform());
  row.par = parOf(row.energy, q);
  // Resting always costs a little more than the basal rate.
  if (row.par && *row.par <= 1) row.par = 1.01;
  fillFromEnergy(row, kRestRq, energyUnit);
  return row;
}

Row treadmillRow(double bmr, const Speed& speed, const std::string& energyUnit, ombrelle::Random& random) {
  const double q = bmr / kHalfHoursPerDay;
  Row row;
  // The base is the speed's PAR times the basal half hour, plus up to 75 of noise. The PAR is then
  // worked back against the basal half hour, so noise lifts it above the speed's figure.
  row.energy = intPart(75 * random.uniform() + (bmr * speed.par) / kHalfHoursPerDay);
  row.par = parOf(row.energy, q);
  fillFromEnergy(row, speed.rq, energyUnit);
  return row;
}

// Used by boxTexts, answerLine and the results lines alike, so every place shows "-" the same way.
Value parValue(const Row& row) { return row.par ? Value(*row.par) : Value("-"); }

// The order is fixed, because each QuizItem's box field indexes into this array.
std::array<BoxText, 8> boxTexts(const Row& row, const std::string& energyUnit) {
  return {{{row.o2, "   litres"},
           {row.energy, "  " + energyUnit},
           {parValue(row), "  x BMR"},
           {row.co2, "   litres"},
           {row.rq, std::nullopt},
           {row.carb, std::nullopt},
           {row.fat, std::nullopt},
           {row.fatGrams, std::nullopt}}};
}

// The typed text is passed on untouched; the correct value comes from the figure the item names,
// with the PAR through parValue.
std::vector<PrintItem> answerLine(const QuizItem& item, const std::string& typed, const Row& row) {
  Value correct;
  switch (item.figure) {
    case Figure::Energy: correct = row.energy; break;
    case Figure::Par: correct = parValue(row); break;
    case Figure::Rq: correct = row.rq; break;
    case Figure::Carb: correct = row.carb; break;
    case Figure::Fat: correct = row.fat; break;
    case Figure::FatGrams: correct = row.fatGrams; break;
  }
  return {item.label, typed, "; the correct value is ", correct};
}

// Built by plain concatenation of each value's joined text, with fixed spacing.
std::string titleCaption(const Value& who, const Value& age, const Value& weight, const Value& height,
                         const Value& bmr, const std::string& energyUnit) {
  return " Treadmill exercise for a " + who.joined() + " age " + age.joined() + " :  weight = " + weight.joined() +
         " kg :  height = " + height.joined() + " cm  :  BMR = " + bmr.joined() + energyUnit;
}

namespace {

// Places the eight figures at tab stops ten columns apart, shared by the rest line and every speed
// line.
std::vector<PrintItem> figureItems(const Row& row) {
  return {tab(10), row.o2,  tab(20), row.energy, tab(30), parValue(row), tab(40), row.co2,
          tab(50), row.rq,  tab(60), row.carb,   tab(70), row.fat,       tab(80), row.fatGrams};
}

}  // namespace

// print ends its line, so this yields 8 lines: a blank, the rule, two blanks, the title, a blank,
// the column heads and the rest row. The heads sit one column right of the figures.
std::vector<std::string> headingLines(const Person& p, const std::string& energyUnit, const Row& rest) {
  BlockLines b;
  b.endLine();
  b.print({std::string(75, '_')});
  b.endLine();
  b.endLine();
  b.print({"Treadmill exercise for a ", p.who, " age", p.age, ":  weight =", p.weight, " kg :  height =", p.height,
           "cm  :  BMR =", p.bmr, energyUnit});
  b.endLine();
  b.print({tab(11), "oxygen", tab(21), "energy", tab(31), "PAR", tab(41), "CO2", tab(51), "RQ", tab(61), "%carb",
           tab(71), "%fat", tab(81), "g fat"});
  std::vector<PrintItem> restLine{"at rest"};
  for (const PrintItem& item : figureItems(rest)) restLine.push_back(item);
  b.print(restLine);
  return b.finish();
}

// A single line: the speed, " kph", then the row's figures at the same tab stops as the heading.
std::vector<std::string> speedLines(int speed, const Row& row) {
  BlockLines b;
  std::vector<PrintItem> line{speed, " kph"};
  for (const PrintItem& item : figureItems(row)) line.push_back(item);
  b.print(line);
  return b.finish();
}

}  // namespace quorvel::treadmill
