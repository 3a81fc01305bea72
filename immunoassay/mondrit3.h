#pragma once
// Antiserum specificity: pick an antiserum and a dilution, see how five steroids displace the
// tracer, save the experiment, or test another antiserum.
#include "experiment_form.h"

namespace mondrit {

class mondrit3 : public DilutionExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit3(State& state);

  void Form_Load() override;
  void Command4_Click() override;
  void another_Click() override;
  void savethese_Click() override;

  ombrelle::Canvas* Picture3;  // the information panel
  ombrelle::Canvas* res1;
  ombrelle::Canvas* res[7] = {};  // res[2] .. res[6]: one steroid each
  ombrelle::Canvas* graph1;
  QLabel* Label17;  // top of the axis
  QLabel* Label15;  // its foot
  QLabel* Label13;  // the run's heading
  QLabel* Label10;
  QLabel* Label6;
  QLabel* Label5;
};

}  // namespace mondrit
