// Enzyme: the start-up form enzyme1 on the module state enzyme::State; the printout reads blocks
// of 20 lines.
#include "adapter.h"
#include "start_program.h"
#include "enzyme1.h"
#include "enzyme_state.h"

namespace {

exerciser::ProgramAdapter enzymeAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Enzyme";
  adapter.blockLength = 20;
  // The conditions' ranges (pH 1 to 14, time 0 to 60, enzyme and substrate 0 to 250, temperature
  // 0 to 100): each limit, one either side, and values just across the edges.
  adapter.boundaryAnswers = {"-1", "0", "1",   "2",   "0.5", "-0.0001", "13",  "14",    "14.0001", "15",
                             "59", "60", "61", "99",  "100", "101",     "249", "250",   "250.001", "251"};
  adapter.endingControls = {"enzyme1/quitbutton", "enzassay/Command1", "enzassay/yesprint", "enzassay/noprint"};
  adapter.printControls = {"enzassay/Command1", "enzassay/yesprint"};
  adapter.saveControls = {"enzassay/savethese"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<enzyme::State, enzyme::enzyme1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(enzymeAdapter);
