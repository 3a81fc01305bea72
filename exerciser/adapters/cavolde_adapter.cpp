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
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<cavolde::State, cavolde::Form1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(cavoldeAdapter);
