#pragma once
// Characterisation of an antiserum: pick an antiserum and a dilution, see the saturation curve, the
// bound and free oestradiol and the Scatchard plot, save the experiment, or test another.
#include <QGroupBox>

#include "experiment_form.h"

namespace mondrit {

class mondrit4 : public ExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit4(State& state);

  void Form_Load() override;
  void Option_Click(int number);  // Option1 to Option8: antiserum; Option9 to Option22: dilution
  void Command5_Click();
  void Command4_Click();
  void another_Click();
  void savethese_Click();

  QGroupBox* Frame3;
  QGroupBox* Frame2;
  ombrelle::OptionButton* Option[23] = {};  // Option[1] .. Option[22]
  QPushButton* Command5;
  QPushButton* Command4;
  ombrelle::Canvas* res1;      // amounts
  ombrelle::Canvas* res2;      // counts
  ombrelle::Canvas* Picture2;  // heading of the Scatchard data
  ombrelle::Canvas* res3;      // B/F
  ombrelle::Canvas* res4;      // bound
  ombrelle::Canvas* graph2;    // the Scatchard plot
  ombrelle::Canvas* graph1;    // the binding graph
  QPushButton* another;
  QPushButton* savethese;
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label7;
  QLabel* Label17;  // top of the axis
  QLabel* Label15;  // its foot
  QLabel* Label13;  // the run's heading
  QLabel* Label6;   // B/F axis
  QLabel* Label5;   // bound axis

  int antiserum = 0;
  int dilution = 0;
};

}  // namespace mondrit
