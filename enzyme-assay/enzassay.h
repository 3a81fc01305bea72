#pragma once
// The main form: the experiment (set-up, incubations, results, saving) and the end buttons.
#include "enzyme_state.h"
#include "form.h"
#include "printout.h"

namespace enzyme {

class enzassay : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit enzassay(State& state);

  void Form_Load() override;
  void correcterror_Click();
  void Command1_Click();
  void yesprint_Click();
  void noprint_Click();

  // Enzyme's values of the printout.
  static ombrelle::PrintoutStyle printoutStyle();

  QLabel* Picture5;  // the logo
  QLabel* Label19;   // the title
  QGroupBox* Frame1;
  ombrelle::MessagePanel* Picture3;
  QPushButton* correcterror;
  QPushButton* morexpts;
  QPushButton* savethese;
  QPushButton* Command1;
  QPushButton* yesprint;
  QPushButton* noprint;

 private:
  State& state_;
};

}  // namespace enzyme
