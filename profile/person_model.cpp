/*
 * Holds the arithmetic behind the person form and the unit converter. Two age-banded tables give
 * the expected BMI range and the BMR coefficients. summarise ties them to a PersonProfile: it
 * rewrites the profile's weight and bmi, then builds the printed lines, so anything that reads bmi
 * depends on summarise having run first.
 */
#include "person_model.h"

#include <cmath>

#include "format.h"
#include "parse.h"

namespace profile {

using ombrelle::PrintItem;

// Each digit shifts the number so far one place left, so {0, 5} gives 5 and an empty list gives 0.
int composeDigits(std::initializer_list<int> digits) {
  int number = 0;
  for (int digit : digits) number = number * 10 + digit;
  return number;
}

std::string relabelByAge(const std::string& who, int age) {
  // Exactly 18 counts as adult, so a "boy" of 18 becomes "man".
  if (age < 18) {
    if (who == "man") return "boy";
    if (who == "woman") return "girl";
  } else {
    if (who == "girl") return "woman";
    if (who == "boy") return "man";
  }
  return who;
}

bool isMale(const std::string& who) { return who == "man" || who == "boy"; }

namespace {

struct BmiRow {
  int fromAge;  // the row holds from this age up to the next row's
  int lower;
  int upper;
};

// Rows must stay in ascending fromAge order, because the lookup keeps the last row whose age is
// reached: age 40 takes {35, 21, 26}.
constexpr BmiRow bmiRows[] = {
    {4, 15, 16},  {7, 15, 17},  {8, 15, 18},  {9, 15, 19},  {10, 15, 20}, {11, 15, 21},
    {12, 16, 22}, {13, 16, 23}, {14, 17, 23}, {15, 18, 24}, {16, 18, 25}, {17, 19, 25},
    {18, 20, 25}, {35, 21, 26}, {45, 22, 27}, {55, 23, 28}, {65, 24, 29},
};

struct BmrRow {
  int fromAge;  // the band holds from this age up to the next band's
  double maleWeight, maleHeight, maleConstant;
  double femaleWeight, femaleHeight, femaleConstant;
};

// MJ per day = weight term + height term (H in metres) + constant. From 60 the rates depend on
// the weight alone.
constexpr BmrRow bmrRows[] = {
    {0, 0.007, 6.349, -2.584, 0.068, 4.281, -1.73},
    {3, 0.082, 0.545, 1.736, 0.071, 0.677, 1.5453},
    {10, 0.068, 0.574, 2.157, 0.035, 1.948, 0.837},
    {18, 0.063, -0.042, 2.953, 0.057, 1.184, 0.411},
    {30, 0.048, -0.011, 3.67, 0.034, 0.006, 3.53},
    {60, 0.0565, 0.0, 2.04, 0.0439, 0.0, 2.49},
};

}  // namespace

std::optional<BmiRange> expectedBmiRange(int age) {
  std::optional<BmiRange> range;
  for (const BmiRow& row : bmiRows) {
    // There is no break, so later rows overwrite earlier ones. Below 4 no row matches and the
    // range stays empty.
    if (age >= row.fromAge) range = BmiRange{row.lower, row.upper};
  }
  return range;
}

std::optional<double> bodyMassIndex(double weightKg, double heightCm) {
  // The negated comparison also gives no BMI for a NaN height, not only for 0 or below.
  if (!(heightCm > 0)) return std::nullopt;
  const double metres = heightCm / 100;
  return weightKg / (metres * metres);
}

PrintedLine ageLine(const PersonProfile& person) {
  return {"You are studying a ", person.who, ", ", person.age, " years old"};
}

PrintedLine heightLine(const PersonProfile& person) {
  PrintedLine line = ageLine(person);
  line.insert(line.end(), {", ht =", person.height, " cm tall."});
  return line;
}

void formatWeight(PersonProfile& person) {
  person.weight = ombrelle::formatNumber(person.weight.number(), "###.0");
}

std::vector<PrintedLine> summarise(PersonProfile& person) {
  const std::optional<BmiRange> range = expectedBmiRange(person.age);
  // Formatting comes first, so the BMI is worked out from the weight rounded to one decimal, not
  // from the raw number.
  formatWeight(person);
  std::vector<PrintedLine> lines;
  // This leading empty line makes the person line the second line of the box.
  lines.push_back({});
  PrintedLine first = ageLine(person);
  first.insert(first.end(), {", ht =", person.height, " cm tall, wt =", person.weight, " kg."});
  lines.push_back(first);

  // Example: 70 kg and 172 cm give 70 / 2.9584 = 23.66, kept as "23.7".
  const std::optional<double> bmi = bodyMassIndex(person.weight.number(), person.height);
  if (bmi) {
    person.bmi = ombrelle::formatNumber(*bmi, "#0.0");
    lines.push_back({person.possessive, " BMI (body mass index) = ", person.bmi});
  } else {
    // A height of 0 (only the converter can write one) has no BMI; nothing is divided by it.
    person.bmi = ombrelle::Value();
    lines.push_back({person.possessive, " BMI (body mass index) cannot be worked out without a height"});
  }
  lines.push_back({});
  if (!range) {
    lines.push_back({"For a ", person.who, " of this age, there is no expected range of BMI"});
    return lines;
  }
  lines.push_back({"For a ", person.who, " this age and height, we would expect BMI to be between ", range->lower,
                   "-", range->upper});
  if (bmi) {
    const double metres = person.height / 100;
    const double squared = metres * metres;
    // Example at age 50 (range 22-27) and 172 cm: 22 × 2.9584 = 65.08 gives 65, and 27 × 2.9584 =
    // 79.88 gives 79, with the fraction dropped.
    const double lowerWeight = ombrelle::intPart(range->lower * squared);
    const double upperWeight = ombrelle::intPart(range->upper * squared);
    lines.push_back({"Therefore, we would expect ", person.possessive, " weight to be between", lowerWeight, " - ",
                     upperWeight, "kg"});
  }
  return lines;
}

double bmrMegajoules(const std::string& who, int age, double weightKg, double heightCm) {
  // Starting from the first band gives every age coefficients, and later bands overwrite as in the
  // BMI lookup. Example: a man of 50, 70 kg and 172 cm takes the band from 30: 3.36 − 0.019 + 3.67
  // ≈ 7.01 MJ.
  const BmrRow* band = &bmrRows[0];
  for (const BmrRow& row : bmrRows) {
    if (age >= row.fromAge) band = &row;
  }
  const double h = heightCm / 100;
  // Weight term first, then the height term, then the constant, as the equations are written.
  if (isMale(who)) return band->maleWeight * weightKg + band->maleHeight * h + band->maleConstant;
  return band->femaleWeight * weightKg + band->femaleHeight * h + band->femaleConstant;
}

double bmrInUnit(double megajoules, const std::string& energyunit) {
  double perDay = megajoules * 1000;  // kJ
  // Only the exact string " kcal ", spaces included, converts; any other unit stays in kJ.
  // Example: 7.01108 MJ is 7011 kJ, or 7011.08 / 4.186 ≈ 1674.9, kept as 1674 kcal.
  if (energyunit == " kcal ") perDay = perDay / 4.186;
  return ombrelle::intPart(perDay);
}

int centimetresFromFeetInches(int feet, int inches) {
  // 5 ft 8 in is 68 in, which is 172.72 cm, kept as 172.
  return static_cast<int>(ombrelle::intPart(2.54 * (inches + 12 * feet)));
}

int kilogramsFromStonesPounds(int stones, int pounds) {
  // 10 st 3 lb is 143 lb, and 143 / 2.2 gives 65 kg.
  return static_cast<int>(ombrelle::intPart((pounds + 14 * stones) / 2.2));
}

// 499 lb is 226.8 kg, kept as 226.
int kilogramsFromPounds(int pounds) { return static_cast<int>(ombrelle::intPart(pounds / 2.2)); }

}  // namespace profile
