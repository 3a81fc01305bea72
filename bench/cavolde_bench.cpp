// Cavolde's handlers on the real clock, in shown windows: every step run through its own buttons
// (the gel filtration draws its two traces of 550 segments), several times over. Prints the slowest
// handler of each kind and exits with 1 when one takes longer than 16 ms (release build).
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/cavolde_bench     (or under xvfb-run)
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "../purification/cavolde_state.h"
#include "../purification/form1.h"
#include "../purification/form2.h"
#include "../purification/form3.h"
#include "../purification/form4.h"
#include "../purification/form5.h"
#include "../purification/form6.h"
#include "program.h"
#include "start_program.h"

namespace {

using Steady = std::chrono::steady_clock;
std::map<std::string, double> slowest;

// Clicks the button and lets the windows repaint; the handler's own time is what counts.
void click(QPushButton* button, const std::string& name) {
  const auto start = Steady::now();
  button->click();
  const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  double& worst = slowest[name];
  if (ms > worst) worst = ms;
}

void option(ombrelle::OptionButton* o, const std::string& name) {
  const auto start = Steady::now();
  o->click();
  const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
  QApplication::processEvents();
  double& worst = slowest[name];
  if (ms > worst) worst = ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Cavolde");
  ombrelle::Program::get().setEndHandler([] {});

  std::unique_ptr<ombrelle::StartedProgram> program = ombrelle::startProgram<cavolde::State, cavolde::Form1>();
  cavolde::Form1* form1 = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<cavolde::Form1*>(w)) form1 = f;
  if (!form1) return 2;
  QApplication::processEvents();
  cavolde::Navigation& nav = form1->navigation();

  for (int round = 0; round < 10; ++round) {
    click(form1->amso4, "Form1 amso4");
    auto* f2 = dynamic_cast<cavolde::Form2*>(nav.loaded(cavolde::Step::Form2));
    option(f2->Option[1], "Form2 initial");
    option(f2->Option[17], "Form2 final");
    click(f2->Command1, "Form2 OK");
    click(f2->ionx, "Form2 ionx");
    auto* f3 = dynamic_cast<cavolde::Form3*>(nav.loaded(cavolde::Step::Form3));
    option(f3->Option[16], "Form3 pH");
    click(f3->OK, "Form3 OK");
    click(f3->usethis, "Form3 usethis");
    click(f3->affinity, "Form3 affinity");
    auto* f4 = dynamic_cast<cavolde::Form4*>(nav.loaded(cavolde::Step::Form4));
    click(f4->Command1, "Form4 Command1");
    click(f4->gelfilt, "Form4 gelfilt");
    auto* f5 = dynamic_cast<cavolde::Form5*>(nav.loaded(cavolde::Step::Form5));
    click(f5->Command2, "Form5 Command2");
    click(f5->sdspage, "Form5 sdspage");
    auto* f6 = dynamic_cast<cavolde::Form6*>(nav.loaded(cavolde::Step::Form6));
    click(f6->Command2, "Form6 Command2");
    f6->unload();  // back to the start form for the next round
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool over = false;
  for (const auto& [name, ms] : slowest) {
    std::printf("%-16s %6.2f ms\n", name.c_str(), ms);
    if (ms > 16) over = true;
  }
  program.reset();
  return over ? 1 : 0;
}
