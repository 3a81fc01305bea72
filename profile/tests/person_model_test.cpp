/*
 * Tests the profile model's arithmetic and its printed summary: composing digits, relabelling by
 * age, the expected BMI range, the basal metabolic rate and the unit converters. The summary tests
 * pass what summarise returns through printed, which lays out the lines as a picture box would,
 * and they also check the text that summarise leaves in the profile's weight and BMI fields.
 * person starts each case from the default person and overrides only who, the possessive, age,
 * height and weight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "person_model.h"
#include "print_line.h"

using namespace profile;

namespace {

// The summary as a picture box shows it: every line from column 3.
std::vector<std::string> printed(const std::vector<PrintedLine>& lines) {
  // With PastColumn::NextLine, an item that reaches a column already passed is presumably moved to
  // the next line rather than overprinting the current one.
  ombrelle::TextLines out(ombrelle::PastColumn::NextLine);
  for (const PrintedLine& line : lines) {
    // An empty PrintedLine stands for a blank line, so it ends the line without the leading tab.
    if (line.empty()) {
      out.endLine();
      continue;
    }
    // tab(3) indents each line by two spaces, which is why every expected string below starts with
    // "  ".
    std::vector<ombrelle::PrintItem> items{ombrelle::tab(3)};
    items.insert(items.end(), line.begin(), line.end());
    out.print(items);
  }
  return out.finish();
}

PersonProfile person(const std::string& who, int age, double height, double weight) {
  PersonProfile p;
  p.setDefaultPerson();
  p.who = who;
  // Only "man" and "boy" take "his"; every other label, including "girl" and "woman", takes "her".
  p.possessive = (who == "man" || who == "boy") ? "his" : "her";
  p.age = age;
  p.height = height;
  p.weight = weight;
  return p;
}

}  // namespace

// The digits are read most significant first, so {1, 7, 2} gives 1·100 + 7·10 + 2 = 172, and
// leading zeros add nothing.
TEST(ProfileModel, DigitsComposeMostSignificantFirst) {
  EXPECT_EQ(composeDigits({1, 7, 2}), 172);
  EXPECT_EQ(composeDigits({0, 0}), 0);
  EXPECT_EQ(composeDigits({9, 9}), 99);
  EXPECT_EQ(composeDigits({2, 9, 9}), 299);
  EXPECT_EQ(composeDigits({5, 0}), 50);
}

// Age 18 is the boundary: below it the label is "boy" or "girl" whether the input was the adult or
// the child label, and from 18 on it is "man" or "woman".
TEST(ProfileModel, RelabelsAtEighteenForTheFourKinds) {
  struct Case {
    const char* who;
    int age;
    const char* expected;
  } cases[] = {
      {"man", 17, "boy"},     {"man", 18, "man"},     {"woman", 17, "girl"}, {"woman", 18, "woman"},
      {"boy", 17, "boy"},     {"boy", 18, "man"},     {"girl", 17, "girl"},  {"girl", 18, "woman"},
  };
  for (const Case& c : cases) EXPECT_EQ(relabelByAge(c.who, c.age), c.expected) << c.who << " " << c.age;
}

// Each pair of adjacent cases straddles a band edge, for example 34 and 35 or 64 and 65. Ages 0 to
// 3 have no range at all, and 99 stays in the last band.
TEST(ProfileModel, ExpectedBmiRangeByAge) {
  struct Case {
    int age;
    int lower, upper;
  } cases[] = {{4, 15, 16},  {6, 15, 16},  {7, 15, 17},  {11, 15, 21}, {12, 16, 22}, {17, 19, 25},
               {18, 20, 25}, {34, 20, 25}, {35, 21, 26}, {44, 21, 26}, {45, 22, 27}, {54, 22, 27},
               {55, 23, 28}, {64, 23, 28}, {65, 24, 29}, {99, 24, 29}};
  for (const Case& c : cases) {
    const auto range = expectedBmiRange(c.age);
    ASSERT_TRUE(range) << c.age;
    EXPECT_EQ(range->lower, c.lower) << c.age;
    EXPECT_EQ(range->upper, c.upper) << c.age;
  }
  for (int age : {0, 1, 3}) EXPECT_FALSE(expectedBmiRange(age)) << age;
}

// For the default person, 70 / 1.72² = 70 / 2.9584 ≈ 23.66, which prints as 23.7. The weight range
// is 22 × 2.9584 ≈ 65.08 and 27 × 2.9584 ≈ 79.88, and the expected lines show these as 65 and 79.
TEST(ProfileModel, SummaryOfTheDefaultPerson) {
  PersonProfile p;
  p.setDefaultPerson();
  const std::vector<std::string> expected{
      "",
      "  You are studying a man,  50  years old, ht = 172  cm tall, wt =70.0 kg.",
      "  his BMI (body mass index) = 23.7",
      "",
      "  For a man this age and height, we would expect BMI to be between  22 - 27 ",
      "  Therefore, we would expect his weight to be between 65  -  79 kg",
  };
  EXPECT_EQ(printed(summarise(p)), expected);
  EXPECT_TRUE(p.weight.isText());
  EXPECT_EQ(p.weight.text(), "70.0");
  EXPECT_EQ(p.bmi.text(), "23.7");
}

TEST(ProfileModel, SummaryRoundsTheWeightBeforeTheBmi) {
  PersonProfile p = person("woman", 30, 100, 68.76);
  summarise(p);
  EXPECT_EQ(p.weight.text(), "68.8");
  EXPECT_EQ(p.bmi.text(), "68.8");  // 68.8 / 1.0², not 68.76
}

// The stale BMI must be cleared. The weight-range line is dropped, leaving five lines rather than
// six, while the expected BMI range is still printed.
TEST(ProfileModel, HeightOfZeroGivesNoBmiAndNoWeightRange) {
  PersonProfile p = person("man", 50, 0, 70);
  p.bmi = "23.7";  // from an earlier person
  const std::vector<std::string> lines = printed(summarise(p));
  EXPECT_TRUE(p.bmi.isEmpty());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "  his BMI (body mass index) cannot be worked out without a height");
  EXPECT_EQ(lines[4], "  For a man this age and height, we would expect BMI to be between  22 - 27 ");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("nan"), std::string::npos);
    EXPECT_EQ(line.find("inf"), std::string::npos);
  }
}

TEST(ProfileModel, ToddlerHasNoExpectedRange) {
  // 12 / 0.87² = 12 / 0.7569 ≈ 15.85, which prints as 15.9. No range exists at age 2, so the range
  // line changes wording.
  PersonProfile p = person("girl", 2, 87, 12);
  const std::vector<std::string> lines = printed(summarise(p));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "  For a girl of this age, there is no expected range of BMI");
  EXPECT_EQ(p.bmi.text(), "15.9");
}

TEST(ProfileModel, WeightOfZeroFormatsAsPointZero) {
  PersonProfile p = person("man", 50, 172, 0);
  summarise(p);
  EXPECT_EQ(p.weight.text(), ".0");
  EXPECT_EQ(p.bmi.text(), "0.0");
}

// Height is passed in centimetres and used in metres; for the man, 0.048 × 70 − 0.011 × 1.72 +
// 3.67 = 7.01108 MJ. Both unit results drop the fraction, so 7011.08 kJ becomes 7011.
TEST(ProfileModel, BmrWorkedExamplesInKilojoulesAndKilocalories) {
  struct Case {
    const char* who;
    int age;
    double height, weight;
    double megajoules;
    double kJ, kcal;
  } cases[] = {
      {"man", 50, 172, 70, 7.01108, 7011, 1674},
      {"woman", 25, 165, 60, 5.7846, 5784, 1381},
      {"boy", 9, 140, 30, 4.959, 4959, 1184},
      {"girl", 2, 87, 12, 2.81047, 2810, 671},
  };
  for (const Case& c : cases) {
    const double mj = bmrMegajoules(c.who, c.age, c.weight, c.height);
    EXPECT_NEAR(mj, c.megajoules, 1e-9) << c.who;
    EXPECT_EQ(bmrInUnit(mj, " kJ "), c.kJ) << c.who;
    EXPECT_EQ(bmrInUnit(mj, " kcal "), c.kcal) << c.who;
  }
}

// The band is chosen by sex and age, not by the label: "boy" at 17 and "man" at 10 share one
// equation, as do "man" at 18 and "boy" at 18. Heights reach bmrMegajoules as 172 and appear as
// 1.72 in the formulas.
TEST(ProfileModel, BmrBandEdges) {
  // 70 kg, 172 cm: each pair straddles a band boundary; the upper bound belongs to its band.
  const double w = 70, h = 1.72;
  struct Case {
    const char* who;
    int age;
    double expected;
  } cases[] = {
      {"man", 2, 0.007 * w + 6.349 * h - 2.584},     {"man", 3, 0.082 * w + 0.545 * h + 1.736},
      {"man", 9, 0.082 * w + 0.545 * h + 1.736},     {"man", 10, 0.068 * w + 0.574 * h + 2.157},
      {"boy", 17, 0.068 * w + 0.574 * h + 2.157},    {"boy", 18, 0.063 * w - 0.042 * h + 2.953},
      {"man", 29, 0.063 * w - 0.042 * h + 2.953},    {"man", 30, 0.048 * w - 0.011 * h + 3.67},
      {"man", 59, 0.048 * w - 0.011 * h + 3.67},     {"man", 60, 0.0565 * w + 2.04},
      {"girl", 2, 0.068 * w + 4.281 * h - 1.73},     {"girl", 3, 0.071 * w + 0.677 * h + 1.5453},
      {"girl", 9, 0.071 * w + 0.677 * h + 1.5453},   {"girl", 10, 0.035 * w + 1.948 * h + 0.837},
      {"woman", 17, 0.035 * w + 1.948 * h + 0.837},  {"woman", 18, 0.057 * w + 1.184 * h + 0.411},
      {"woman", 29, 0.057 * w + 1.184 * h + 0.411},  {"woman", 30, 0.034 * w + 0.006 * h + 3.53},
      {"woman", 59, 0.034 * w + 0.006 * h + 3.53},   {"woman", 60, 0.0439 * w + 2.49},
  };
  for (const Case& c : cases) EXPECT_NEAR(bmrMegajoules(c.who, c.age, w, 172), c.expected, 1e-12) << c.who << c.age;
}

// From 60 onwards height drops out of the equation, so the man's result is the same at 60 as at
// 99.
TEST(ProfileModel, BmrFromSixtyIsOfTheOrderOfTheBandBelow) {
  // 0.0565 x 70 + 2.04 = 5.995 MJ for a man, 0.0439 x 60 + 2.49 = 5.124 MJ for a woman.
  EXPECT_EQ(bmrInUnit(bmrMegajoules("man", 60, 70, 172), " kJ "), 5995);
  EXPECT_EQ(bmrInUnit(bmrMegajoules("man", 99, 70, 172), " kcal "), 1432);
  EXPECT_EQ(bmrInUnit(bmrMegajoules("woman", 75, 60, 160), " kJ "), 5124);
  EXPECT_LT(bmrMegajoules("man", 60, 70, 172), 1.5 * bmrMegajoules("man", 59, 70, 172));
}

TEST(ProfileModel, TinyToddlerBmrIsFiniteAndFloored) {
  // A girl of 1 year, 20 cm and 10 kg: 0.68 + 0.8562 - 1.73 = -0.1938 MJ.
  const double mj = bmrMegajoules("girl", 1, 10, 20);
  // A negative BMR is returned as it stands; nothing clamps it to zero.
  EXPECT_NEAR(mj, -0.1938, 1e-12);
  EXPECT_EQ(bmrInUnit(mj, " kJ "), -194);  // Int goes down
  EXPECT_TRUE(std::isfinite(bmrInUnit(mj, " kcal ")));
}

TEST(ProfileModel, ConverterArithmetic) {
  // 5 ft 8 in is 68 × 2.54 = 172.72 cm, and 5 ft 11 in is 180.34 cm; both lose their fraction. 10
  // st 3 lb is 143 lb, and 143 / 2.2 = 65 kg.
  EXPECT_EQ(centimetresFromFeetInches(5, 8), 172);
  EXPECT_EQ(centimetresFromFeetInches(5, 11), 180);
  EXPECT_EQ(centimetresFromFeetInches(0, 0), 0);
  EXPECT_EQ(kilogramsFromStonesPounds(10, 3), 65);
  EXPECT_EQ(kilogramsFromStonesPounds(11, 0), 70);
  EXPECT_EQ(kilogramsFromStonesPounds(15, 10), 99);  // 220 / 2.2 is just below 100
  EXPECT_EQ(kilogramsFromPounds(154), 70);
  EXPECT_EQ(kilogramsFromPounds(220), 99);
  // 499 / 2.2 ≈ 226.8, which becomes 226.
  EXPECT_EQ(kilogramsFromPounds(499), 226);
}
