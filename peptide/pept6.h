#pragma once
// Taking up a peptide again: its eight code numbers are picked position by position.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "peptide_form.h"

namespace peptide {

class pept6 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept6(Module& module);

  void Form_Load() override;
  void Command_Click(int k);  // Command1 to Command8, one family
  void Option_Click(int k);   // Option1 to Option15, one family
  void OK_Click();
  void Ret_Click();

  QLabel* Label9;
  QLabel* Label10;
  QLabel* Picture1;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  std::array<QPushButton*, 9> Command{};             // 1..8
  std::array<QLabel*, 9> Label{};                    // Label1 .. Label8, the code number boxes
  std::array<ombrelle::OptionButton*, 16> Option{};  // 1..15
  QPushButton* OK;
  QPushButton* Ret;

 private:
  int posit_ = 0;
  int chosen_ = 0;
};

}  // namespace peptide
