#pragma once
// The start-up form: a new peptide with its code numbers, or one used before, and the way into
// the studies.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "peptide_form.h"

namespace peptide {

class pept1 : public PeptideForm {
  Q_OBJECT
 public:
  explicit pept1(Module& module);

  void Form_Load() override;
  void newpep_Click();
  void OK_Click();
  void oldpep_Click();
  void hplc_Click() override;

  ombrelle::Canvas* Picture3;  // the heading of the hplc study
  ombrelle::Canvas* Picture2;  // the code numbers
  QPushButton* OK;
  QPushButton* newpep;
  QPushButton* oldpep;
  QLabel* Label4;
  QLabel* Picture1;
};

}  // namespace peptide
