// A paced run as the oxygen trace records it: 800 steps of 10 ms, each drawing one segment on a
// canvas in a shown window, while clicks are posted to a button of the same window. Prints how long
// the run took (8.0 s to 8.16 s: never early, at most 2 % late), the share of one core the process
// used meanwhile (under 10 %: the run waits, never spins), and how soon each click's handler ran
// (within 50 ms). Exits with 1 when a figure is out of bounds.
//
//   QT_QPA_PLATFORM=offscreen build/bench/paced_run_bench     (or under xvfb-run, or on a desktop)
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "canvas.h"
#include "form.h"
#include "paced_run.h"
#include "program.h"

namespace {

using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point from, Steady::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::offscreenWithoutDisplay();
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Bench");

  constexpr int kSteps = 800;
  constexpr double kWaitMs = 10;
  constexpr int kClicks = 8;

  auto* form = new ombrelle::Form("brennick2", "Bench: paced run");
  ombrelle::Canvas* graph = form->addCanvas("graph1", "graph", QRect(8, 8, 680, 680));
  graph->setDrawWidth(2);
  QPushButton* button = form->addButton("Command2", "More experiments", QRect(760, 600, 240, 33));
  PaintCounter counter;
  graph->installEventFilter(&counter);
  form->showForm();

  ombrelle::PacedRun run;
  Steady::time_point started, ended;
  double cpuAtStart = 0, cpuAtEnd = 0;
  int paintsAtStart = 0, paintsAtEnd = 0;
  std::vector<double> lateness;  // of each step behind its deadline, ms
  std::vector<Steady::time_point> posted;
  std::vector<double> clickLatency;

  QObject::connect(button, &QPushButton::clicked, [&] {
    if (clickLatency.size() < posted.size()) clickLatency.push_back(msBetween(posted[clickLatency.size()], Steady::now()));
  });
  const auto postClick = [&] {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    posted.push_back(Steady::now());
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  };

  std::vector<ombrelle::PacedStep> steps;
  for (int i = 0; i < kSteps; ++i) {
    steps.push_back({kWaitMs, [&, i] {
                       lateness.push_back(msBetween(started, Steady::now()) - kWaitMs * (i + 1));
                       const double x = 1450 + 10.0 * i;
                       const double y = 3000 + 2500 * ((i * 7919) % 97) / 97.0;
                       graph->line(x, y, x + 10, y + 40, Qt::red);
                     }});
  }

  // Start once the window is up; post the clicks at odd moments through the run.
  QTimer::singleShot(500, [&] {
    for (int c = 0; c < kClicks; ++c) QTimer::singleShot(437 + 997 * c, Qt::PreciseTimer, postClick);
    paintsAtStart = counter.paints;
    cpuAtStart = bench::processCpuSeconds();
    started = Steady::now();
    run.start(std::move(steps), [&] {
      ended = Steady::now();
      cpuAtEnd = bench::processCpuSeconds();
      paintsAtEnd = counter.paints;
      QTimer::singleShot(100, &app, &QApplication::quit);  // let the last paint through
    });
  });
  app.exec();
  delete form;

  const double durationS = msBetween(started, ended) / 1000;
  const double cpuShare = (cpuAtEnd - cpuAtStart) / durationS;
  const double worstClick = clickLatency.empty() ? 1e9 : *std::max_element(clickLatency.begin(), clickLatency.end());
  const double worstStep = *std::max_element(lateness.begin(), lateness.end());
  const double earliestStep = *std::min_element(lateness.begin(), lateness.end());

  const bool durationOk = durationS >= 8.0 && durationS <= 8.16;
  const bool cpuOk = cpuShare < 0.10;
  const bool clicksOk = static_cast<int>(clickLatency.size()) == kClicks && worstClick <= 50;
  std::printf("platform                %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("duration                %.4f s   (8.0 to 8.16)          %s\n", durationS, durationOk ? "ok" : "OUT OF BOUNDS");
  std::printf("cpu share               %.2f %% of one core (under 10 %%) %s\n", 100 * cpuShare, cpuOk ? "ok" : "OUT OF BOUNDS");
  std::printf("click latency, worst    %.2f ms  (%zu of %d clicks; 50 ms) %s\n", worstClick, clickLatency.size(), kClicks,
              clicksOk ? "ok" : "OUT OF BOUNDS");
  std::printf("step behind deadline    %.2f ms at most, %.2f ms at least\n", worstStep, earliestStep);
  std::printf("canvas paints           %d for %d segments\n", paintsAtEnd - paintsAtStart, kSteps);
  return durationOk && cpuOk && clicksOk ? 0 : 1;
}
