// Tarnwell: the start-up form Form1 on the module state tarnwell::State. It asks nothing, saves
// nothing and prints nothing; its timers run the animations between the clicks.
#include "../../animation/form1.h"
#include "../../animation/tarnwell_state.h"
#include "adapter.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter tarnwellAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Tarnwell";
  adapter.blockLength = 0;
  adapter.endingControls = {"Form1/Command1"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<tarnwell::State, tarnwell::Form1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(tarnwellAdapter);
