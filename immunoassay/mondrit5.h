#pragma once
// The assay of the ten plasma samples: pick an antiserum, its dilution and the volume of plasma to
// extract, run the standards and the samples, save both blocks, or repeat with the same antiserum.
#include "experiment_form.h"
#include "value.h"

namespace mondrit {

class mondrit5 : public DilutionExperimentForm {
  Q_OBJECT
 public:
  explicit mondrit5(State& state);

  void Form_Load() override;
  // Option1 to Option22 as every dilution experiment has them; Option23 to Option27: volume.
  void Option_Click(int number) override;
  void Command4_Click() override;
  void testthis_Click();
  void another_Click() override;
  void savethese_Click() override;

  QGroupBox* Frame6;
  QPushButton* testthis;
  ombrelle::Canvas* Picture2;  // heading of the standards
  ombrelle::Canvas* Picture3;  // heading of the samples
  ombrelle::Canvas* res1;      // standards
  ombrelle::Canvas* res2;      // their counts
  ombrelle::Canvas* res3;      // recoveries
  ombrelle::Canvas* res4;      // the samples' counts
  ombrelle::Canvas* graph1;
  QLabel* Label6;   // how to read the graph
  QLabel* Label3;   // top of the axis
  QLabel* Label1;   // its foot
  QLabel* Label13;  // the assay's heading
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label7;

  ombrelle::Value extracted;
};

}  // namespace mondrit
