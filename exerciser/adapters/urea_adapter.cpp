// Urea: the form Urea1 (named urea1) on the module state urea::UreaState; the printout reads blocks of 18 lines.
#include "adapter.h"
#include "start_program.h"
#include "urea1.h"
#include "urea_state.h"

namespace {

exerciser::ProgramAdapter ureaAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Urea";
  adapter.blockLength = 18;
  // Ammonium up to 500 mmol/L, the amino acid up to 100, no lower limit: each limit, one either
  // side, zero and below.
  adapter.boundaryAnswers = {"-1", "0", "0.001", "1", "99", "100", "100.001", "101", "499", "500", "500.001", "501"};
  adapter.endingControls = {"urea1/quitbutton", "urea1/yesprint", "urea1/noprint"};
  adapter.printControls = {"urea1/quitbutton", "urea1/yesprint"};
  adapter.saveControls = {"urea1/printthese"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<urea::UreaState, urea::Urea1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(ureaAdapter);
