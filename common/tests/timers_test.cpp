/*
 * Checks FormTimer behaviour on a virtual clock and on the real event loop. Each table row sets up
 * a Scene of three timers, advances the clock to each scripted moment and runs that action, then
 * compares the recorded firings with the expected string. Separate tests check that a deleted
 * timer never fires, even one deleted by its own handler, and that a handler's changes to two
 * labels are painted together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "clock.h"
#include "timers.h"

using ombrelle::FormTimer;
using ombrelle::VirtualClock;

namespace {

// Three timers on a virtual clock; every firing is written down as "A@130".
struct Scene {
  // The constructor puts this clock in as the program clock and the destructor puts nullptr back,
  // so each test runs on a fresh clock and later code gets the real one.
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  FormTimer A{"A", 100}, B{"B", 100}, C{"C", 100};
  std::string fired;
  Scene() {
    ombrelle::setProgramClock(clock);
    for (FormTimer* t : {&A, &B, &C}) t->onTimer = [this, t] { record(*t); };
  }
  ~Scene() { ombrelle::setProgramClock(nullptr); }
  // The timer's handler: record the firing, then do `more`.
  void handler(FormTimer& t, std::function<void()> more) {
    // Replaces the recording handler that the constructor set, recording first and then running
    // `more`.
    t.onTimer = [this, &t, more] {
      record(t);
      more();
    };
  }
  void record(const FormTimer& t) {
    char when[32];
    // %g prints a whole millisecond count without decimals, so 130 reads as "130".
    std::snprintf(when, sizeof when, "%g", clock->nowMs());
    fired += (fired.empty() ? "" : " ") + t.objectName().toStdString() + "@" + when;
  }
};

struct Action {
  double atMs;  // runs after the timers due at that moment
  std::function<void(Scene&)> act;
};

struct TimerCase {
  const char* name;
  std::function<void(Scene&)> setUp;
  std::vector<Action> script;
  double untilMs;
  const char* fired;
};

// A failure names the row, not its bytes.
void PrintTo(const TimerCase& row, std::ostream* os) { *os << row.name; }

void chainTo(Scene& s, FormTimer& from, FormTimer& to) {
  s.handler(from, [&from, &to] {
    from.setEnabled(false);
    to.setEnabled(true);
  });
}

// First row: enabled at 30 with interval 100, A fires at 130, 230 and 330, and 430 lies past the
// 350 end. Second row: the change to 30 at 50 leaves the waiting 100 period in place, giving 100
// and 200; after the re-enabling at 260, the new period gives 290 and 320.
const TimerCase kTimerCases[] = {
    {"FiresNoSoonerThanItsIntervalAfterEnablingThenEveryInterval", [](Scene&) {},
     {{30, [](Scene& s) { s.A.setEnabled(true); }}}, 350, "A@130 A@230 A@330"},
    {"AChangeOfIntervalAppliesFromTheNextEnabling", [](Scene&) {},
     {{0, [](Scene& s) { s.A.setEnabled(true); }},
      {50, [](Scene& s) { s.A.setInterval(30); }},
      {250, [](Scene& s) { s.A.setEnabled(false); }},
      {260, [](Scene& s) { s.A.setEnabled(true); }}},
     330, "A@100 A@200 A@290 A@320"},
    {"EnablingAnEnabledTimerDoesNothing", [](Scene&) {},
     {{0, [](Scene& s) { s.A.setEnabled(true); }}, {60, [](Scene& s) { s.A.setEnabled(true); }}}, 150, "A@100"},
    {"DisablingCancelsWhatIsPending", [](Scene&) {},
     {{0, [](Scene& s) { s.A.setEnabled(true); }},
      {90, [](Scene& s) { s.A.setEnabled(false); }},
      {95, [](Scene& s) { s.A.setEnabled(true); }}},
     200, "A@195"},
    {"AnIntervalOfZeroNeverFires", [](Scene& s) { s.A.setInterval(0); s.B.setInterval(-5); },
     {{0, [](Scene& s) { s.A.setEnabled(true); s.B.setEnabled(true); }},
      {10, [](Scene& s) { s.A.setInterval(50); }}},
     1000, ""},
    {"TimersDueTogetherFireInTheOrderTheyWereEnabled", [](Scene& s) { s.A.setInterval(50); },
     {{0, [](Scene& s) { s.B.setEnabled(true); }}, {50, [](Scene& s) { s.A.setEnabled(true); }}}, 100,
     "B@100 A@100"},
    {"ATimerFiringAgainKeepsItsPlaceAmongTimersDueTogether", [](Scene& s) { s.C.setInterval(150); },
     {{0, [](Scene& s) { s.A.setEnabled(true); }}, {50, [](Scene& s) { s.C.setEnabled(true); }}}, 200,
     "A@100 A@200 C@200"},
    {"AChainOfFramesEachDisablingItsOwnAndEnablingTheNext",
     [](Scene& s) {
       // B waits 50 and C waits 25 while A keeps 100, so from 0 the firings are A at 100, B at
       // 150, C at 175, A at 275, B at 325 and C at 350.
       s.B.setInterval(50);
       s.C.setInterval(25);
       chainTo(s, s.A, s.B);
       chainTo(s, s.B, s.C);
       chainTo(s, s.C, s.A);
     },
     {{0, [](Scene& s) { s.A.setEnabled(true); }}}, 400, "A@100 B@150 C@175 A@275 B@325 C@350"},
    {"SlowingAWaitingFrameFromAnotherHandlerTakesEffectWhenItIsNextEnabled",
     [](Scene& s) {
       s.A.setInterval(400);
       // A's interval is 400 at its first enabling. B's first firing, at 100, sets it to 150,
       // which A only takes up when its own handler disables and re-enables it at 400, giving 550.
       // At 400, A fires before B because it was enabled first.
       s.handler(s.A, [&s] {
         s.A.setEnabled(false);
         s.A.setEnabled(true);
       });
       s.handler(s.B, [&s] { s.A.setInterval(150); });
     },
     {{0, [](Scene& s) { s.A.setEnabled(true); s.B.setEnabled(true); }}}, 600,
     "B@100 B@200 B@300 A@400 B@400 B@500 A@550 B@600"},
    {"DisabledByATimerDueAtTheSameMomentItDoesNotFire",
     [](Scene& s) { s.handler(s.A, [&s] { s.B.setEnabled(false); }); },
     {{0, [](Scene& s) { s.A.setEnabled(true); s.B.setEnabled(true); }}}, 200, "A@100 A@200"},
};

class FormTimerSemantics : public ::testing::TestWithParam<TimerCase> {};

TEST_P(FormTimerSemantics, FiresAsTheFormsExpect) {
  const TimerCase& row = GetParam();
  Scene scene;
  row.setUp(scene);
  for (const Action& action : row.script) {
    // Advancing before each action lets the timers due at or before that moment fire first, as
    // Action's comment requires.
    scene.clock->advanceTo(action.atMs);
    action.act(scene);
  }
  scene.clock->advanceTo(row.untilMs);
  EXPECT_EQ(scene.fired, row.fired);
}

INSTANTIATE_TEST_SUITE_P(VirtualClock, FormTimerSemantics, ::testing::ValuesIn(kTimerCases),
                         [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST(FormTimer, ADestroyedTimerNeverFires) {
  Scene scene;
  auto* doomed = new FormTimer("doomed", 50);
  auto* self = new FormTimer("self", 50);
  int doomedFired = 0, selfFired = 0;
  doomed->onTimer = [&] { ++doomedFired; };
  self->onTimer = [&] {
    ++selfFired;
    delete self;  // a handler may unload the form that owns its timer
  };
  doomed->setEnabled(true);
  self->setEnabled(true);
  // At 10 neither timer is due, so doomed is deleted before its first firing at 50.
  scene.clock->advance(10);
  delete doomed;
  scene.clock->advance(1000);
  EXPECT_EQ(doomedFired, 0);
  EXPECT_EQ(selfFired, 1);
  // fire arms the next call before running the handler, and self's destructor cancels that call,
  // so nothing stays scheduled.
  EXPECT_TRUE(scene.clock->idle());
}

// On the real event loop: every paint of either label sees both as the same frame left them.
class FrameWitness : public QObject {
 public:
  FrameWitness(QLabel* a, QLabel* b) : a_(a), b_(b) {}
  std::vector<std::pair<QString, QString>> seen;
  std::function<void()> onPaint;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Both labels' texts are read at every paint of either label, and returning false lets the
      // paint go on.
      seen.emplace_back(a_->text(), b_->text());
      if (onPaint) onPaint();
    }
    return false;
  }

 private:
  QLabel* a_;
  QLabel* b_;
};

TEST(FormTimer, AHandlersChangesReachTheScreenTogether) {
  // No Scene is used here, so this puts back the real clock for a timer driven by the event loop.
  ombrelle::setProgramClock(nullptr);  // the real clock
  QWidget window;
  window.resize(200, 100);
  auto* a = new QLabel("0", &window);
  auto* b = new QLabel("0", &window);
  b->move(0, 40);
  FrameWitness witness(a, b);
  a->installEventFilter(&witness);
  b->installEventFilter(&witness);
  window.show();

  FormTimer frame("frame", 5);
  int frames = 0;
  QEventLoop loop;
  frame.onTimer = [&] {
    ++frames;
    a->setText(QString::number(frames));
    b->setText(QString::number(frames));
    if (frames == 4) frame.setEnabled(false);
  };
  witness.onPaint = [&] {
    // The loop ends at the first paint that shows the fourth frame; by then the handler has
    // stopped the timer.
    if (witness.seen.back().first == "4") loop.quit();
  };
  frame.setEnabled(true);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // only if the last frame never showed
  loop.exec();

  ASSERT_EQ(frames, 4);
  ASSERT_FALSE(witness.seen.empty());
  // Equal pairs at every paint mean that no repaint came between the handler's two setText calls.
  for (const auto& [textA, textB] : witness.seen) EXPECT_EQ(textA, textB);
  EXPECT_EQ(witness.seen.back().first, "4");
}

}  // namespace
