#pragma once
// What the handler benchmarks share: the application set up as the program's own (offscreen when
// there is no display, and its ending kept from quitting so that a bench can go on), the program
// started as its main does, each handler timed on the real clock, and the table of the times by
// kind of handler.
//
// Only the handler's own time counts: the repaint that follows, and the deletion of the forms it
// closed, happen after the clock is read.
#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "program.h"
#include "start_program.h"

namespace bench {

class HandlerTiming {
 public:
  // The one-frame limit a handler is held to.
  static constexpr double kLimitMs = 16;

  HandlerTiming(int& argc, char** argv, const char* program) : app_(argc, argv) {
    ombrelle::setUpApplication(app_, program);
    ombrelle::Program::get().setEndHandler([] {});
  }

  // The program started and painted; its start-up form, or nullptr. Its windows go when this does,
  // before the application.
  template <class State, class StartForm>
  StartForm* start() {
    program_ = ombrelle::startProgram<State, StartForm>();
    QApplication::processEvents();
    return shown<StartForm>();
  }

  // Runs the handler, then lets the windows repaint and the forms it closed go.
  template <class Handler>
  void timed(const std::string& kind, Handler handler) {
    const auto start = std::chrono::steady_clock::now();
    handler();
    times_[kind].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void click(QAbstractButton* control, const std::string& kind) {
    timed(kind, [control] { control->click(); });
  }

  // The shown window of that type, or nullptr.
  template <class Form>
  static Form* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) return f;
    return nullptr;
  }

  // Prints the median and the slowest time of each kind, then the slowest of all against the
  // limit; the bench's exit status: 1 when a handler took longer than the limit.
  int report() {
    size_t width = 7;
    for (const auto& [kind, list] : times_) width = std::max(width, kind.size());
    const int w = static_cast<int>(width);
    std::printf("%-*s %10s %10s\n", w, "handler", "median ms", "max ms");
    double slowest = 0;
    for (auto& [kind, list] : times_) {
      std::sort(list.begin(), list.end());
      std::printf("%-*s %10.2f %10.2f\n", w, kind.c_str(), list[list.size() / 2], list.back());
      slowest = std::max(slowest, list.back());
    }
    std::printf("slowest handler: %.2f ms (limit %.0f ms)\n", slowest, kLimitMs);
    return slowest > kLimitMs ? 1 : 0;
  }

 private:
  // Set before the application is made, which is why it comes first.
  struct OffscreenWithoutDisplay {
    OffscreenWithoutDisplay() { offscreenWithoutDisplay(); }
  } platform_;
  QApplication app_;
  std::unique_ptr<ombrelle::StartedProgram> program_;
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace bench
