#pragma once
// Ion exchange chromatography: a pH for the column, the test whether the enzyme binds at it, and
// the chromatogram with the figures of the pooled fractions.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "navigation.h"

namespace cavolde {

class Form3 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form3(State& state, Navigation& navigation);

  void Option_Click(int number);  // Option1 to Option16, one family
  void OK_Click();
  void another_Click();
  void usethis_Click();
  void amso4_Click();
  void affinity_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  QLabel* Label4;
  QGroupBox* Frame1;
  ombrelle::OptionButton* Option[17] = {};  // Option[1] .. Option[16]: pH 2.0 .. 9.5
  QPushButton* OK;
  ombrelle::Canvas* Picture1;
  QPushButton* usethis;
  QPushButton* another;
  ombrelle::Canvas* graph1;
  QLabel* Label2;
  QLabel* Label3;
  ombrelle::Canvas* legend;
  ombrelle::Canvas* Picture2;
  QPushButton* amso4;
  QPushButton* affinity;
  QPushButton* end;

 private:
  State& state_;
  Navigation& navigation_;
};

}  // namespace cavolde
