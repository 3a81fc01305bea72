// Form1 on the virtual clock: whole runs of every condition, what the student sees at start, the
// leftovers of "reset", the ends of the program, and the trace from run to run.
#include "form1.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "accessible_tree.h"
#include "case_name.h"
#include "program_fixture.h"

using namespace tarnwell;
using ombrelle::Program;
using ombrelle::testing::ProgramFixture;

namespace {

// Red pixels of the trace box's drawing between two x positions in twips.
int redPixels(const ombrelle::Canvas* box, double fromTwips, double toTwips) {
  // The image is read in pixels, at 15 twips to a pixel, and the right edge is clamped to the
  // image width. From 450 to 950 twips, for example, the loop reads columns 30 to 62. Only exact
  // (255, 0, 0) pixels count.
  const QImage image = box->image();
  int count = 0;
  for (int x = static_cast<int>(fromTwips / 15); x < std::min(image.width(), static_cast<int>(toTwips / 15)); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++count;
  return count;
}

// What a screen reader is told while one lives: for each event, whether the object it tells of has
// a name a reader hears.
class ToldEvents {
 public:
  // Holds only whether the object told of had a non-empty accessible name.
  struct Told {
    bool named;
  };
  // Turns accessibility on, empties the shared list and installs a recorder for every update
  // event. The handler it replaces is kept for the destructor.
  ToldEvents() {
    ombrelle::testing::activateAccessibility();
    told().clear();
    previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      QAccessibleInterface* reading = event->accessibleInterface();
      // An event with no interface counts as unnamed.
      told().push_back({reading && !reading->text(QAccessible::Name).isEmpty()});
    });
  }
  // Puts back the handler that was replaced, so later tests are not recorded. Copies are deleted
  // so that the restore happens once.
  ~ToldEvents() { QAccessible::installUpdateHandler(previous_); }
  ToldEvents(const ToldEvents&) = delete;
  ToldEvents& operator=(const ToldEvents&) = delete;
  // A function-local static, because the handler is a plain function pointer and its lambda cannot
  // capture. The list outlives each listener, which is why the constructor clears it.
  static std::vector<Told>& told() {
    static std::vector<Told> events;
    return events;
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

class TarnwellForm : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Pushed before start, so the start-up baseline already uses this value.
    random->push(0.5);  // every draw: a steady rate of 5 and mid-range noise
    start();
  }
  void start() {
    form = new Form1(state);  // the fixture deletes the windows
    form->showForm();
  }
  QWidget* control(const char* name) { return find<QWidget>(form, name); }
  // Looks the timer up by its object name, TimerN.
  ombrelle::FormTimer* timer(int n) {
    return form->findChild<ombrelle::FormTimer*>(QString("Timer%1").arg(n));
  }
  std::set<int> runningTimers() {
    std::set<int> on;
    for (int n = 1; n <= kTimerCount; ++n)
      if (timer(n)->enabled()) on.insert(n);
    return on;
  }
  // Names are listed in kIons table order, so expected vectors must follow that order.
  std::vector<std::string> shownIons() {
    std::vector<std::string> on;
    for (const IonRow& row : kIons)
      if (shown(control(row.name))) on.emplace_back(row.name);
    return on;
  }
  // Calls `watch` with the clock's time whenever the timer fires, after its handler.
  void watchTimer(int n, std::function<void(double)> watch) {
    // Replaces the current handler with a wrapper that calls it first. Calling this again wraps
    // the wrapper, so several watches chain.
    ombrelle::FormTimer* t = timer(n);
    std::function<void()> handler = t->onTimer;
    t->onTimer = [this, handler, watch] {
      handler();
      watch(clock->nowMs());
    };
  }
  State state;
  Form1* form = nullptr;
};

TEST_F(TarnwellForm, AtStartNoIonShowsTheChannelIsHiddenAndTheTraceBoxHoldsTheGridAndA50SegmentBaseline) {
  EXPECT_EQ(form->windowTitle(), "Electron transport and oxidative phosphorylation");
  EXPECT_TRUE(shownIons().empty());
  // 83 circles are named proton… or hydroxyl…, and none is shown at start.
  EXPECT_EQ(form->findChildren<ombrelle::Shape*>(QRegularExpression("^(proton|hydroxyl)")).size(), 83);
  for (const char* name : {"Shape8", "ATP", "ATPlabel", "Line3", "Line13", "Command5", "Command6"})
    EXPECT_FALSE(shown(control(name))) << name;
  for (const char* name : {"Shape4", "Shape1", "Shape70", "Shape71", "Command1", "Command2", "Command3", "Command4"})
    EXPECT_TRUE(shown(control(name))) << name;
  // Both covers start 17 pixels tall.
  EXPECT_EQ(control("Shape70")->geometry(), QRect(400, 312, 73, 17));
  EXPECT_EQ(control("Shape71")->geometry(), QRect(496, 312, 73, 17));
  EXPECT_EQ(find<QPushButton>(form, "Command4")->accessibleName(), "ATP synthase inhibited");
  EXPECT_EQ(find<QLabel>(form, "Label4")->text(), "Oxygen electrode trace");
  EXPECT_TRUE(runningTimers().empty());

  // The baseline runs from x 450 to 950 twips and no further.
  EXPECT_GT(redPixels(form->Picture1, 450, 950), 50);
  // Starting at 990 leaves a margin past the pen end at 950 for line width.
  EXPECT_EQ(redPixels(form->Picture1, 990, 4815), 0);
  EXPECT_DOUBLE_EQ(state.traceX, 950);
  const QImage grid = form->Picture1->image();
  // 4450 and 2000 twips fall on pixel (296, 133).
  EXPECT_EQ(grid.pixelColor(4450 / 15, 2000 / 15), QColor(192, 192, 192)) << "the last visible vertical";
}

// A screen reader is offered only what carries meaning: the gauges and the labels by name, the
// trace, the buttons; the membrane, the channels, the lines and the moving ions are never offered,
// before, during and after the animation.
TEST_F(TarnwellForm, OnlyWhatCarriesMeaningIsOfferedAndByName) {
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  EXPECT_EQ(heardName(form, "Shape52"), "ADP gauge");
  EXPECT_EQ(heardName(form, "Shape53"), "oxygen gauge");
  for (const char* decoration : {"Shape2", "Shape4", "Line7", "Line3"})
    EXPECT_EQ(heardName(form, decoration), "(not heard)") << decoration;
  form->Command2->click();
  clock->advance(1000);
  EXPECT_TRUE(everyObjectNamed()) << "during a normal run";
  EXPECT_FALSE(shownIons().empty());
  // The first ion shown during the run is checked for being unheard.
  EXPECT_EQ(heardName(form, QString::fromLatin1(shownIons().front().c_str())), "(not heard)");
  clock->advance(60000);
  EXPECT_TRUE(everyObjectNamed()) << "after the run";
}

TEST_F(TarnwellForm, TheSecondBandHidesTheUncouplerChannelUntilTheUncoupledConditionTakesItAway) {
  // Grabs the whole form, so the colour is what is painted after stacking.
  auto at = [this](int x, int y) { return form->grab().toImage().pixelColor(x, y); };
  EXPECT_EQ(at(200, 296), QColor(224, 224, 224));
  EXPECT_EQ(at(200, 280), QColor(224, 224, 224));
  // Command3 is the uncoupled condition.
  form->Command3->click();
  EXPECT_EQ(at(200, 296), QColor(255, 255, 255)) << "the white channel";
  EXPECT_EQ(at(200, 280), QColor(0, 0, 0)) << "its upper edge";
  EXPECT_EQ(at(200, 312), QColor(0, 0, 0)) << "its lower edge";
}

TEST_F(TarnwellForm, ControlsLieInFrontOfOneAnotherInTheSceneOrder) {
  const std::vector<const char*> frontToBack = {
      "Shape8", "Label3", "Label2",  "Line12",  "hydroxyl31a", "proton31(1)", "ATPlabel", "ATP",
      "Shape71", "Shape70", "Shape53", "Shape52", "Label1", "Shape7", "Shape6",  "Line9",
      "Line8",  "Line7",  "Shape5",  "Shape4",  "Line1", "Shape1", "Line2", "Shape2"};
  // Each entry must stack above the next, from Shape8 at the front to Shape2 at the back.
  for (size_t i = 1; i < frontToBack.size(); ++i)
    EXPECT_GT(ombrelle::stackingIndex(control(frontToBack[i - 1])), ombrelle::stackingIndex(control(frontToBack[i])))
        << frontToBack[i - 1] << " in front of " << frontToBack[i];
  for (const char* box : {"Picture1", "Picture2", "Command4"})
    EXPECT_GT(ombrelle::stackingIndex(control(box)), ombrelle::stackingIndex(control("Shape8"))) << box;
  // The wide box of proton25 shows a 17-pixel circle centred in it, on its neighbours' spacing.
  auto* proton25 = find<ombrelle::Shape>(form, "proton25");
  // The circle's top left in form pixels is the box's top left shifted by the figure's offset
  // inside the box.
  EXPECT_EQ(proton25->geometry().translated(proton25->figure().topLeft().toPoint()).topLeft(), QPoint(264, 576));
  EXPECT_EQ(proton25->figure().size(), QSizeF(17, 17));
}

TEST_F(TarnwellForm, ANormalRunStopsInCycle66At356MsWithTheCoversAndThePenWhereTheyBelong) {
  std::vector<double> frame4At;
  int lastInterval = 0;
  watchTimer(4, [&](double ms) { frame4At.push_back(ms); });
  // Wraps the watchTimer wrapper and reads the interval before the frame runs, so lastInterval is
  // the interval at which the final frame 4 fired.
  timer(4)->onTimer = [this, &lastInterval, h = timer(4)->onTimer] {
    lastInterval = timer(4)->interval();
    h();
  };
  form->Command2->click();
  // The pen y at the end of the baseline that the click redrew, and the start of the model's
  // decay.
  const double endOfBaseline = state.traceY;
  clock->advance(60000);

  // 66 frame 4s: the ADP cover climbs from 17 by 2.5 each time and reaches 182 on the 66th, which
  // brings the stop. The oxygen cover gives 17 + 66 = 83.
  ASSERT_EQ(frame4At.size(), 66u);
  EXPECT_EQ(lastInterval, 356);
  // Four frames a cycle, each cycle 2 % slower than the last: 53.048 s in all.
  EXPECT_DOUBLE_EQ(frame4At.back(), 53048);
  EXPECT_TRUE(runningTimers().empty());
  EXPECT_EQ(control("Shape70")->geometry(), QRect(400, 312, 73, 182));
  EXPECT_EQ(control("Shape71")->geometry(), QRect(496, 312, 73, 83));
  EXPECT_DOUBLE_EQ(form->scene().shape70Height, 182);
  EXPECT_DOUBLE_EQ(form->scene().shape71Height, 83);
  // 65 pieces of 10 segments, each segment closing 0.9 % of the gap to the level near 40 %.
  EXPECT_DOUBLE_EQ(state.traceX, 950 + 650 * 5);
  // Each segment multiplies the distance to this level (about 2752.8 twips) by 0.991, so 650
  // segments leave 0.991⁶⁵⁰ of the first gap.
  const double level = 25 * 0.991 / 0.009;
  EXPECT_NEAR(state.traceY, level + (endOfBaseline - level) * std::pow(0.991, 650), 1e-6);

  // Place 4 of every track, without the end pair that the stop hides.
  EXPECT_EQ(shownIons(), (std::vector<std::string>{"proton4", "proton8", "proton12", "proton16", "proton20",
                                                   "proton24", "proton28", "hydroxyl4", "hydroxyl8", "hydroxyl12",
                                                   "hydroxyl16", "hydroxyl20", "hydroxyl24", "hydroxyl28"}));
  for (const char* name : {"ATP", "ATPlabel", "Line3", "Line5", "Line10", "Line12"})
    EXPECT_FALSE(shown(control(name))) << name;
  EXPECT_TRUE(shown(form->Command6));
  EXPECT_FALSE(shown(form->Command2));
}

TEST_F(TarnwellForm, TheChevronStepsDownTheSynthaseEvery50MsAfterFrameThree) {
  form->Command2->click();
  const char* positions[] = {"Line3", "Line5", "Line10", "Line12"};
  auto shownPositions = [&] {
    std::vector<int> on;
    for (int p = 0; p < 4; ++p)
      if (shown(control(positions[p]))) on.push_back(p + 1);
    return on;
  };
  // Frame 3 fires at 300 ms, so no chevron shows before 350.
  clock->advanceTo(349);  // frame 3 came at 300
  EXPECT_TRUE(shownPositions().empty());
  for (int p = 1; p <= 4; ++p) {
    // Positions 1 to 4 come at 350, 400, 450 and 500 ms, and each replaces the last.
    clock->advanceTo(300 + 50 * p);
    EXPECT_EQ(shownPositions(), std::vector<int>{p}) << clock->nowMs() << " ms";
  }
  EXPECT_FALSE(timer(5)->enabled() || timer(6)->enabled() || timer(7)->enabled() || timer(8)->enabled());
  clock->advanceTo(501);
  EXPECT_EQ(shownPositions(), std::vector<int>{4});
  clock->advanceTo(502);  // frame 1 of the second cycle, 102 ms after frame 4
  EXPECT_TRUE(shownPositions().empty());
}

// The leak timers stay at 100 ms, so each frame A and frame B pair takes 200 ms, and 33 pairs end
// at 6600 ms. The oxygen cover reaches 17 + 5 × 33 = 182.
TEST_F(TarnwellForm, AnUncoupledRunEndsInItsThirtyThirdFrameBAfterAtLeastOneATPFlash) {
  std::vector<double> frameBAt;
  int flashes = 0;
  watchTimer(10, [&](double ms) { frameBAt.push_back(ms); });
  // Registered after the frame 4 handler, so it sees the oval just after a flash.
  watchTimer(4, [&](double) {
    if (shown(form->ATP) && shown(form->ATPlabel)) ++flashes;
  });
  form->Command3->click();
  clock->advance(20000);

  ASSERT_EQ(frameBAt.size(), 33u);
  EXPECT_DOUBLE_EQ(frameBAt.back(), 6600);
  EXPECT_GE(flashes, 1);
  EXPECT_GT(form->scene().shape70Height, 17) << "the ADP bar fell with each coupled cycle";
  EXPECT_EQ(control("Shape71")->geometry().height(), 182);
  // 400 ms slowed in 32 of the 33 frame Bs, the last one excepted.
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(timer(n)->interval(), 753) << "Timer" << n;
  EXPECT_TRUE(runningTimers().empty());
  EXPECT_TRUE(shownIons().empty());
  EXPECT_FALSE(shown(form->ATP));
  // 32 steep pieces of 50 twips, then 1000 twips of flat trace.
  EXPECT_DOUBLE_EQ(state.traceX, 950 + 1600 + 1000);
  EXPECT_GT(redPixels(form->Picture1, 2600, 3540), 0);
  EXPECT_EQ(redPixels(form->Picture1, 3600, 4815), 0);
}

TEST_F(TarnwellForm, WithTheSynthaseInhibitedTheUncouplerRunsOnlyTheLeakCycleAndStillSlowsTheCoupledOne) {
  form->Command4->click();
  EXPECT_TRUE(runningTimers().empty());
  // Before the uncoupler, the inhibited trace is red out toward 3450.
  EXPECT_EQ(redPixels(form->Picture1, 3000, 3440) > 0, true) << "the 300-segment trace";
  int coupledFrames = 0;
  watchTimer(1, [&](double) { ++coupledFrames; });
  form->Command5->click();
  clock->advance(20000);

  EXPECT_EQ(coupledFrames, 0);
  EXPECT_FALSE(shown(form->ATP));
  EXPECT_DOUBLE_EQ(form->scene().shape70Height, 17);
  EXPECT_DOUBLE_EQ(form->scene().shape71Height, 182);
  int lengthened = 100;
  // Timer1 is slowed in the leak frames although no coupled frame runs.
  for (int i = 0; i < 32; ++i) lengthened = slowed(lengthened);
  EXPECT_EQ(timer(1)->interval(), lengthened);
  EXPECT_TRUE(shown(form->Shape8));
  EXPECT_FALSE(shown(form->Command5));
  EXPECT_DOUBLE_EQ(state.traceX, 3550);
  // The grey inhibited trace lies beneath, out to 3450 twips.
  const QImage image = form->Picture1->image();
  bool grey = false;
  // Column 3400 / 15 = 226, inside the grey trace, which is redrawn beneath.
  for (int y = 0; y < image.height(); ++y) grey = grey || image.pixelColor(3400 / 15, y) == QColor(128, 128, 128);
  EXPECT_TRUE(grey);
}

struct ButtonCase {
  const char* name;
  std::vector<const char*> clicks;
  std::vector<const char*> shownButtons;
  bool bandShown, blockShown;
};

class ButtonStates : public TarnwellForm, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonStates, EachConditionShowsItsButtonsBandAndBlock) {
  // Each click needs its button shown, and 250 ms pass between clicks, so a condition's timers
  // have run before the next click.
  for (const char* name : GetParam().clicks) {
    auto* button = find<QPushButton>(form, name);
    ASSERT_TRUE(shown(button)) << name << " is not there to click";
    button->click();
    clock->advance(250);
  }
  std::vector<const char*> on;
  for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
    if (shown(control(name))) on.push_back(name);
  EXPECT_EQ(std::vector<std::string>(on.begin(), on.end()),
            std::vector<std::string>(GetParam().shownButtons.begin(), GetParam().shownButtons.end()));
  EXPECT_EQ(shown(form->Shape4), GetParam().bandShown);
  EXPECT_EQ(shown(form->Shape8), GetParam().blockShown);
}

// The ions, chevrons and bands that come and go are not offered, and a screen reader is told
// nothing of them: in 5 s of any condition it hears of a few buttons and the ATP label, not of
// hundreds of shapes, and so keeps up with the keys.
TEST_P(ButtonStates, ForFiveSecondsAScreenReaderIsToldOnlyOfWhatItHears) {
  // Installed before the clicks, so their events are counted too.
  ToldEvents listening;
  for (const char* name : GetParam().clicks) {
    find<QPushButton>(form, name)->click();
    clock->advance(250);
  }
  clock->advance(5000);
  const std::vector<ToldEvents::Told>& told = ToldEvents::told();
  const auto nameless = std::count_if(told.begin(), told.end(), [](const ToldEvents::Told& e) { return !e.named; });
  EXPECT_EQ(nameless, 0) << "events of objects a reader is not offered, of " << told.size();
  // A bound on the number of events, as well as on their names.
  EXPECT_LT(told.size(), 100u);
}

// Command1 is end, Command2 normal, Command3 uncoupled, Command4 inhibited, Command5 add uncoupler
// and Command6 reset. Both resets return to the ready buttons.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ButtonStates,
    ::testing::Values(
        ButtonCase{"ready", {}, {"Command1", "Command2", "Command3", "Command4"}, true, false},
        ButtonCase{"normal", {"Command2"}, {"Command1", "Command6"}, true, false},
        ButtonCase{"uncoupled", {"Command3"}, {"Command1", "Command6"}, false, false},
        ButtonCase{"inhibited", {"Command4"}, {"Command1", "Command5", "Command6"}, true, true},
        ButtonCase{"inhibited with uncoupler", {"Command4", "Command5"}, {"Command1", "Command6"}, false, true},
        ButtonCase{"reset from inhibited with uncoupler", {"Command4", "Command5", "Command6"},
                   {"Command1", "Command2", "Command3", "Command4"}, true, false},
        ButtonCase{"reset from uncoupled", {"Command3", "Command6"}, {"Command1", "Command2", "Command3", "Command4"},
                   true, false}),
    ombrelle::testing::rowNames<ButtonCase>([](const ButtonCase& c) { return std::string(c.name); }));

TEST_F(TarnwellForm, ResetLeavesTheATPOvalTheEndPairAndTheLastChevronUntilTheNextCoupledFrame) {
  form->Command2->click();
  // At 420 ms, position 2 of the run begun at 350 ms is shown. The run goes on after reset and
  // stops at position 4, Line12.
  clock->advanceTo(420);  // after frame 4 (400 ms); the chevron run is at position 2
  form->Command6->click();
  clock->advance(5000);

  EXPECT_EQ(shownIons(), std::vector<std::string>{"proton31(1)"});
  for (const char* name : {"ATP", "ATPlabel", "Line12", "Line13"}) EXPECT_TRUE(shown(control(name))) << name;
  for (const char* name : {"Line3", "Line5", "Line10"}) EXPECT_FALSE(shown(control(name))) << name;
  EXPECT_TRUE(runningTimers().empty());
  // Reset clears the drawing to the grid, so no red remains.
  EXPECT_EQ(redPixels(form->Picture1, 0, 4815), 0) << "the grid alone";
  EXPECT_EQ(control("Shape70")->height(), 17);

  // The first frame of the next normal run takes them away.
  form->Command2->click();
  // Frame 1 fires at 100 ms.
  clock->advance(100);
  for (const char* name : {"ATP", "ATPlabel", "Line12", "Line13", "proton31(1)"})
    EXPECT_FALSE(shown(control(name))) << name;
}

struct EndingCase {
  const char* name;
  std::function<void(Form1*)> end;
};

class Ending : public TarnwellForm, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Ending, EndsTheProgramWithNoFrameAfterIt) {
  form->Command3->click();
  // By 1250 ms, leak timers, frame timers and a chevron timer have all been running.
  clock->advance(1250);  // both cycles under way, a chevron run among them
  // Snapshot of the scene and pen, to show that no handler runs after the ending.
  const SceneState before = form->scene();
  const double penBefore = state.traceX;
  GetParam().end(form);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(runningTimers().empty());
  clock->advance(10000);
  EXPECT_TRUE(form->scene() == before);
  EXPECT_EQ(state.traceX, penBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Program, Ending,
    ::testing::Values(EndingCase{"end button", [](Form1* f) { f->Command1->click(); }},
                      EndingCase{"close box", [](Form1* f) { f->close(); }}),
    ombrelle::testing::rowNames<EndingCase>([](const EndingCase& c) { return std::string(c.name); }));

TEST_F(TarnwellForm, TwoRunsWithTheSameButtonsDrawIdenticalBaselines) {
  auto run = [this] {
    // A fresh random source that is never seeded, then every window is deleted and the state
    // restarted, so the second run starts as the first did.
    Program::get().setRandom(std::make_shared<ombrelle::Random>());  // never seeded, as in the program
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    state = State();
    start();
    std::vector<QImage> seen{form->Picture1->image()};
    // Inhibited, reset, inhibited, add uncoupler: the picture is taken after each click and
    // compared with the other run's.
    for (QPushButton* button : {form->Command4, form->Command6, form->Command4, form->Command5}) {
      button->click();
      seen.push_back(form->Picture1->image());
    }
    return seen;
  };
  const std::vector<QImage> first = run();
  const std::vector<QImage> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << "after click " << i;
  // The inhibited click has to change the picture, so matching images mean something.
  EXPECT_FALSE(first[0] == first[1]);
}

TEST_F(TarnwellForm, TheKeyboardStartsOnNormalAndFollowsTheColumnAsButtonsHideThemselves) {
  auto press = [this](Qt::Key key) {
    QTest::keyClick(form->focusWidget(), key);
    // Focus moves once the handler has returned, so events are processed before focus is read.
    QApplication::processEvents();  // the focus settles once the handler has returned
  };
  EXPECT_EQ(form->focusWidget(), form->Command2);
  press(Qt::Key_Space);
  EXPECT_TRUE(timer(1)->enabled()) << "normal runs";
  EXPECT_EQ(form->focusWidget(), form->Picture1) << "on the trace it started, neither on reset nor on end";
  press(Qt::Key_Space);
  EXPECT_TRUE(timer(1)->enabled()) << "a second key stops nothing";
  // Focus given as if by Tab, since reset follows no focus order of its own here.
  form->Command6->setFocus(Qt::TabFocusReason);  // the student tabs to reset
  press(Qt::Key_Space);
  EXPECT_EQ(form->focusWidget(), form) << "the trace is blank: not on normal, which a second key would start";
  press(Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), form->Command2) << "Tab goes to the runs that reset offers";
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), form->Command4);
  press(Qt::Key_Space);
  EXPECT_EQ(form->focusWidget(), form->Picture1) << "the inhibited trace it drew, not add uncoupler";
  press(Qt::Key_Tab);
  // The gauges sit in the Tab order between the trace and the buttons.
  EXPECT_EQ(form->focusWidget()->objectName(), "Shape52") << "Tab reads the gauges on the way";
  press(Qt::Key_Tab);
  press(Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), form->Command5) << "then goes on to what the step offered";
  press(Qt::Key_Space);
  EXPECT_TRUE(timer(9)->enabled()) << "the leak cycle runs";
  EXPECT_EQ(form->focusWidget(), form->Picture1);
  EXPECT_FALSE(ended);
}
