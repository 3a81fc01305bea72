#pragma once
// Antiserum specificity: pick an antiserum and a dilution, see how five steroids displace the
// tracer, save the experiment, or test another antiserum.
#include <QGroupBox>

#include "experiment_form.h"

namespace mondrit {

class mondrit3 : public ExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit3(State& state);

  void Form_Load() override;
  void Option_Click(int number);  // Option1 to Option8: antiserum; Option9 to Option22: dilution
  void Command5_Click();
  void Command4_Click();
  void another_Click();
  void savethese_Click();

  ombrelle::Canvas* Picture3;  // the information panel
  ombrelle::Canvas* res1;
  ombrelle::Canvas* res[7] = {};  // res[2] .. res[6]: one steroid each
  ombrelle::Canvas* graph1;
  QGroupBox* Frame3;
  QGroupBox* Frame2;
  ombrelle::OptionButton* Option[23] = {};  // Option[1] .. Option[22]
  QPushButton* Command5;
  QPushButton* Command4;
  QPushButton* another;
  QPushButton* savethese;
  QLabel* Label17;  // top of the axis
  QLabel* Label15;  // its foot
  QLabel* Label13;  // the run's heading
  QLabel* Label10;
  QLabel* Label6;
  QLabel* Label5;

  int antiserum = 0;
  int dilution = 0;
};

}  // namespace mondrit
