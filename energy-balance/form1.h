#pragma once
// Quorvel's start-up form: opens the results file and says where it is, sets the default person,
// asks for the energy unit of the whole run, and leads on to the person form.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "form.h"
#include "quorvel_state.h"

namespace quorvel {

class Form1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit Form1(QuorvelState& state);

  void Form_Load() override;
  void Option1_Click();
  void Option2_Click();
  void energyOK_Click();
  void goactivity_Click();
  void endit_Click();
  void yesprint_Click();

  QGroupBox* Frame1;
  ombrelle::OptionButton* Option1;
  ombrelle::OptionButton* Option2;
  QPushButton* energyOK;
  ombrelle::Canvas* Picture1;
  QLabel* Picture2;  // the logo
  QLabel* Label4;
  QLabel* Label1;
  QPushButton* goactivity;
  QPushButton* yesprint;
  QPushButton* endit;

 private:
  QuorvelState& state_;
};

}  // namespace quorvel
