/*
 * Lays out and judges the amino acid and charge quizzes. Amino acid options are placed by
 * arithmetic and captioned from kAminoAcids, while charge options come from a fixed table looked
 * up by control number. chooseAminoAcid stores the guess and returns which marks to show.
 * ChargeQuiz keeps its OK, "Try again" and answered flags across open, choose and judge, which
 * must come in that order for a fresh guess to be judged.
 */
#include "quiz.h"

#include "amino_acids.h"
#include "format.h"

namespace mutation {

namespace {

// The charge options as the frame lays them out: positive halves in two rows, 0 alone in the
// middle row with +8 and -8 at its end, negative halves in two rows below.
constexpr ChargeOption kChargeOptions[] = {
    {21, "0", 0, 240, 1560},
    {22, "+0.5", 0.5, 240, 480},   {23, "+1", 1, 1200, 480},     {24, "+1.5", 1.5, 2160, 480},
    {25, "+2", 2, 3120, 480},      {26, "+2.5", 2.5, 4080, 480}, {27, "+3", 3, 5040, 480},
    {28, "+3.5", 3.5, 6000, 480},  {29, "+4", 4, 240, 960},      {30, "+4.5", 4.5, 1200, 960},
    {31, "+5", 5, 2160, 960},      {32, "+5.5", 5.5, 3120, 960}, {33, "+6", 6, 4080, 960},
    {34, "+6.5", 6.5, 5040, 960},  {35, "+7", 7, 6000, 960},
    {36, "-0.5", -0.5, 240, 2160}, {37, "-1", -1, 1200, 2160},   {38, "-1.5", -1.5, 2160, 2160},
    {39, "-2", -2, 3120, 2160},    {40, "-2.5", -2.5, 4080, 2160}, {41, "-3", -3, 5040, 2160},
    {42, "-3.5", -3.5, 6000, 2160}, {43, "-4", -4, 240, 2640},   {44, "-4.5", -4.5, 1200, 2640},
    {45, "-5", -5, 2160, 2640},    {46, "-5.5", -5.5, 3120, 2640}, {47, "-6", -6, 4080, 2640},
    {48, "-6.5", -6.5, 5040, 2640}, {49, "-7", -7, 6000, 2640},
    {50, "+8", 8, 5040, 1560},     {51, "-8", -8, 6000, 1560},
};
// The table needs exactly one row per control from 21 to 51, so adding or dropping a row without
// moving the bounds fails to compile.
static_assert(sizeof(kChargeOptions) / sizeof(kChargeOptions[0]) == kChargeOptionLast - kChargeOptionFirst + 1);

}  // namespace

OptionPlace aminoOptionPlace(int option) {
  const int i = option - kAminoOptionFirst;
  // Options 1 to 10 form the left column and 11 to 20 the right. For option 13: i = 12, left 1680,
  // top 480 + 480 * 2 = 1440.
  return {i < 10 ? 360 : 1680, 480 + 480 * (i % 10)};
}

// option must lie in 1..20, because it indexes kAminoAcids directly with no check.
std::string_view aminoOptionCaption(int option) { return kAminoAcids[option - kAminoOptionFirst].name; }

AminoQuizMarks chooseAminoAcid(State& state, std::string_view guess, const std::string& expected) {
  state.aaguess = std::string(guess);
  AminoQuizMarks marks;
  if (state.aaguess == expected) {
    marks.ok = true;
    marks.correct = true;
  } else {
    marks.tryagain = true;
  }
  return marks;
}

std::string wildTypeQuestion(int codonno) { return "which is amino acid no " + ombrelle::plainNumber(static_cast<double>(codonno)); }

std::string mutantQuestion(int mutpos) { return "Enter new amino acid no " + ombrelle::plainNumber(static_cast<double>(mutpos)); }

const ChargeOption& chargeOption(int option) {
  for (const ChargeOption& row : kChargeOptions) {
    if (row.option == option) return row;
  }
  // An option number not in the table falls back to the "0" row, so its value counts as 0.
  return kChargeOptions[0];
}

void ChargeQuiz::open() {
  ok_ = false;
  tryAgain_ = false;
  answered_ = false;
}

void ChargeQuiz::choose(State& state, int option) {
  // "0" and "-4.5" leave "Try again" standing until OK is clicked.
  if (option != 21 && option != 44) tryAgain_ = false;
  state.chargeguess = chargeOption(option).value;
  ok_ = true;
}

bool ChargeQuiz::judge(const State& state) {
  // The int charge is compared exactly with the stored guess. Captions step by 0.5, so only a
  // whole-number guess can ever match.
  if (static_cast<double>(state.charge) == state.chargeguess) {
    tryAgain_ = false;
    ok_ = false;
    answered_ = true;
    return true;
  }
  tryAgain_ = true;
  ok_ = false;
  return false;
}

PrintLine wildTypeVerdict(int charge) { return {" Correct: the charge on the wild-type peptide = ", charge}; }

PrintLine mutantVerdict(int colonyno, int charge) {
  return {" Correct: the charge on peptide from mutant strain ", colonyno, " = ", charge};
}

}  // namespace mutation
