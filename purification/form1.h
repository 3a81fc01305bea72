#pragma once
// The start-up form: the instructions, the draw of the enzyme when it loads, the way to the first
// step and End. It stays loaded beneath the step forms for the whole run.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "navigation.h"

namespace cavolde {

class Form1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit Form1(State& state);

  void Form_Load() override;
  void amso4_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  ombrelle::Canvas* Picture1;
  QPushButton* amso4;
  QPushButton* end;

  Navigation& navigation() { return navigation_; }

 private:
  State& state_;
  Navigation navigation_;
};

}  // namespace cavolde
