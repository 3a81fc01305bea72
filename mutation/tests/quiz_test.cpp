/*
 * Tests the quiz pieces. It covers the padded verdict lines, the marks for an amino acid choice,
 * the two-column layout of the amino acid options, the charge option table, and the ChargeQuiz
 * buttons. ChargeQuiz is driven as open, then choose (any number of times), then judge. After each
 * step the tests check whether OK and "Try again" are shown and whether the quiz counts as
 * answered.
 */
#include "quiz.h"

#include <gtest/gtest.h>

#include "amino_acids.h"
#include "case_name.h"
#include "exon_fixture.h"
#include "parse.h"
#include "print_line.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

using mutation::testing::operator<<;

// A plain rectangle. inside lets edges touch the outer box, while overlaps is strict, so two boxes
// that only share an edge do not overlap.
struct Box {
  int left, top, width, height;
  bool inside(const Box& o) const {
    return left >= o.left && top >= o.top && left + width <= o.left + o.width && top + height <= o.top + o.height;
  }
  bool overlaps(const Box& o) const {
    return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
  }
};

// Prints one PrintLine and returns the first output line; at(0) throws if nothing came out.
std::string printedLine(const PrintLine& line) {
  ombrelle::TextLines lines(ombrelle::PastColumn::NextLine);
  lines.print(line);
  return lines.lines().at(0);
}

struct VerdictCase {
  const char* name;
  PrintLine line;
  const char* text;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

// As the expected texts show, a printed number takes a blank before it where a minus sign would go
// and a blank after it: 2 gives " 2 " and -3 gives "-3 ".
TEST_P(Verdict, PrintsNumbersWithTheirBlanks) { EXPECT_EQ(printedLine(GetParam().line), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Lines, Verdict,
    ::testing::Values(
        VerdictCase{"wild_type_positive", wildTypeVerdict(2), " Correct: the charge on the wild-type peptide =  2 "},
        VerdictCase{"wild_type_zero", wildTypeVerdict(0), " Correct: the charge on the wild-type peptide =  0 "},
        VerdictCase{"wild_type_negative", wildTypeVerdict(-3), " Correct: the charge on the wild-type peptide = -3 "},
        VerdictCase{"mutant_strain_3", mutantVerdict(3, 1), " Correct: the charge on peptide from mutant strain  3  =  1 "},
        VerdictCase{"mutant_strain_10_negative", mutantVerdict(10, -8),
                    " Correct: the charge on peptide from mutant strain  10  = -8 "},
        VerdictCase{"selected_colony", PrintLine{"You have selected colony no ", 7}, "You have selected colony no  7 "}),
    ombrelle::testing::rowNames<VerdictCase>([](const VerdictCase& r) { return std::string(r.name); }));

TEST(AminoAcidQuiz, OffersOkOnlyWhileTheChoiceIsRight) {
  State state;
  // The first text is the guess and the second the expected name. The guess lands in state.aaguess
  // whether it is right or wrong.
  AminoQuizMarks marks = chooseAminoAcid(state, "Gly", "Gly");
  EXPECT_TRUE(marks.ok && marks.correct && !marks.tryagain);
  EXPECT_EQ(state.aaguess, "Gly");

  marks = chooseAminoAcid(state, "Ala", "Gly");
  EXPECT_TRUE(!marks.ok && !marks.correct && marks.tryagain) << "a wrong choice after a right one takes OK away";
  EXPECT_EQ(state.aaguess, "Ala");

  // With an empty expected name no choice can match, so every choice marks tryagain.
  marks = chooseAminoAcid(state, "Pro", "");
  EXPECT_TRUE(marks.tryagain) << "nothing expected: no option is right";
}

TEST(AminoAcidQuiz, OptionsStandInTwoAlphabeticalColumns) {
  for (int option = kAminoOptionFirst; option <= kAminoOptionLast; ++option) {
    EXPECT_EQ(aminoOptionCaption(option), kAminoAcids[option - 1].name);
  }
  EXPECT_EQ(aminoOptionCaption(15), "Pro");
  // Options 1 to 10 form the left column at 360, with tops running from 480 to 4800, a step of
  // 480. Options 11 to 20 form a second column at 1680 that starts again at 480.
  EXPECT_EQ(aminoOptionPlace(1).left, 360);
  EXPECT_EQ(aminoOptionPlace(1).top, 480);
  EXPECT_EQ(aminoOptionPlace(10).top, 4800);
  EXPECT_EQ(aminoOptionPlace(11).left, 1680);
  EXPECT_EQ(aminoOptionPlace(11).top, 480);
  EXPECT_EQ(aminoOptionPlace(20).top, 4800);
  EXPECT_EQ(wildTypeQuestion(1), "which is amino acid no 1");
  EXPECT_EQ(mutantQuestion(8), "Enter new amino acid no 8");
}

// Each option's value is its caption read as a number, and the 31 options fit the frame apart.
TEST(ChargeOptions, AreTheirCaptionsAndFitTheFrameApart) {
  // Boxes already checked are kept, so each new option is tested against every earlier one, which
  // makes the overlap check pairwise.
  std::vector<Box> places;
  for (int option = kChargeOptionFirst; option <= kChargeOptionLast; ++option) {
    const ChargeOption& row = chargeOption(option);
    EXPECT_EQ(row.option, option);
    const auto read = ombrelle::parseNumber(std::string(row.caption));
    ASSERT_TRUE(read.has_value()) << row.caption;
    EXPECT_EQ(*read, row.value) << row.caption;
    // Each option is taken to be 855 by 375 and must fit within the 6975 by 4095 frame.
    const Box place{row.left, row.top, 855, 375};
    EXPECT_TRUE(place.inside(Box{0, 0, 6975, 4095})) << row.caption;
    for (const Box& other : places) EXPECT_FALSE(other.overlaps(place)) << row.caption;
    places.push_back(place);
  }
  // Together with option 21 being "0", these pin the table. Options 22 to 35 run +0.5 to +7 in
  // halves, 36 to 49 run -0.5 to -7, and 50 and 51 are +8 and -8, making 31 options from 21 to 51.
  EXPECT_EQ(chargeOption(22).value, 0.5);
  EXPECT_EQ(chargeOption(35).value, 7);
  EXPECT_EQ(chargeOption(36).value, -0.5);
  EXPECT_EQ(chargeOption(49).value, -7);
  EXPECT_EQ(chargeOption(50).caption, "+8");
  EXPECT_EQ(chargeOption(51).caption, "-8");
}

class ChargeQuizTest : public ::testing::Test {
 protected:
  State state;
  ChargeQuiz quiz;
};

// OK is hidden on open and shown once a choice stores chargeguess. A right judge hides it again
// and marks the quiz answered.
TEST_F(ChargeQuizTest, OffersOkOnlyAfterAChoice) {
  state.charge = 0;
  quiz.open();
  EXPECT_FALSE(quiz.okShown()) << "an empty guess would count as 0 and be judged right";
  EXPECT_FALSE(quiz.tryAgainShown());
  quiz.choose(state, 21);
  EXPECT_TRUE(quiz.okShown());
  EXPECT_EQ(state.chargeguess, 0);
  EXPECT_TRUE(quiz.judge(state));
  EXPECT_TRUE(quiz.answered());
  EXPECT_FALSE(quiz.okShown());
}

TEST_F(ChargeQuizTest, WrongAnswerShowsTryAgainUntilAnotherChoice) {
  state.charge = -2;
  quiz.open();
  // Option 24 is +1.5 (22 is 0.5, 23 is 1). The charge is a whole number here, so a half cannot
  // equal it.
  quiz.choose(state, 24);  // +1.5: a half is never right
  EXPECT_FALSE(quiz.judge(state));
  EXPECT_TRUE(quiz.tryAgainShown());
  EXPECT_FALSE(quiz.okShown());
  EXPECT_FALSE(quiz.answered());

  // Option 21 is 0 and option 44 is -4.5. Neither equals the charge -2, so "Try again" stays.
  // Option 39, which is -2, is the one that clears it here.
  quiz.choose(state, 21);  // "0" leaves "Try again" standing
  EXPECT_TRUE(quiz.tryAgainShown());
  EXPECT_TRUE(quiz.okShown());
  quiz.choose(state, 44);  // so does "-4.5"
  EXPECT_TRUE(quiz.tryAgainShown());
  EXPECT_EQ(state.chargeguess, -4.5);
  quiz.choose(state, 39);  // "-2" takes it away
  EXPECT_FALSE(quiz.tryAgainShown());
  EXPECT_TRUE(quiz.judge(state));
}

// A form3 opened after an earlier quiz keeps the old guess, but OK waits for a new choice.
TEST_F(ChargeQuizTest, AStaleGuessIsNotJudgedOnANewForm) {
  // chargeguess already equals the charge, yet OK stays hidden until choose is called on this
  // opening.
  state.chargeguess = 1;
  state.charge = 1;
  quiz.open();
  EXPECT_FALSE(quiz.okShown());
}

// +8 and -8 are the extremes an eight-codon exon can reach, one per residue.
TEST_F(ChargeQuizTest, EightChargedResiduesCanBeAnswered) {
  state.charge = 8;
  quiz.open();
  quiz.choose(state, 50);
  EXPECT_TRUE(quiz.judge(state));
  state.charge = -8;
  quiz.open();
  quiz.choose(state, 51);
  EXPECT_TRUE(quiz.judge(state));
}

}  // namespace
