// The handlers of the buttons and of the ten timers, one at a time, on a recorded trace and timers
// that only remember what they were told. Whole runs on a clock are the form's tests.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

#include "animation.h"
#include "case_name.h"

using namespace tarnwell;

namespace {

// Stands in for the form's timers: it records each enabled flag and interval and never fires, so
// each test calls the handlers itself. Arrays are indexed by timer number 1 to kTimerCount, which
// leaves slot 0 unused.
class FakeTimers : public FrameTimers {
 public:
  FakeTimers() {
    // Each interval is seeded with intervalAtStart, so a test that compares intervals sees the
    // program's start values rather than zero.
    for (int t = 1; t <= kTimerCount; ++t) interval_[t] = intervalAtStart(t);
  }
  void setEnabled(int timer, bool on) override { enabled_[timer] = on; }
  bool enabled(int timer) const override { return enabled_[timer]; }
  void setInterval(int timer, int ms) override { interval_[timer] = ms; }
  int interval(int timer) const override { return interval_[timer]; }
  // Gathers the numbers of the timers now on, so that one EXPECT_EQ can check the whole set,
  // including that nothing else runs.
  std::set<int> enabledSet() const {
    std::set<int> on;
    for (int t = 1; t <= kTimerCount; ++t)
      if (enabled_[t]) on.insert(t);
    return on;
  }

 private:
  // Value-initialised, so every timer starts disabled until a handler enables it.
  std::array<bool, kTimerCount + 1> enabled_{};
  std::array<int, kTimerCount + 1> interval_{};
};

// Indices of the ions whose ionShown flag is set, over all kIonCount circles.
std::set<int> shownIons(const SceneState& scene) {
  std::set<int> on;
  for (int i = 0; i < kIonCount; ++i)
    if (scene.ionShown[i]) on.insert(i);
  return on;
}

// The ions at one 1-based place of the eight proton tracks and the eight hydroxyl tracks. The set
// merges any ion two tracks share. It is used with places 1 to 4, one for each frame of the
// coupled cycle.
std::set<int> trackPlace(int place) {
  std::set<int> ions;
  for (int track = 0; track < 8; ++track) {
    ions.insert(kProtonTracks[track][place - 1]);
    ions.insert(kHydroxylTracks[track][place - 1]);
  }
  return ions;
}

}  // namespace

// Members are built in declaration order, so animation, declared last, is handed references to
// objects that already exist. Moving it above them would pass it unbuilt members. SetUp loads, so
// each test starts from the start-up picture and baseline.
class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { animation.load(); }
  // The four frames of a coupled cycle, as the timers hand over.
  void cycle() {
    for (int k = 1; k <= 4; ++k) animation.frame(k);
  }

  State state;
  SceneState scene;
  RecordedTrace trace;
  FakeTimers timers;
  // Every draw comes from this scripted source, so the baseline that load draws is the same in
  // each test.
  ombrelle::ScriptedRandom random{0.5};
  Animation animation{state, scene, trace, timers, random};
};

// Load draws 18 grid segments and then 50 baseline segments. The baseline starts at (450, 862) and
// the pen stops at 950, so each segment is 10 twips wide: (950 − 450) / 50 = 10.
TEST_F(AnimationTest, LoadShowsNoIonAndDrawsTheGridAndA50SegmentBaseline) {
  EXPECT_TRUE(shownIons(scene).empty());
  EXPECT_TRUE(timers.enabledSet().empty());
  EXPECT_EQ(trace.clears, 0);
  ASSERT_EQ(trace.segments.size(), 18u + 50u);
  EXPECT_EQ(trace.segments[0].colour, kLightGrey);
  EXPECT_DOUBLE_EQ(trace.segments[18].x1, 450);
  EXPECT_DOUBLE_EQ(trace.segments[18].y1, 862);
  EXPECT_DOUBLE_EQ(state.traceX, 950);
  // Index n is Commandn and index 0 is unused. The ready picture offers Command1 to Command4.
  EXPECT_EQ(scene.commandShown, (std::array<bool, 7>{false, true, true, true, true, false, false}));
}

// ---- The conditions as a state machine ----

struct ConditionCase {
  const char* name;
  // Handlers called in order on the fixture's animation. Several entries chain a condition after
  // uncoupled and reset.
  std::vector<void (Animation::*)()> clicks;
  std::array<bool, 7> buttons;  // [n]: Commandn shown
  bool shape4, shape8;
  int flag;
  std::set<int> running;
  // Timer5 to Timer8 are left out; the chevron-run tests check them.
  std::vector<int> intervals;  // Timer1 to Timer4, Timer9, Timer10
  // Pen x after the clicks. 950 is the start-up baseline's end, and 3450 is the end of the
  // 300-segment inhibited trace (450 + 300 × 10).
  double traceEndX;
};

class Conditions : public AnimationTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, EachStateShowsItsButtonsScenesAndTimers) {
  const ConditionCase& c = GetParam();
  // Calls each handler through its pointer to member.
  for (auto click : c.clicks) (animation.*click)();
  EXPECT_EQ(scene.commandShown, c.buttons);
  EXPECT_EQ(scene.shape4Shown, c.shape4);
  EXPECT_EQ(scene.shape8Shown, c.shape8);
  EXPECT_EQ(state.uncouplerFlag, c.flag);
  EXPECT_EQ(timers.enabledSet(), c.running);
  const std::vector<int> intervals = {timers.interval(1), timers.interval(2), timers.interval(3),
                                      timers.interval(4), timers.interval(9), timers.interval(10)};
  EXPECT_EQ(intervals, c.intervals);
  EXPECT_DOUBLE_EQ(state.traceX, c.traceEndX);
}

using A = Animation;
// Button pictures indexed as commandShown. Running offers Command1 and Command6, and inhibited
// adds Command5.
constexpr std::array<bool, 7> kReady{false, true, true, true, true, false, false};
constexpr std::array<bool, 7> kRunning{false, true, false, false, false, false, true};
constexpr std::array<bool, 7> kInhibited{false, true, false, false, false, true, true};

// Uncoupled sets Timer1 to Timer4 to 400 ms while Timer9 and Timer10 stay at 100 ms. Reset leaves
// both the uncoupler flag and the 400 ms intervals in place, and only normal puts 100 ms and flag
// 0 back. Inhibited starts no timer.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Conditions,
    ::testing::Values(
        ConditionCase{"normal", {&A::normal}, kRunning, true, false, 0, {1}, {100, 100, 100, 100, 100, 100}, 950},
        ConditionCase{"uncoupled", {&A::uncoupled}, kRunning, false, false, 1, {1, 9},
                      {400, 400, 400, 400, 100, 100}, 950},
        ConditionCase{"inhibited", {&A::inhibited}, kInhibited, true, true, 0, {},
                      {100, 100, 100, 100, 100, 100}, 3450},
        ConditionCase{"inhibited with uncoupler", {&A::inhibited, &A::addUncoupler}, kRunning, false, true, 1, {9},
                      {100, 100, 100, 100, 100, 100}, 950},
        ConditionCase{"reset after uncoupled keeps the flag", {&A::uncoupled, &A::reset}, kReady, true, false, 1, {},
                      {400, 400, 400, 400, 100, 100}, 950},
        ConditionCase{"inhibited after uncoupled and reset", {&A::uncoupled, &A::reset, &A::inhibited}, kInhibited,
                      true, true, 1, {}, {400, 400, 400, 400, 100, 100}, 3450},
        ConditionCase{"normal after uncoupled sets 100 ms again", {&A::uncoupled, &A::reset, &A::normal}, kRunning,
                      true, false, 0, {1}, {100, 100, 100, 100, 100, 100}, 950}),
    ombrelle::testing::rowNames<ConditionCase>([](const ConditionCase& c) { return std::string(c.name); }));

// Runs normal and then uncoupled, each from ready, with reset between. Each is checked after odd
// cover heights, with one clear and then a fresh grid and 50-segment baseline.
TEST_F(AnimationTest, ButtonsThatStartARunPutBothCoversBackAndClearTheTraceFirst) {
  for (auto click : {&A::normal, &A::uncoupled}) {
    scene.shape70Height = 99;
    scene.shape71Height = 120;
    const int clearsBefore = trace.clears;
    (animation.*click)();
    EXPECT_EQ(scene.shape70Height, 17);
    EXPECT_EQ(scene.shape71Height, 17);
    EXPECT_EQ(trace.clears, clearsBefore + 1);
    EXPECT_EQ(trace.segments.size(), 18u + 50u);
    animation.reset();
  }
}

// proton(4) and kProton31Element1 are hidden by the still picture. proton(2) and hydroxyl(40) are
// not named by it, so they stay shown.
TEST_F(AnimationTest, InhibitedSetsTheStillPictureAndDrawsOverTheTraceWithoutClearing) {
  // Circles the still picture does not name keep their state.
  scene.ionShown[proton(2)] = true;
  scene.ionShown[proton(4)] = true;
  scene.ionShown[kProton31Element1] = true;
  scene.ionShown[hydroxyl(40)] = true;
  animation.inhibited();

  // The circles kept, plus the protons and hydroxyls at n = 1, 5, 9 … 25.
  std::set<int> expected = {proton(2), hydroxyl(40)};
  for (int n : {1, 5, 9, 13, 17, 21, 25}) {
    expected.insert(proton(n));
    expected.insert(hydroxyl(n));
  }
  EXPECT_EQ(shownIons(scene), expected);
  EXPECT_EQ(trace.clears, 0);
  // 300 inhibited segments land on top of the grid and the 50-segment baseline, with no clear.
  EXPECT_EQ(trace.segments.size(), 18u + 50u + 300u);  // the start-up trace is still beneath
  EXPECT_EQ(scene.shape70Height, 17);
}

TEST_F(AnimationTest, AddUncouplerDrawsTheGreyInhibitedTraceBeneathANewRedOne) {
  animation.inhibited();
  // Checks that addUncoupler leaves Timer1's interval as it stands.
  timers.setInterval(1, 300);  // left as it is: no coupled cycle starts
  animation.addUncoupler();
  // Grid, then the 300 inhibited segments redrawn in grey, then 50 red ones. The start-up baseline
  // is no longer among the segments.
  ASSERT_EQ(trace.segments.size(), 18u + 300u + 50u);
  const ombrelle::Stroke& grey = trace.segments[18];
  const ombrelle::Stroke& red = trace.segments[18 + 300];
  EXPECT_EQ(grey.colour, kGrey);
  EXPECT_DOUBLE_EQ(grey.x1, 450);
  EXPECT_DOUBLE_EQ(grey.y1, 862);
  // The grey trace still ends at 3450, where the inhibited one did.
  EXPECT_DOUBLE_EQ(trace.segments[18 + 299].x2, 3450);
  EXPECT_EQ(red.colour, kRed);
  EXPECT_DOUBLE_EQ(red.x1, 450);
  EXPECT_DOUBLE_EQ(red.y1, 862);
  EXPECT_TRUE(shownIons(scene).empty());
  EXPECT_EQ(timers.interval(1), 300);
}

// At reset, frame 4 has shown the ATP oval and the end pair, and chevronStep(1) has enabled
// Timer6.
TEST_F(AnimationTest, ResetLeavesTheATPOvalTheEndPairAndAChevronRunUnderWay) {
  animation.normal();
  cycle();  // frame 4 shows the ATP oval and the pair at the end of track 8
  animation.chevronStep(1);
  // Copies the pen before reset, to show that reset clears the drawing but leaves the pen and the
  // model level unchanged.
  const State pen = state;
  const int clearsBefore = trace.clears;
  animation.reset();

  EXPECT_EQ(shownIons(scene), std::set<int>{kProton31Element1});
  EXPECT_TRUE(scene.atpShown);
  EXPECT_EQ(timers.enabledSet(), std::set<int>{6});
  EXPECT_EQ(trace.clears, clearsBefore + 1);
  EXPECT_EQ(trace.segments.size(), 18u);  // the grid and nothing else
  EXPECT_EQ(state.traceX, pen.traceX);
  EXPECT_EQ(state.traceY, pen.traceY);
  EXPECT_EQ(state.baselineO2, pen.baselineO2);
  EXPECT_EQ(scene.shape70Height, 17);
  EXPECT_EQ(scene.commandShown, kReady);

  // The run finishes and leaves its last chevron.
  for (int step = 2; step <= 4; ++step) animation.chevronStep(step);
  EXPECT_EQ(scene.chevronShown, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_TRUE(timers.enabledSet().empty());
}

TEST_F(AnimationTest, StopEverythingDisablesAllTenTimers) {
  animation.uncoupled();
  // By this point the coupled cycle, the leak cycle and a chevron run may all hold timers.
  animation.frame(1);
  animation.frame(2);
  animation.frame(3);
  animation.chevronStep(1);
  animation.stopEverything();
  EXPECT_TRUE(timers.enabledSet().empty());
}

// ---- The coupled cycle ----

TEST_F(AnimationTest, EachFrameShowsPlaceKOfEveryTrackAndHidesPlaceKMinusOne) {
  // Normal enables Timer1, and each frame then hands over to the next.
  animation.normal();
  for (int k = 1; k <= 4; ++k) {
    animation.frame(k);
    EXPECT_EQ(shownIons(scene), trackPlace(k)) << "frame " << k;
    // Frame k enables Timer k % 4 + 1 and disables its own. For k = 4 this gives Timer1, which
    // closes the loop.
    EXPECT_EQ(timers.enabledSet().count(k % 4 + 1), 1u) << "frame " << k;
    EXPECT_EQ(timers.enabled(k), false) << "frame " << k;
  }
  // Timer5 is still on because chevronStep is never called here.
  EXPECT_EQ(timers.enabled(5), true);  // frame 3 started the chevron run
  // A second frame 1 hides place 4 and shows place 1 again.
  animation.frame(1);
  EXPECT_EQ(shownIons(scene), trackPlace(1));
}

// Frame 4 in the normal condition, traced from the start values.
TEST_F(AnimationTest, FrameFourFlashesATPUsesADPAndOxygenSlowsAndDrawsAPiece) {
  animation.normal();
  const size_t before = trace.segments.size();
  animation.frame(1);
  EXPECT_FALSE(scene.atpShown);
  animation.frame(2);
  animation.frame(3);
  animation.frame(4);
  EXPECT_TRUE(scene.atpShown);
  // ADP cover 17 + 2.5 = 19.5, and oxygen cover 17 + 1 = 18.
  EXPECT_DOUBLE_EQ(scene.shape70Height, 19.5);
  EXPECT_DOUBLE_EQ(scene.shape71Height, 18);
  // 100 ms slowed by 2 % gives 102 ms on all four frame timers.
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(timers.interval(t), 102);
  EXPECT_EQ(trace.segments.size(), before + 10);
  // Ten segments of 5 twips move the pen from 950 to 1000.
  EXPECT_DOUBLE_EQ(state.traceX, 1000);
  EXPECT_EQ(timers.enabledSet(), (std::set<int>{1, 5}));
  animation.frame(1);
  EXPECT_FALSE(scene.atpShown);
}

TEST_F(AnimationTest, WithTheUncouplerFrameFourUsesADPButLeavesOxygenTheTraceAndTheIntervals) {
  animation.uncoupled();
  // The cover moves 400 → 402.5 and the cycle goes on. With the uncoupler, the ADP height brings
  // no stop.
  scene.shape70Height = 400;  // no stop of its own, whatever the ADP cover reads
  const size_t before = trace.segments.size();
  cycle();
  EXPECT_TRUE(scene.atpShown);
  // Only ADP moves: the oxygen cover, the trace and the 400 ms intervals stay as they were.
  EXPECT_DOUBLE_EQ(scene.shape70Height, 402.5);
  EXPECT_DOUBLE_EQ(scene.shape71Height, 17);
  EXPECT_EQ(trace.segments.size(), before);
  EXPECT_EQ(timers.interval(1), 400);
  EXPECT_TRUE(timers.enabled(1));
}

TEST_F(AnimationTest, TheADPStopHidesTheATPTheEndPairAndTheChevronsAndStartsNoCycle) {
  animation.normal();
  // One frame 4 adds 2.5, giving 180, and the stop happens there.
  scene.shape70Height = 177.5;
  const size_t before = trace.segments.size();
  animation.frame(1);
  animation.frame(2);
  animation.frame(3);
  // All four chevrons are shown first, so the test can see which ones the stop hides.
  scene.chevronShown = {true, true, true, true};
  animation.frame(4);

  EXPECT_FALSE(scene.atpShown);
  EXPECT_DOUBLE_EQ(scene.shape70Height, 180);
  // Place 4 of the tracks stays shown, apart from the end pair.
  std::set<int> left = trackPlace(4);
  left.erase(kProton31Element1);
  left.erase(kHydroxyl31a);
  EXPECT_EQ(shownIons(scene), left);
  // Position 3 is not among the chevrons the stop hides.
  EXPECT_EQ(scene.chevronShown, (std::array<bool, 4>{false, false, true, false}));
  // Only the chevron run started by frame 3 is left. No slowing and no trace piece come with the
  // stop.
  EXPECT_EQ(timers.enabledSet(), std::set<int>{5});
  EXPECT_EQ(timers.interval(1), 100);
  EXPECT_EQ(trace.segments.size(), before);
}

// ---- The chevron run ----

TEST_F(AnimationTest, TheChevronRunShowsOnePositionAtATimeAndLeavesTheLast) {
  // Shown beforehand, so the test can check that step 1 hides it.
  scene.chevronShown[3] = true;  // the last run's chevron
  timers.setEnabled(5, true);
  for (int step = 1; step <= 4; ++step) {
    animation.chevronStep(step);
    std::array<bool, 4> only{};
    only[step - 1] = true;
    EXPECT_EQ(scene.chevronShown, only) << "step " << step;
    // Step s enables Timer 5 + s, and step 4 enables none, so the run ends on its own.
    EXPECT_EQ(timers.enabledSet(), step < 4 ? std::set<int>{5 + step} : std::set<int>{}) << "step " << step;
  }
}

// ---- The leak cycle ----

TEST_F(AnimationTest, LeakFramesShowOddPlacesThenEvenPlaces) {
  animation.uncoupled();
  // Frame A shows the even indices of both leak paths: 10 of the 19 proton entries and 13 of the
  // 26 hydroxyl ones.
  animation.leakFrameA();
  std::set<int> odd, even;
  for (int i = 0; i < 19; ++i) (i % 2 == 0 ? odd : even).insert(kLeakProtonPath[i]);
  for (int i = 0; i < 26; ++i) (i % 2 == 0 ? odd : even).insert(kLeakHydroxylPath[i]);
  EXPECT_EQ(odd.size(), 10u + 13u);
  EXPECT_EQ(shownIons(scene), odd);
  EXPECT_TRUE(scene.ionShown[proton(3)]);
  // Timer1 is from uncoupled. Timer10 carries on to frame B.
  EXPECT_EQ(timers.enabledSet(), (std::set<int>{1, 10}));

  const size_t before = trace.segments.size();
  // Frame B: oxygen cover 17 + 5 = 22, the frame timers 400 → 408 (2 %), one piece of 10 segments,
  // then Timer9 for the next frame A.
  animation.leakFrameB();
  EXPECT_EQ(even.size(), 9u + 13u);
  EXPECT_EQ(shownIons(scene), even);
  EXPECT_DOUBLE_EQ(scene.shape71Height, 22);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(timers.interval(t), 408);
  EXPECT_EQ(trace.segments.size(), before + 10);
  EXPECT_EQ(timers.enabledSet(), (std::set<int>{1, 9}));
}

TEST_F(AnimationTest, TheOxygenStopEndsBothCyclesRunsTheTraceFlatAndHidesEveryIon) {
  animation.uncoupled();
  animation.frame(1);
  animation.frame(2);
  animation.frame(3);
  animation.chevronStep(1);
  animation.chevronStep(2);
  // Step 3 shows position 3 and enables Timer8, which must outlive the stop.
  animation.chevronStep(3);  // position 3 shown, Timer8 pending
  animation.frame(4);
  // Every circle is set on, so that the stop's hiding of all ions shows.
  scene.ionShown.fill(true);
  // 177 + 5 = 182, so this frame B brings the oxygen stop.
  scene.shape71Height = 177;
  animation.leakFrameA();
  const double y = state.traceY;
  const double x = state.traceX;
  const size_t before = trace.segments.size();
  animation.leakFrameB();

  EXPECT_DOUBLE_EQ(scene.shape71Height, 182);
  EXPECT_TRUE(shownIons(scene).empty());
  EXPECT_FALSE(scene.atpShown);
  EXPECT_EQ(scene.chevronShown, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(timers.enabledSet(), std::set<int>{8});  // a chevron run under way goes on
  EXPECT_EQ(timers.interval(1), 400);                // not slowed in the last frame
  // 200 segments take the pen 1000 twips further at an unchanged y: the flat end of the trace.
  ASSERT_EQ(trace.segments.size(), before + 200);
  EXPECT_DOUBLE_EQ(state.traceX, x + 1000);
  EXPECT_DOUBLE_EQ(state.traceY, y);
}
