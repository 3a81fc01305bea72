/*
 * Checks the text items the study forms print about the person, the intake, the mixture and the
 * week heading, by printing each into a TextLines and comparing its first line.
 */
#include "study_text.h"

#include <gtest/gtest.h>

using namespace sidrane;
using namespace sidrane::text;

namespace {

// The default person as the person form leaves it, with pronoun "he" and weight "70.0".
profile::PersonProfile defaultPerson() {
  profile::PersonProfile person;
  person.setDefaultPerson();
  person.pronoun = "he";
  person.weight = "70.0";
  return person;
}

std::string line(const Items& items) {
  // Prints into a fresh TextLines and returns only its first line, which the cases here compare.
  ombrelle::TextLines out(ombrelle::PastColumn::NextLine);
  out.print(items);
  return out.lines().at(0);
}

struct TextCase {
  const char* name;
  Items items;
  std::string text;
};

class StudyText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StudyText, ReadsAsTheStudentSeesIt) { EXPECT_EQ(line(GetParam().items), GetParam().text); }

// usualIntakeLine and mixtureLine both take 70 × 0.66 = 46.2; the mixture line prints it with one
// decimal.
INSTANTIATE_TEST_SUITE_P(
    Lines, StudyText,
    ::testing::Values(
        TextCase{"PersonLine", studyPersonLine(defaultPerson(), HeightWords::Plain),
                 "  You are studying a man,  50  years old, ht = 172  cm, wt =70.0 kg."},
        TextCase{"PersonLineTall", studyPersonLine(defaultPerson(), HeightWords::Tall),
                 "  You are studying a man,  50  years old, ht = 172  cm tall, wt =70.0 kg."},
        TextCase{"UsualIntake", usualIntakeLine("his", 70 * 0.66), "  his usual intake =  92  g protein /day"},
        TextCase{"Mixture", mixtureLine("he", 70 * 0.66),
                 "  In these studies he will receive an amino acid mixture equivalent to  46.2  g protein /day"},
        TextCase{"GrowthNote", growthNote("girl", 10),
                 "The shaded area shows the expected positive nitrogen balance for a girl age 10  who is still "
                 "growing."},
        TextCase{"MinusHeading", weekHeading(kMissingHeading), " week    minus"},
        TextCase{"AminoAcidHeading", weekHeading("His"), " week    His"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The amount caption names the amino acid, and varyingEnd starts with a blank so that it can
// follow the mixture line.
TEST(StudyText, AmountPickerNamesTheAminoAcid) {
  EXPECT_EQ(amountCaption("Lys"), "select the amount of Lys (g /day)");
  EXPECT_EQ(line(varyingEnd("His")), " with varying His");
}

}  // namespace
