// Cavolde: the start-up form Form1 on the module state cavolde::State. It keeps no results file and
// asks nothing at a prompt: every choice is an option or a button.
#include "../../purification/cavolde_state.h"
#include "../../purification/form1.h"
#include "adapter.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter cavoldeAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Cavolde";
  adapter.blockLength = 0;
  adapter.endingControls = {"*/end"};
  // The ion exchange and the affinity chromatography offer the steps before them again; gel
  // filtration, the last step but one, is left to go back as often as on.
  adapter.leavingControls = {"Form3/amso4", "Form4/amso4", "Form4/ionx"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<cavolde::State, cavolde::Form1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(cavoldeAdapter);
