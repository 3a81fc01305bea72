#pragma once
// SDS gel electrophoresis: one button draws the gel with the markers and the enzyme's subunits;
// afterwards only End remains.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "navigation.h"

namespace cavolde {

class Form6 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form6(State& state, Navigation& navigation);

  void Command2_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  QLabel* Label4;
  QPushButton* Command2;
  ombrelle::Canvas* gel;
  QLabel* Label3;
  QLabel* Label2;
  ombrelle::Canvas* Picture1;
  QPushButton* end;

 private:
  State& state_;
};

}  // namespace cavolde
