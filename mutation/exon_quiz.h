#pragma once
// The two quiz frames that Form1 and form3 carry at the same places: Frame1, naming a codon's
// amino acid from twenty options, and Frame2, the peptide's net charge. The frames and their
// controls are the form's own (named as the design names them); what differs between the forms
// (the name expected, what OK reveals, the verdict and the button a right charge brings) comes
// from the form through the hooks.
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <functional>
#include <string>

#include "canvas.h"
#include "form.h"
#include "mutation_state.h"
#include "quiz.h"

namespace mutation {

class ExonQuiz : public QObject {
  Q_OBJECT
 public:
  // Makes both frames, hidden, on the form. `verdictBox` is the form's Picture10.
  ExonQuiz(ombrelle::Form& form, State& state, ombrelle::Canvas* verdictBox);

  // The amino acid the open question wants.
  std::function<std::string()> expected;
  // After OK has closed the amino acid frame: the form's reveal and its next step.
  std::function<void()> named;
  // The verdict printed for a right charge.
  std::function<PrintLine()> verdict;
  // After a right charge: the button of the next step (shown, and given the focus).
  std::function<void()> chargeAnswered;

  // Opens the amino acid frame with this question as its caption, heard with the codon it asks about.
  void askAminoAcid(const std::string& question, const std::string& codon);
  // Opens the charge frame.
  void askCharge();

  // Option1 .. Option20 name an amino acid; Option21 .. Option51 choose a charge.
  void Option_Click(int number);
  void OK_Click();
  void chargeOK_Click();

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  ombrelle::OptionButton* Option[kChargeOptionLast + 1] = {};  // Option[1] .. Option[51]
  QPushButton* OK;
  QLabel* correct;
  QLabel* tryagain;
  QPushButton* chargeOK;
  QLabel* Label19;

 private:
  void showChargeMarks();
  State& state_;
  ombrelle::Canvas* verdictBox_;
  ChargeQuiz charge_;
};

}  // namespace mutation
