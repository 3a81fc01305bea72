#pragma once
// Characterisation of an antiserum: pick an antiserum and a dilution, see the saturation curve, the
// bound and free oestradiol and the Scatchard plot, save the experiment, or test another.
#include "experiment_form.h"

namespace mondrit {

class mondrit4 : public DilutionExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit4(State& state);

  void Form_Load() override;
  // Command5 stays on show, so that OK and OK again repeat the last run.
  void Command5_Click() override;
  void Command4_Click() override;
  void another_Click() override;
  void savethese_Click() override;

  ombrelle::Canvas* res1;      // amounts
  ombrelle::Canvas* res2;      // counts
  ombrelle::Canvas* Picture2;  // heading of the Scatchard data
  ombrelle::Canvas* res3;      // B/F
  ombrelle::Canvas* res4;      // bound
  ombrelle::Canvas* graph2;    // the Scatchard plot
  ombrelle::Canvas* graph1;    // the binding graph
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label7;
  QLabel* Label17;  // top of the axis
  QLabel* Label15;  // its foot
  QLabel* Label13;  // the run's heading
  QLabel* Label6;   // B/F axis
  QLabel* Label5;   // bound axis
};

}  // namespace mondrit
