#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas.h"
#include "clock.h"
#include "paced_run.h"
#include "timers.h"

using ombrelle::PacedRun;
using ombrelle::PacedStep;
using ombrelle::VirtualClock;

namespace {

// Runs on a virtual clock that starts at an odd moment, so deadlines are seen to count from the
// run's start.
class PacedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<VirtualClock>(1234);
    ombrelle::setProgramClock(clock);
  }
  void TearDown() override { ombrelle::setProgramClock(nullptr); }

  // `count` steps of `waitMs` each, every one writing down the moment it ran.
  std::vector<PacedStep> evenSteps(int count, double waitMs) {
    std::vector<PacedStep> steps;
    for (int i = 0; i < count; ++i) steps.push_back({waitMs, [this] { ranAt.push_back(clock->nowMs()); }});
    return steps;
  }

  std::shared_ptr<VirtualClock> clock;
  std::vector<double> ranAt;
  int finished = 0;
};

TEST_F(PacedRunTest, EightHundredStepsOfTenMillisecondsEndAtEightSeconds) {
  PacedRun run;
  run.start(evenSteps(800, 10), [this] { ++finished; });
  EXPECT_TRUE(ranAt.empty()) << "a step ran inside start()";
  EXPECT_TRUE(run.running());

  clock->advanceTo(1234 + 7999.5);
  EXPECT_EQ(ranAt.size(), 799u);
  EXPECT_TRUE(run.running());
  EXPECT_EQ(finished, 0);

  clock->advanceTo(1234 + 8000);
  ASSERT_EQ(ranAt.size(), 800u);
  for (size_t i = 0; i < ranAt.size(); ++i) ASSERT_EQ(ranAt[i], 1234 + 10.0 * (i + 1)) << "step " << i + 1;
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(run.running());
  EXPECT_TRUE(clock->idle());
}

TEST_F(PacedRunTest, LatenessNeverAccumulates) {
  // The second step takes 25 ms: the two steps due meanwhile run late, the rest on time.
  std::vector<PacedStep> steps = evenSteps(10, 10);
  steps[1].action = [this] {
    ranAt.push_back(clock->nowMs() - 1234);
    clock->advance(25);
  };
  for (size_t i = 0; i < steps.size(); ++i)
    if (i != 1) steps[i].action = [this] { ranAt.push_back(clock->nowMs() - 1234); };
  PacedRun run;
  run.start(std::move(steps), [this] { ++finished; });
  clock->advance(100);
  EXPECT_EQ(ranAt, (std::vector<double>{10, 20, 45, 45, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(finished, 1);
}

// The hplc traces: a standards trace whose noise steps do not wait and whose peaks do, then a sample
// trace that waits before every step, then noise to the end without waiting.
TEST_F(PacedRunTest, AnIrregularPlanKeepsItsOrderAndItsDeadlines) {
  const double delay = 15;
  std::vector<double> waits;
  for (int peak = 0; peak < 15; ++peak) {
    for (int noise = 0; noise < 3 + peak % 4; ++noise) waits.push_back(0);
    waits.push_back(0);      // down to the peak
    waits.push_back(0);      // rising edge
    waits.push_back(delay);  // falling edge, after the pause
  }
  for (int peak = 0; peak < 15; ++peak) {
    for (int noise = 0; noise < 2 + peak % 3; ++noise) waits.push_back(delay);
    for (int edge = 0; edge < 3; ++edge) waits.push_back(delay);
  }
  waits.push_back(delay);
  for (int noise = 0; noise < 40; ++noise) waits.push_back(0);
  waits.push_back(-3);  // a wait below 0 counts as none

  std::vector<double> expected;
  std::vector<PacedStep> steps;
  double due = 0;
  std::vector<size_t> order;
  for (size_t i = 0; i < waits.size(); ++i) {
    due += std::max(0.0, waits[i]);
    expected.push_back(due);
    steps.push_back({waits[i], [this, i, &order] {
                       order.push_back(i);
                       ranAt.push_back(clock->nowMs() - 1234);
                     }});
  }
  PacedRun run;
  run.start(std::move(steps), [this] { ++finished; });
  clock->advance(due - 0.5);
  EXPECT_EQ(finished, 0);
  clock->advance(0.5);
  ASSERT_EQ(ranAt.size(), waits.size());
  for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], i);
  EXPECT_EQ(ranAt, expected);
  EXPECT_EQ(finished, 1);
}

TEST_F(PacedRunTest, StepsThatDoNotWaitRunWithNothingInBetween) {
  // Whatever else falls due at the moment of a step (a repaint, a click) comes after the steps that
  // follow it without a wait, and before the next step that waits.
  std::string seen;
  PacedRun run;
  run.start({{10,
              [&] {
                seen += "1";
                clock->callAt(clock->nowMs(), [&] { seen += "-other-"; });
              }},
             {0, [&] { seen += "2"; }},
             {0, [&] { seen += "3"; }},
             {1e-9, [&] { seen += "4"; }}});
  clock->advance(11);
  EXPECT_EQ(seen, "123-other-4");
}

TEST_F(PacedRunTest, AnEmptyRunFinishesFromTheClock) {
  PacedRun run;
  run.start({}, [this] { ++finished; });
  EXPECT_EQ(finished, 0);
  clock->advance(0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(run.running());
}

// How a run can end before its last step: by stop() (the close box) or by going with its window,
// from outside between two steps or from inside a step; or by a new start.
enum class Ending { Stop, Destroy, Restart };
struct EndingCase {
  const char* name;
  Ending ending;
  bool fromInsideAStep;
};

// A failure names the row, not its bytes.
void PrintTo(const EndingCase& row, std::ostream* os) { *os << row.name; }

const EndingCase kEndingCases[] = {
    {"StoppedBetweenSteps", Ending::Stop, false},
    {"StoppedByItsOwnStep", Ending::Stop, true},
    {"DestroyedBetweenSteps", Ending::Destroy, false},
    {"DestroyedByItsOwnStep", Ending::Destroy, true},
    {"RestartedBetweenSteps", Ending::Restart, false},
    {"RestartedByItsOwnStep", Ending::Restart, true},
};

class PacedRunEnding : public PacedRunTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PacedRunEnding, NoFurtherStepAndNoFinished) {
  const EndingCase& row = GetParam();
  auto* run = new PacedRun;
  int secondRunSteps = 0, secondRunFinished = 0;
  const auto end = [&] {
    switch (row.ending) {
      case Ending::Stop: run->stop(); break;
      case Ending::Destroy: delete run; run = nullptr; break;
      case Ending::Restart:
        run->start({{10, [&] { ++secondRunSteps; }}, {10, [&] { ++secondRunSteps; }}},
                   [&] { ++secondRunFinished; });
        break;
    }
  };
  std::vector<PacedStep> steps = evenSteps(800, 10);
  if (row.fromInsideAStep) {
    steps[399].action = [&] {
      ranAt.push_back(clock->nowMs());
      end();
    };
  }
  run->start(std::move(steps), [this] { ++finished; });
  clock->advance(4005);
  if (!row.fromInsideAStep) end();
  clock->advance(10000);

  EXPECT_EQ(ranAt.size(), 400u);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(clock->idle());
  if (row.ending == Ending::Restart) {
    EXPECT_EQ(secondRunSteps, 2);
    EXPECT_EQ(secondRunFinished, 1);
  }
  if (run) {
    EXPECT_FALSE(run->running());
  }
  delete run;
}

INSTANTIATE_TEST_SUITE_P(VirtualClock, PacedRunEnding, ::testing::ValuesIn(kEndingCases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// On the real event loop, between two steps the canvas shows the segment just drawn and a click
// is answered: the run never holds the loop.
TEST(PacedRunOnTheEventLoop, RepaintsAndAnswersClicksBetweenSteps) {
  ombrelle::setProgramClock(nullptr);
  QWidget window;
  window.resize(300, 240);
  auto* canvas = new ombrelle::Canvas(&window);
  canvas->setGeometry(0, 0, 200, 200);
  canvas->usePixels();
  auto* button = new QPushButton("Press", &window);
  button->setGeometry(210, 10, 80, 30);

  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  canvas->installEventFilter(&counter);
  window.show();

  const int kSteps = 8;
  int done = 0;
  int paintsAtLastStep = -1;
  int unseenSegments = 0;
  int clickedAfterStep = -1;
  QObject::connect(button, &QPushButton::clicked, [&] { clickedAfterStep = done; });
  std::vector<PacedStep> steps;
  for (int i = 0; i < kSteps; ++i) {
    steps.push_back({5, [&, i] {
                       if (i > 0 && counter.paints == paintsAtLastStep) ++unseenSegments;
                       canvas->line(10 + 20 * i, 100, 30 + 20 * i, 100 + (i % 2 ? 20 : -20), Qt::red);
                       paintsAtLastStep = counter.paints;
                       ++done;
                       if (i == 2) {
                         const QPointF at(40, 15);
                         QCoreApplication::postEvent(
                             button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                         QCoreApplication::postEvent(
                             button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
                       }
                     }});
  }
  QEventLoop loop;
  PacedRun run;
  run.start(std::move(steps), [&] { loop.quit(); });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // only if the run never ended
  loop.exec();

  ASSERT_EQ(done, kSteps);
  EXPECT_EQ(unseenSegments, 0) << "a segment was not on the screen before the next step";
  EXPECT_EQ(clickedAfterStep, 3) << "the click was not answered right after the step that came before it";
}

}  // namespace
