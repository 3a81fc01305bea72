#pragma once
// Ammonium sulphate fractionation: an initial and a final saturation, then the figures of the
// supernatant and of the precipitate between them.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "cavolde_state.h"
#include "form.h"
#include "fractionation.h"
#include "navigation.h"

namespace cavolde {

class Form2 : public ombrelle::Form {
  Q_OBJECT
 public:
  Form2(State& state, Navigation& navigation);

  void Form_Load() override;
  void Option_Click(int number);  // Option1 to Option17, one family
  void Command1_Click();
  void amso4_Click();
  void ionx_Click();
  void end_Click();

  QLabel* Label1;
  QLabel* logo;
  QLabel* Label2;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  ombrelle::OptionButton* Option[18] = {};  // Option[1] .. Option[8] initial, Option[9] .. Option[17] final
  QPushButton* Command1;
  ombrelle::Canvas* resbox1;
  ombrelle::Canvas* resbox2;
  QPushButton* amso4;
  QPushButton* ionx;
  QPushButton* end;

 private:
  // Makes the options and OK show the choice.
  void showChoice();
  State& state_;
  Navigation& navigation_;
  fractionation::Choice choice_;
};

}  // namespace cavolde
