// Cavolde's handlers on the real clock, in shown windows: every step run through its own buttons
// (the gel filtration draws its two traces of 550 segments), several times over. Prints the median
// and the slowest time of each kind of handler and exits with 1 when one takes longer than 16 ms
// (release build).
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/cavolde_bench     (or under xvfb-run)
#include "../purification/cavolde_state.h"
#include "../purification/form1.h"
#include "../purification/form2.h"
#include "../purification/form3.h"
#include "../purification/form4.h"
#include "../purification/form5.h"
#include "../purification/form6.h"
#include "handler_timing.h"

int main(int argc, char** argv) {
  bench::HandlerTiming timing(argc, argv, "Cavolde");
  auto* form1 = timing.start<cavolde::State, cavolde::Form1>();
  if (!form1) return 2;
  cavolde::Navigation& nav = form1->navigation();

  for (int round = 0; round < 10; ++round) {
    timing.click(form1->amso4, "Form1 amso4");
    auto* f2 = dynamic_cast<cavolde::Form2*>(nav.loaded(cavolde::Step::Form2));
    timing.click(f2->Option[1], "Form2 initial");
    timing.click(f2->Option[17], "Form2 final");
    timing.click(f2->Command1, "Form2 OK");
    timing.click(f2->ionx, "Form2 ionx");
    auto* f3 = dynamic_cast<cavolde::Form3*>(nav.loaded(cavolde::Step::Form3));
    timing.click(f3->Option[16], "Form3 pH");
    timing.click(f3->OK, "Form3 OK");
    timing.click(f3->usethis, "Form3 usethis");
    timing.click(f3->affinity, "Form3 affinity");
    auto* f4 = dynamic_cast<cavolde::Form4*>(nav.loaded(cavolde::Step::Form4));
    timing.click(f4->Command1, "Form4 Command1");
    timing.click(f4->gelfilt, "Form4 gelfilt");
    auto* f5 = dynamic_cast<cavolde::Form5*>(nav.loaded(cavolde::Step::Form5));
    timing.click(f5->Command2, "Form5 Command2");
    timing.click(f5->sdspage, "Form5 sdspage");
    auto* f6 = dynamic_cast<cavolde::Form6*>(nav.loaded(cavolde::Step::Form6));
    timing.click(f6->Command2, "Form6 Command2");
    f6->unload();  // back to the start form for the next round
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  return timing.report();
}
