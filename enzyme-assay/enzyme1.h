#pragma once
// The start-up form: the results file and its notice, the choice of enzyme, OK and END.
#include "enzyme_state.h"
#include "form.h"

namespace enzyme {

class enzassay;

class enzyme1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit enzyme1(State& state);

  void Form_Load() override;
  void Option_Click(int number);  // Option1 to Option5, one family
  void Command2_Click();
  void quitbutton_Click();

  QGroupBox* Frame1;
  ombrelle::OptionButton* Option[6] = {};  // Option[1] .. Option[5]
  QPushButton* Command2;
  QPushButton* quitbutton;
  QLabel* Label6;
  QLabel* Label4;
  QLabel* Picture1;

  enzassay* mainForm() const { return main_; }

 private:
  State& state_;
  enzassay* main_ = nullptr;
};

}  // namespace enzyme
