#pragma once
// Checking the student's sequence: each position is answered and marked at once.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "peptide_form.h"

namespace peptide {

class pept5 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept5(Module& module);

  void Command_Click(int k);  // Command1 to Command8, one family
  void Option_Click(int k);   // Option1 to Option16, one family
  void OK_Click();
  void newpep_Click() { go(navigation::Button::Newpep); }
  void oldpep_Click() { go(navigation::Button::Oldpep); }

  QLabel* Label9;
  QLabel* Picture1;
  QPushButton* newpep;
  QPushButton* oldpep;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  std::array<QPushButton*, 9> Command{};         // 1..8
  std::array<ombrelle::OptionButton*, 17> Option{};  // 1..16
  QPushButton* OK;
  // Label1 .. Label8 the answers, Label11 .. Label18 the corrections, Label31 .. Label38 the marks.
  std::array<QLabel*, 39> Label{};

 private:
  int posit_ = 0;
  int chosen_ = 0;
};

}  // namespace peptide
