#pragma once
// The two quizzes that Form1 and form3 share: naming a codon's amino acid from twenty options,
// and judging the peptide's net charge from the charge options. What each choice shows and hides
// is decided here; the quiz widget only mirrors it.
#include <string>
#include <string_view>

#include "mutation_state.h"
#include "trace.h"

namespace mutation {

// The amino acid options: Option1 .. Option20, captioned with the names of kAminoAcids in their
// order, in two columns of ten inside Frame1 (twips inside the frame).
inline constexpr int kAminoOptionFirst = 1;
inline constexpr int kAminoOptionLast = 20;
struct OptionPlace {
  int left;
  int top;
};
OptionPlace aminoOptionPlace(int option);
std::string_view aminoOptionCaption(int option);

// What the amino acid frame shows after a choice.
struct AminoQuizMarks {
  bool ok = false;
  bool correct = false;
  bool tryagain = false;
};
// An amino acid option clicked: the guess is kept in aaguess and marked against the expected name
// (the codon's own name on Form1, the mutant's on form3), exactly and case-sensitively.
AminoQuizMarks chooseAminoAcid(State& state, std::string_view guess, const std::string& expected);

// Captions of Frame1: "which is amino acid no 3" on Form1, "Enter new amino acid no 3" on form3.
std::string wildTypeQuestion(int codonno);
std::string mutantQuestion(int mutpos);

// The charge options: Option21 "0", Option22 .. Option35 "+0.5" .. "+7", Option36 .. Option49
// "-0.5" .. "-7", and Option50 "+8" and Option51 "-8", without which a peptide of eight charged
// residues of one sign could never be answered.
struct ChargeOption {
  int option;               // the control is "Option" and this number
  std::string_view caption;
  double value;             // the caption read as a number
  int left, top;            // twips inside Frame2
};
inline constexpr int kChargeOptionFirst = 21;
inline constexpr int kChargeOptionLast = 51;
const ChargeOption& chargeOption(int option);

// The charge frame's OK and "Try again" (Label19).
class ChargeQuiz {
 public:
  // Frame2 opens with neither shown: OK waits for a choice, so no empty or stale guess is judged.
  void open();
  // A charge option clicked: its value goes into chargeguess and OK is offered; every option but
  // "0" and "-4.5" also takes "Try again" away at once.
  void choose(State& state, int option);
  // OK clicked: true when the guess equals the charge, which closes the quiz; otherwise "Try
  // again" shows and OK waits for another choice.
  bool judge(const State& state);

  bool okShown() const { return ok_; }
  bool tryAgainShown() const { return tryAgain_; }
  bool answered() const { return answered_; }

 private:
  bool ok_ = false;
  bool tryAgain_ = false;
  bool answered_ = false;
};

// The verdict of a correct charge, printed into Picture10 after an empty line.
PrintLine wildTypeVerdict(int charge);
PrintLine mutantVerdict(int colonyno, int charge);

}  // namespace mutation
