// Brennick: the form brennick2 on the module state brennick::State. A save appends a run of 602
// lines; the printout shows each run's two header lines and draws its values as a trace.
#include "adapter.h"
#include "brennick2.h"
#include "brennick_state.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter brennickAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Brennick";
  adapter.blockLength = 602;
  adapter.printedLinesPerBlock = 2;
  // The only prompt asks for the student's name.
  adapter.boundaryAnswers = {"", " ", "Ann Student", std::string(200, 'x')};
  adapter.endingControls = {"brennick2/Command2", "brennick2/yesprint", "brennick2/noprint"};
  adapter.printControls = {"brennick2/Command2", "brennick2/yesprint"};
  adapter.saveControls = {"brennick2/savethese"};
  adapter.start = [] {
    return std::shared_ptr<void>(ombrelle::startProgram<brennick::State, brennick::brennick2>());
  };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(brennickAdapter);
