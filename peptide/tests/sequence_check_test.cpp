/*
 * Tests how one guessed residue is marked, and tests the helpers for entering code numbers. Each
 * MarkAnswer row builds either the worked peptide or an empty State and asks check::mark about one
 * position and one choice. It then compares the answer text, the verdict and the correction.
 * Further tests check that each choice caption matches its amino acid, and check the code-number
 * text and the count of filled positions.
 */
#include "sequence_check.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "peptide_fixture.h"

using namespace peptide;
using peptide::testing::workedPeptide;

namespace {

struct MarkCase {
  const char* name;
  bool peptideMade;
  int posit;
  // The amino acid number the student picked. A value of 0 is the "Don't know" choice: in these
  // rows it leaves the answer empty and is marked wrong, with the correction still given.
  int chosen;
  const char* answer;
  bool right;
  const char* correction;
};

class MarkAnswer : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkAnswer, AnswerMarkAndCorrection) {
  const MarkCase& c = GetParam();
  // An empty State has no residue at any position, so the last row's correction ends after "is "
  // with no name.
  const State s = c.peptideMade ? workedPeptide() : State{};
  const check::Marked m = check::mark(s, c.posit, c.chosen);
  EXPECT_EQ(m.answer, c.answer);
  EXPECT_EQ(m.right, c.right);
  EXPECT_EQ(m.correction, c.correction);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedPeptide, MarkAnswer,
    ::testing::Values(MarkCase{"RightFirst", true, 1, kAsp, "Asp", true, ""},
                      MarkCase{"RightLast", true, 8, kVal, "Val", true, ""},
                      MarkCase{"WrongFourth", true, 4, kArg, "Arg", false, "The correct answer is Lys"},
                      MarkCase{"DontKnow", true, 5, 0, "", false, "The correct answer is Phe"},
                      MarkCase{"DontKnowWithNoPeptide", false, 3, 0, "", false, "The correct answer is "}),
    ombrelle::testing::rowNames<MarkCase>([](const MarkCase& r) { return std::string(r.name); }));

TEST(MarkAnswer, ChoicesStandForTheirAminoAcids) {
  for (const check::Choice& c : check::kChoices) {
    // A choice with amino 0 has no entry in kAminoAcids to match, so its caption is checked
    // against a fixed text instead.
    if (c.amino == 0) {
      EXPECT_EQ(std::string(c.caption), "Don't know");
    } else {
      EXPECT_EQ(std::string(c.caption), kAminoAcids[c.amino].name) << c.option;
    }
  }
}

TEST(CodeEntry, CaptionsAndFilledPositions) {
  EXPECT_EQ(entry::codeNumberText(7), "449");
  EXPECT_EQ(entry::codeNumberText(1), "401");
  EXPECT_EQ(entry::codeNumberText(15), "625");
  State s;
  EXPECT_EQ(entry::filledPositions(s), 0);
  s.seq[3] = kSer;
  s.seq[3] = kThr;  // the same position twice counts once
  s.seq[8] = kVal;
  // The trypsin flag lives in the same seq array but outside the counted positions, so only
  // positions 3 and 8 are counted and the result is 2.
  s.seq[kTrypsinChosen] = 1;
  EXPECT_EQ(entry::filledPositions(s), 2);
  EXPECT_EQ(entry::filledPositions(workedPeptide()), 8);
}

}  // namespace
