// The experiment forms made by name, so that each form can lead to the others without knowing them.
#include "experiment_form.h"
#include "mondrit2.h"
#include "mondrit3.h"
#include "mondrit4.h"
#include "mondrit5.h"

namespace mondrit {

ombrelle::Form* makeExperimentForm(Experiment experiment, State& state) {
  switch (experiment) {
    case Experiment::Screen: return new mondrit2(state);
    case Experiment::Specificity: return new mondrit3(state);
    case Experiment::Characterise: return new mondrit4(state);
    case Experiment::Assay: return new mondrit5(state);
  }
  return nullptr;
}

}  // namespace mondrit
