#pragma once
// Amino acid analysis by hplc: a sample is chosen and the standards' and the sample's
// chromatograms are drawn step by step side by side.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "paced_run.h"
#include "peptide_form.h"

namespace peptide {

class pept2 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept2(Module& module);

  void Form_Load() override;
  void Command1_Click();
  void Option_Click(int k);  // Option1 to Option5, one family
  void performhplc_Click();
  void another_sample_Click();

  QLabel* title;
  QPushButton* Command1;
  QPushButton* performhplc;
  QPushButton* another_sample;
  QGroupBox* Frame1;
  ombrelle::OptionButton* Option[6] = {};  // Option[1] .. Option[5]
  ombrelle::Canvas* graph1;  // the standards
  ombrelle::Canvas* graph2;  // the sample
  QLabel* Label1;
  QLabel* Picture1;

  // The traces being drawn: a run in progress keeps the form answering.
  ombrelle::PacedRun* run;

 protected:
  void stopWork() override;

 private:
  void runFinished();
  int sampleno_ = 0;
};

}  // namespace peptide
