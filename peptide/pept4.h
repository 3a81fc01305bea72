#pragma once
// Terminal residues: a sample, an exopeptidase, eight standards and a solvent are chosen in turn,
// then the thin-layer plate is drawn with the standards and the digest after 5 and 10 minutes.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "canvas.h"
#include "peptide_form.h"
#include "thin_layer.h"

namespace peptide {

class pept4 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept4(Module& module);

  void Form_Load() override;
  void select_sample_Click();
  void sample_Click(int k);  // Option1 to Option5, one family
  void Command2_Click();
  void select_enzyme_Click();
  void Option142_Click();  // carboxypeptidase
  void Option143_Click();  // aminopeptidase
  void select_standards_Click();
  void spot_Click(int spot, int amino);  // the 128 spot options, one family
  void usethese_Click();
  void select_solvent_Click();
  void solvent_Click(int k);  // Option144 to Option148, one family; k = 0..4
  void perform_expt_Click();
  void another_expt_Click();

  QLabel* Label1;
  QLabel* Picture2;
  QPushButton* select_sample;
  QPushButton* select_enzyme;
  QPushButton* select_standards;
  QPushButton* select_solvent;
  QPushButton* perform_expt;
  QPushButton* another_expt;
  QPushButton* Command2;
  QPushButton* usethese;
  // Frame1 (samples), Frame2 (standards) holding Frame3 .. Frame10 (spots 1 to 8), Frame11
  // (enzyme), Frame12 (solvents); indexed by their number.
  std::array<QGroupBox*, 13> Frame{};
  // Every option by its number: Option1 .. Option148.
  std::array<ombrelle::OptionButton*, 149> Option{};
  ombrelle::Canvas* Picture1;
  // Label3 in Frame2; Label5 .. Label15 in the plate.
  std::array<QLabel*, 16> Label{};

 private:
  // Shows a choosing frame (1, 2, 11 or 12) as the only one open.
  void openChoosingFrame(int frame);
  bool choosingAgain_ = false;  // "Another experiment" has offered every choosing button at once

  // Form-level choices, each set anew by its step before a plate can use it.
  std::string samplename_;
  thin_layer::TerminalResidues residues_{};
  thin_layer::Exopeptidase enzyme_ = thin_layer::Exopeptidase::Carboxypeptidase;
  std::array<int, 9> spot_{};  // spots 1..8
  int solv_ = 6;
  std::string solvname_;
};

}  // namespace peptide
