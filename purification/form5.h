#pragma once
// Gel filtration: one button runs the column; the purified enzyme's trace beside the traces of
// seven mass markers, and two boxes that explain them.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "navigation.h"

namespace cavolde {

class Form5 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form5(State& state, Navigation& navigation);

  void Command2_Click();
  void amso4_Click();
  void ionx_Click();
  void affinity_Click();
  void sdspage_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  QLabel* Label6;
  QPushButton* Command2;
  ombrelle::Canvas* graph1;
  QLabel* Label4;
  QLabel* Label3;
  QLabel* Label2;
  QLabel* Label5;
  ombrelle::Canvas* Picture2;
  ombrelle::Canvas* Picture3;
  QPushButton* amso4;
  QPushButton* ionx;
  QPushButton* affinity;
  QPushButton* sdspage;
  QPushButton* end;

 private:
  State& state_;
  Navigation& navigation_;
};

}  // namespace cavolde
