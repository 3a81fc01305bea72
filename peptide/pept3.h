#pragma once
// Partial cleavage and electrophoresis: an enzyme and a pH are chosen and the intact peptide and
// the enzyme's two fragments are drawn as bands on the gel.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "canvas.h"
#include "peptide_form.h"

namespace peptide {

class pept3 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept3(Module& module);

  void Form_Load() override;
  void Option1_Click();  // trypsin
  void Option2_Click();  // chymotrypsin
  void pH_Click(int index);  // Option3 to Option46, one family; index 0..43
  void performelectr_Click();
  void another_pH_Click();
  void another_enz_Click();

  QLabel* Label1;
  QGroupBox* Frame1;
  ombrelle::OptionButton* Option1;
  ombrelle::OptionButton* Option2;
  QGroupBox* Frame2;
  std::vector<ombrelle::OptionButton*> phOptions;  // Option3 .. Option46
  QPushButton* performelectr;
  QPushButton* another_pH;
  QPushButton* another_enz;
  ombrelle::Canvas* graph1;
  QLabel* Label4;  // "original peptide"
  QLabel* Label5;  // "fragments", then the enzyme's digestion
  QLabel* Label3;  // " + "
  QLabel* Label2;  // " - "
  QLabel* Label6;  // "Peptide Sequence "
  QLabel* Picture1;

 private:
  void chooseEnzyme(Enzyme enzyme);
  void clearPh();
  Enzyme enzyme_ = Enzyme::Trypsin;
  double pH_ = 0;
};

}  // namespace peptide
