// Mondrit's handlers on the real clock, in shown windows: each experiment run through its own
// buttons for every antiserum, saved, and left for the next, several times over. Prints the slowest
// handler of each kind and exits with 1 when one takes longer than 16 ms (release build).
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/mondrit_handlers_bench     (or under xvfb-run)
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "../immunoassay/mondrit1.h"
#include "../immunoassay/mondrit2.h"
#include "../immunoassay/mondrit3.h"
#include "../immunoassay/mondrit4.h"
#include "../immunoassay/mondrit5.h"
#include "../immunoassay/mondrit_state.h"
#include "program.h"
#include "start_program.h"

namespace {

using Steady = std::chrono::steady_clock;
std::map<std::string, double> slowest;

// Clicks the control and lets the windows repaint; the handler's own time is what counts.
void click(QAbstractButton* button, const std::string& name) {
  const auto start = Steady::now();
  button->click();
  const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  double& worst = slowest[name];
  if (ms > worst) worst = ms;
}

template <typename T>
T* shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Mondrit");
  ombrelle::Program::get().setEndHandler([] {});

  std::unique_ptr<ombrelle::StartedProgram> program = ombrelle::startProgram<mondrit::State, mondrit::mondrit1>();
  auto* menu = shown<mondrit::mondrit1>();
  if (!menu) return 2;
  QApplication::processEvents();
  click(menu->screen, "mondrit1 screen");

  for (int round = 0; round < 3; ++round) {
    for (int k = 1; k <= 8; ++k) {
      auto* two = shown<mondrit::mondrit2>();
      click(two->Option[k], "mondrit2 option");
      click(two->testthis, "mondrit2 testthis");
      click(two->savethese, "mondrit2 savethese");
      click(two->another, "mondrit2 another");
    }
    click(shown<mondrit::mondrit2>()->specificity, "navigation");
    for (int k = 1; k <= 8; ++k) {
      auto* three = shown<mondrit::mondrit3>();
      click(three->Option[k], "mondrit3 option");
      click(three->Command5, "mondrit3 Command5");
      click(three->Option[9 + (k * 3) % 14], "mondrit3 option");
      click(three->Command4, "mondrit3 Command4");
      click(three->savethese, "mondrit3 savethese");
      click(three->another, "mondrit3 another");
    }
    click(shown<mondrit::mondrit3>()->characterise, "navigation");
    for (int k = 1; k <= 8; ++k) {
      auto* four = shown<mondrit::mondrit4>();
      click(four->Option[k], "mondrit4 option");
      click(four->Command5, "mondrit4 Command5");
      click(four->Option[9 + (k * 5) % 14], "mondrit4 option");
      click(four->Command4, "mondrit4 Command4");
      click(four->savethese, "mondrit4 savethese");
      click(four->another, "mondrit4 another");
    }
    click(shown<mondrit::mondrit4>()->Command1, "navigation");
    auto* five = shown<mondrit::mondrit5>();
    click(five->Option[1 + round], "mondrit5 option");
    click(five->Command5, "mondrit5 Command5");
    for (int k = 1; k <= 8; ++k) {
      click(five->Option[9 + (k * 3) % 14], "mondrit5 option");
      click(five->Command4, "mondrit5 Command4");
      click(five->Option[23 + k % 5], "mondrit5 option");
      click(five->testthis, "mondrit5 testthis");
      click(five->savethese, "mondrit5 savethese");
      click(five->another, "mondrit5 another");
    }
    click(five->screen, "navigation");
  }

  double worst = 0;
  for (const auto& [name, ms] : slowest) {
    std::printf("%-22s %7.2f ms\n", name.c_str(), ms);
    worst = std::max(worst, ms);
  }
  std::printf("slowest handler: %.2f ms (limit 16 ms)\n", worst);
  program.reset();
  return worst > 16 ? 1 : 0;
}
