/*
 * Tests protein::studyThisPerson and its helpers on persons given only a kind, an age and a
 * weight. For each person it checks the five values the study fixes: requirement, start
 * requirement, largest balance, growth balance and start weight. It also checks the growth
 * allowance at the ages where it changes, and the refusal of weights under 10 kg.
 */
#include "protein.h"

#include <gtest/gtest.h>

#include "sidrane_state.h"

using namespace sidrane;

namespace {

// Only the person is filled in, and each test runs studyThisPerson itself.
SidraneState personOf(const char* who, int age, ombrelle::Value weight) {
  SidraneState state;
  state.person.who = who;
  state.person.age = age;
  state.person.weight = weight;
  return state;
}

struct ParametersCase {
  const char* name;
  const char* who;
  int age;
  ombrelle::Value weight;
  double requirement;
  int maxbalance;
  double growthGrams;  // protein per day retained for growth, before it becomes mmol N
};

class ProteinParameters : public ::testing::TestWithParam<ParametersCase> {};

TEST_P(ProteinParameters, StudyThisPersonFixesTheFiveValues) {
  const ParametersCase& c = GetParam();
  SidraneState state = personOf(c.who, c.age, c.weight);
  protein::studyThisPerson(state);
  EXPECT_NEAR(state.requirement, c.requirement, 1e-12);
  EXPECT_EQ(state.startrequirement, state.requirement);
  EXPECT_EQ(state.maxbalance, c.maxbalance);
  // Converts the growth balance from mmol N back to grams of protein: × 14 / 1000 gives grams of
  // nitrogen, and × 6.25 gives protein.
  EXPECT_NEAR(state.growthbalance * 6.25 * 14 / 1000, c.growthGrams, 1e-12);
  EXPECT_EQ(state.growthbalance, protein::mmolNitrogen(c.weight.number() * protein::growthAllowance(c.age, c.who)));
  EXPECT_EQ(state.startweight.printed(), c.weight.printed());
}

// In every case the requirement is 0.66 g per kg (46.2 / 70). The maxbalance is the whole part of
// 1.2 times the requirement in mmol N: 46.2 g = 528 mmol, and × 1.2 = 633.6 → 633. Growth grams
// are weight × allowance, so 30 × 0.192 = 5.76 for the boy of 10.
INSTANTIATE_TEST_SUITE_P(
    Persons, ProteinParameters,
    ::testing::Values(ParametersCase{"DefaultManAs70Point0", "man", 50, "70.0", 46.2, 633, 0},
                      ParametersCase{"BoyOf10At30kg", "boy", 10, "30.0", 19.8, 271, 5.76},
                      ParametersCase{"GirlOf10At30kg", "girl", 10, "30.0", 19.8, 271, 6.0},
                      ParametersCase{"ChildOf1At9kg", "girl", 1, 9, 5.94, 81, 9 * 0.336},
                      ParametersCase{"BoyOf12At40kg", "boy", 12, "40.0", 26.4, 362, 8.0}),
    [](const ::testing::TestParamInfo<ParametersCase>& info) { return std::string(info.param.name); });

TEST(ProteinParameters, StartWeightKeepsThePersonFormsText) {
  SidraneState state = personOf("man", 50, "70.0");
  protein::studyThisPerson(state);
  // The start weight stays the text the form held, so a restart prints "70.0" exactly as entered.
  ASSERT_TRUE(state.startweight.isText());
  EXPECT_EQ(state.startweight.text(), "70.0");
}

struct AllowanceCase {
  const char* name;
  const char* who;
  int age;
  double allowance;
};

class GrowthAllowances : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(GrowthAllowances, ByAgeAndKindOfPerson) {
  const AllowanceCase& c = GetParam();
  EXPECT_EQ(protein::growthAllowance(c.age, c.who), c.allowance);
}

// Boys and girls differ at 10, 12 and 17. The boy's allowance falls to 0.184 at 11 and rises to
// 0.2 at 12, and at 18 each listed kind gets 0.
INSTANTIATE_TEST_SUITE_P(
    AgeEdges, GrowthAllowances,
    ::testing::Values(AllowanceCase{"Girl1", "girl", 1, 0.336}, AllowanceCase{"Boy1", "boy", 1, 0.336},
                      AllowanceCase{"Girl6", "girl", 6, 0.208}, AllowanceCase{"Boy8", "boy", 8, 0.208},
                      AllowanceCase{"Girl9", "girl", 9, 0.192}, AllowanceCase{"Girl10", "girl", 10, 0.2},
                      AllowanceCase{"Boy10", "boy", 10, 0.192}, AllowanceCase{"Boy11", "boy", 11, 0.184},
                      AllowanceCase{"Boy12RisesAgain", "boy", 12, 0.2}, AllowanceCase{"Girl12", "girl", 12, 0.168},
                      AllowanceCase{"Girl17", "girl", 17, 0.04}, AllowanceCase{"Boy17", "boy", 17, 0.088},
                      AllowanceCase{"Girl18", "girl", 18, 0}, AllowanceCase{"Boy18", "boy", 18, 0},
                      AllowanceCase{"Woman18", "woman", 18, 0}, AllowanceCase{"Man18", "man", 18, 0},
                      AllowanceCase{"Man99", "man", 99, 0}),
    [](const ::testing::TestParamInfo<AllowanceCase>& info) { return std::string(info.param.name); });

TEST(ProteinParameters, AnAdultOf18RetainsNothingForGrowth) {
  for (const char* who : {"girl", "boy", "woman", "man"}) {
    SidraneState state = personOf(who, 18, "60.0");
    protein::studyThisPerson(state);
    EXPECT_EQ(state.growthbalance, 0) << who;
  }
}

struct RefusalCase {
  const char* name;
  ombrelle::Value weight;
  bool refused;
};

class StudyRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A weight the person form refused would leave the chart without a scale (0 / 0 at 0 kg).
TEST_P(StudyRefusal, AWeightUnder10IsNotStudied) {
  const RefusalCase& c = GetParam();
  profile::PersonProfile person;
  person.weight = c.weight;
  const auto refusal = protein::studyRefusal(person);
  EXPECT_EQ(refusal.has_value(), c.refused);
  if (refusal) {
    EXPECT_EQ(*refusal, "   Please enter a weight >9 kg");
  }
}

// The limit falls between 9.0 and 10.0, and a weight held as the number 70 is checked as well as
// the text weights.
INSTANTIATE_TEST_SUITE_P(Weights, StudyRefusal,
                         ::testing::Values(RefusalCase{"Point0", ".0", true}, RefusalCase{"Nine", "9.0", true},
                                           RefusalCase{"Ten", "10.0", false},
                                           RefusalCase{"ConvertedWholeNumber", 70, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
