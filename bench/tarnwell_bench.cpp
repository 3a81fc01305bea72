// Tarnwell's runs on the real clock, in a shown window: "normal" to its ADP stop (66 cycles of four
// frames from 100 ms, each cycle 2 % slower: 53.048 s summed), then "uncoupled" and "add
// uncoupler" to their oxygen stop (33 pairs of 100 ms frames: 6.6 s). Prints each run's length
// against its summed intervals, the share of one core the process used meanwhile (it idles between
// frames), and the slowest handler of the buttons and the timers, on the wall clock and in the
// thread's own processor time. Exits with 1 when a figure is out of bounds: a run early, the normal
// run more than 2 % late (the short runs 5 %: every frame enables the next one when it has run, so
// each frame's wake-up delay adds up, and 66 of them weigh more in 6.6 s), more than 10 % of a
// core, or a handler over 16 ms of processor time.
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/tarnwell_bench     (or under xvfb-run)
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "../animation/form1.h"
#include "bench_support.h"
#include "program.h"
#include "start_program.h"

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point from) {
  return std::chrono::duration<double, std::milli>(Steady::now() - from).count();
}

struct Took {
  double wallMs = 0, cpuMs = 0;
};

struct Slowest {
  Took wall, cpu;
  std::string wallWhat, cpuWhat;
  void note(Took took, const std::string& name) {
    if (took.wallMs > wall.wallMs) {
      wall = took;
      wallWhat = name;
    }
    if (took.cpuMs > cpu.cpuMs) {
      cpu = took;
      cpuWhat = name;
    }
  }
};

template <class F>
Took timed(F&& f) {
  const auto start = Steady::now();
  const double cpuStart = bench::threadCpuMs();
  f();
  return {msSince(start), bench::threadCpuMs() - cpuStart};
}

}  // namespace

int main(int argc, char** argv) {
  bench::offscreenWithoutDisplay();
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Tarnwell");
  ombrelle::Program::get().setEndHandler([] {});

  Slowest slowest;
  std::unique_ptr<ombrelle::StartedProgram> program;
  const Took startUp = timed([&] { program = ombrelle::startProgram<tarnwell::State, tarnwell::Form1>(); });
  tarnwell::Form1* form = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<tarnwell::Form1*>(w)) form = f;
  if (!form) return 2;
  QApplication::processEvents();

  // Every timer's handler timed; the run ends when its last frame has stopped every timer.
  bool over = false;
  double lastFrameMs = 0;
  Steady::time_point runStart;
  auto anyRunning = [form] {
    for (auto* t : {form->Timer1, form->Timer2, form->Timer3, form->Timer4, form->Timer9, form->Timer10})
      if (t->enabled()) return true;
    return false;
  };
  for (auto* t : {form->Timer1, form->Timer2, form->Timer3, form->Timer4, form->Timer5, form->Timer6, form->Timer7,
                  form->Timer8, form->Timer9, form->Timer10}) {
    const std::function<void()> handler = t->onTimer;
    const std::string name = t->objectName().toStdString();
    t->onTimer = [&, handler, name] {
      slowest.note(timed(handler), name);
      lastFrameMs = msSince(runStart);
      if (!anyRunning() && !over) {
        over = true;
        // A chevron run may still finish. exit(), not quit(): quit() would first ask the window to
        // close, and its close box ends the program.
        QTimer::singleShot(300, &app, [] { QCoreApplication::exit(0); });
      }
    };
  }

  bool ok = true;
  auto run = [&](QPushButton* button, const char* name, double summedMs, double boundPerCent) {
    over = false;
    const double cpuBefore = bench::processCpuSeconds();
    runStart = Steady::now();
    slowest.note(timed([&] { button->click(); }), name);
    app.exec();
    const double cpu = bench::processCpuSeconds() - cpuBefore;
    const double late = (lastFrameMs - summedMs) / summedMs * 100;
    const double share = cpu / (lastFrameMs / 1000) * 100;
    std::printf("%-13s last frame at %9.1f ms against %7.0f ms summed (%+.2f %%); %.1f %% of one core\n", name,
                lastFrameMs, summedMs, late, share);
    if (lastFrameMs < summedMs || late > boundPerCent || share > 10) ok = false;
  };

  run(form->Command2, "normal", 53048, 2);
  slowest.note(timed([&] { form->Command6->click(); }), "reset");
  run(form->Command3, "uncoupled", 6600, 5);
  slowest.note(timed([&] { form->Command6->click(); }), "reset");
  slowest.note(timed([&] { form->Command4->click(); }), "inhibited");
  run(form->Command5, "add uncoupler", 6600, 5);

  std::printf("start-up (the window built and loaded): %.2f ms (%.2f ms processor)\n", startUp.wallMs, startUp.cpuMs);
  std::printf("slowest handler on the wall clock: %s, %.2f ms (%.2f ms processor)\n", slowest.wallWhat.c_str(),
              slowest.wall.wallMs, slowest.wall.cpuMs);
  std::printf("slowest handler in processor time: %s, %.2f ms\n", slowest.cpuWhat.c_str(), slowest.cpu.cpuMs);
  if (slowest.cpu.cpuMs > 16) ok = false;
  program.reset();
  return ok ? 0 : 1;
}
