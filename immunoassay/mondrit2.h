#pragma once
// Screening antisera by dilution: pick an antiserum, see its dilution curves with and without
// saturating oestradiol, save them, or test another.
#include "experiment_form.h"

namespace mondrit {

class mondrit2 : public ExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit2(State& state);

  void Form_Load() override;
  void Option_Click(int number) override;  // Option1 to Option8: antiserum 1 to 8
  void testthis_Click();
  void another_Click() override;
  void savethese_Click() override;

  QGroupBox* Frame1;
  QPushButton* testthis;
  ombrelle::Canvas* Picture2;  // the line of explanation
  ombrelle::Canvas* res1;
  ombrelle::Canvas* res2;
  ombrelle::Canvas* res3;
  ombrelle::Canvas* graph1;
  QLabel* Label1;  // top of the axis
  QLabel* Label3;  // its middle
  QLabel* Label2;  // its foot
  QLabel* Label4;  // the run's heading
  QLabel* Label5;  // key: tracer alone
  QLabel* Label6;  // key: with saturating oestradiol
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
};

}  // namespace mondrit
