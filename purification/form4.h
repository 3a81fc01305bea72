#pragma once
// Affinity chromatography: one button runs the column; the chromatogram and the figures of the
// purified enzyme.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "navigation.h"

namespace cavolde {

class Form4 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form4(State& state, Navigation& navigation);

  void Command1_Click();
  void amso4_Click();
  void ionx_Click();
  void gelfilt_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  QLabel* Label4;
  QPushButton* Command1;
  ombrelle::Canvas* graph1;
  QLabel* Label2;
  QLabel* Label3;
  ombrelle::Canvas* legend;
  ombrelle::Canvas* Picture2;
  QPushButton* amso4;
  QPushButton* ionx;
  QPushButton* gelfilt;
  QPushButton* end;

 private:
  State& state_;
  Navigation& navigation_;
};

}  // namespace cavolde
