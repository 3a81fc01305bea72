// Mondrit's handlers on the real clock, in shown windows: each experiment run through its own
// buttons for every antiserum, saved, and left for the next, several times over. Prints the median
// and the slowest time of each kind of handler and exits with 1 when one takes longer than 16 ms
// (release build).
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/mondrit_handlers_bench     (or under xvfb-run)
#include <string>

#include "../immunoassay/mondrit1.h"
#include "../immunoassay/mondrit2.h"
#include "../immunoassay/mondrit3.h"
#include "../immunoassay/mondrit4.h"
#include "../immunoassay/mondrit5.h"
#include "../immunoassay/mondrit_state.h"
#include "handler_timing.h"

namespace {

// On the form of an experiment at a dilution: every antiserum at a dilution of its own (`stride`
// options on from the last), saved, and the form left for the next antiserum.
void everyAntiserum(bench::HandlerTiming& timing, int stride) {
  for (int k = 1; k <= 8; ++k) {
    auto* form = timing.shown<mondrit::DilutionExperimentForm>();
    const std::string name = form->objectName().toStdString();
    timing.click(form->Option[k], name + " option");
    timing.click(form->Command5, name + " Command5");
    timing.click(form->Option[9 + (k * stride) % 14], name + " option");
    timing.click(form->Command4, name + " Command4");
    timing.click(form->savethese, name + " savethese");
    timing.click(form->another, name + " another");
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::HandlerTiming timing(argc, argv, "Mondrit");
  auto* menu = timing.start<mondrit::State, mondrit::mondrit1>();
  if (!menu) return 2;
  timing.click(menu->screen, "mondrit1 screen");

  for (int round = 0; round < 3; ++round) {
    for (int k = 1; k <= 8; ++k) {
      auto* two = timing.shown<mondrit::mondrit2>();
      timing.click(two->Option[k], "mondrit2 option");
      timing.click(two->testthis, "mondrit2 testthis");
      timing.click(two->savethese, "mondrit2 savethese");
      timing.click(two->another, "mondrit2 another");
    }
    timing.click(timing.shown<mondrit::mondrit2>()->specificity, "navigation");
    everyAntiserum(timing, 3);
    timing.click(timing.shown<mondrit::mondrit3>()->characterise, "navigation");
    everyAntiserum(timing, 5);
    timing.click(timing.shown<mondrit::mondrit4>()->Command1, "navigation");
    auto* five = timing.shown<mondrit::mondrit5>();
    timing.click(five->Option[1 + round], "mondrit5 option");
    timing.click(five->Command5, "mondrit5 Command5");
    for (int k = 1; k <= 8; ++k) {
      timing.click(five->Option[9 + (k * 3) % 14], "mondrit5 option");
      timing.click(five->Command4, "mondrit5 Command4");
      timing.click(five->Option[23 + k % 5], "mondrit5 option");
      timing.click(five->testthis, "mondrit5 testthis");
      timing.click(five->savethese, "mondrit5 savethese");
      timing.click(five->another, "mondrit5 another");
    }
    timing.click(five->screen, "navigation");
  }

  return timing.report();
}
