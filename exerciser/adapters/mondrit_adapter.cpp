// Mondrit: the menu mondrit1 on the module state mondrit::State; the printout reads blocks of 20
// lines (a save of the sample assay writes two).
#include "adapter.h"
#include "mondrit1.h"
#include "mondrit_state.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter mondritAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Mondrit";
  adapter.blockLength = 20;
  // Every choice is an option button; the one prompt asks for the student's name.
  adapter.boundaryAnswers = {"", " ", "Ann Lee", "O'Brien-Smith", std::string(200, 'x')};
  adapter.endingControls = {"*/quitbutton", "*/yesprint"};
  adapter.printControls = {"*/yesprint"};
  adapter.saveControls = {"*/savethese"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<mondrit::State, mondrit::mondrit1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(mondritAdapter);
