/*
 * Tests the trace module against the set-up chain's own choices. Each of the 96 incubations is
 * classified by runCase and checked against expectedCase, an independent reading of the same four
 * table rows. Each is also run at the two extreme draws to keep the trace inside the grid.
 * Single-purpose tests pin the draw order, the stroke geometry, the rate-law arithmetic, when ADP
 * reaches its floor, run numbering and headers, and the recorder frame. Most runs use a
 * ScriptedRandom of 0.5, which cancels the noise term, since a point's value is (oxygen used −
 * 100) + 200 × draw.
 */
#include "trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "incubation.h"

using namespace brennick;
using namespace brennick::trace;

namespace {

// One of the 96 incubations the set-up allows, by rows of its four tables.
struct Choice {
  int substrate, adp, inhibitor, dnp;
};

// Walks the set-up chain the way the program does: load, open, then substrate, ADP, inhibitor and
// DNP, each choice writing its fields into the returned state.
State stateFor(const Choice& c) {
  State state;
  incubation::SetupChain chain;
  chain.load();
  chain.open();
  chain.chooseSubstrate(c.substrate, state);
  chain.chooseAdp(c.adp, state);
  chain.chooseInhibitor(c.inhibitor, state);
  chain.chooseDnp(c.dnp, state);
  return state;
}

// Every combination once, in table order with the DNP row varying fastest; the four counts
// multiply to the 96 instances below.
std::vector<Choice> allChoices() {
  std::vector<Choice> all;
  for (int s = 0; s < incubation::kSubstrateCount; ++s)
    for (int a = 0; a < incubation::kAdpCount; ++a)
      for (int i = 0; i < incubation::kInhibitorCount; ++i)
        for (int d = 0; d < incubation::kDnpCount; ++d) all.push_back({s, a, i, d});
  return all;
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// the ADP amount is shown in nmol, e.g. 0.75 gives "ADP750".
std::string choiceName(const ::testing::TestParamInfo<Choice>& info) {
  const Choice& c = info.param;
  std::string name = std::string(incubation::kSubstrates[c.substrate].caption) + "_ADP" +
                     std::to_string(static_cast<int>(incubation::kAdpAmounts[c.adp].ADP * 1000)) + "_" +
                     incubation::kInhibitors[c.inhibitor].inhibitor + (c.dnp ? "_dnp" : "_noDnp");
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// The case as the biochemistry reads it: a blocked chain stops respiration whatever else is added;
// an uncoupler then drives it at full speed; without one, it rests unless ADP can be phosphorylated.
RunCase expectedCase(const Choice& c) {
  // Looked up by row and compared by name, not taken from runCase, so a change to either side
  // shows up as a mismatch.
  const std::string inhibitor = incubation::kInhibitors[c.inhibitor].inhibitor;
  const bool malate = c.substrate == 0;
  const bool blocksComplexI = inhibitor == "rotenone" || inhibitor == "amytal";
  const bool blocksLaterChain = inhibitor == "potassium cyanide" || inhibitor == "antimycin A";
  // Checked first, so cyanide or antimycin A wins even with DNP: {1,1,3,1} is inhibited.
  if (blocksLaterChain || (malate && blocksComplexI)) return RunCase::Inhibited;
  // DNP row 1 is the uncoupler; it wins over oligomycin and over no ADP, e.g. {0,0,0,1} is
  // uncoupled.
  if (c.dnp == 1) return RunCase::Uncoupled;
  // ADP row 0 means no ADP.
  if (c.adp == 0 || inhibitor == "oligomycin") return RunCase::State4;
  return RunCase::Coupled;
}

// Every red point of a run: the y of each step's end.
std::vector<double> redYs(const WholeRun& run) {
  // Blue marks are skipped, so a whole run gives exactly one y per step.
  std::vector<double> ys;
  for (const Stroke& s : run.strokes)
    if (s.colour == kTraceRed) ys.push_back(s.y2);
  return ys;
}

class EveryChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(EveryChoice, MapsToItsCase) {
  const State state = stateFor(GetParam());
  EXPECT_EQ(caseName(runCase(state)), std::string(caseName(expectedCase(GetParam()))));
}

// The lowest draws put every point highest, the highest draws (with the fastest resting rates)
// lowest; the trace stays between the 100 % and 0 % lines either way.
TEST_P(EveryChoice, StaysInsideTheGridWithTheWorstDraws) {
  // The two ends of a draw. At 0 each point sits 100 below the oxygen used and the resting rate is
  // 4. Just below 1 the point sits almost 100 above it and the resting rate is almost 6.
  for (double u : {0.0, std::nextafter(1.0, 0.0)}) {
    State state = stateFor(GetParam());
    // Every draw of this run returns u.
    ombrelle::ScriptedRandom random{u};
    const WholeRun run = runWhole(state, random);
    const std::vector<double> ys = redYs(run);
    // 800 steps give 800 red segments.
    ASSERT_EQ(ys.size(), 800u);
    for (double y : ys) {
      // kFullLine (690) is the top of the grid and kEmptyLine (9690) its foot; y grows downward.
      ASSERT_GE(y, kFullLine) << "draws " << u;
      ASSERT_LE(y, kEmptyLine) << "draws " << u;
    }
  }
}

// Each instance is named by choiceName, so a failure names its incubation.
INSTANTIATE_TEST_SUITE_P(All96, EveryChoice, ::testing::ValuesIn(allChoices()), choiceName);

struct NamedCase {
  const char* name;
  Choice choice;
  RunCase expected;
};

class NamedCases : public ::testing::TestWithParam<NamedCase> {};

// Hand-picked cases that pin the order of the tests. Oligomycin with DNP is uncoupled because
// state 4 needs no DNP, and succinate with amytal is coupled because amytal blocks only with
// malate.
TEST_P(NamedCases, MapsToItsCase) {
  EXPECT_EQ(caseName(runCase(stateFor(GetParam().choice))), std::string(caseName(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NamedCases,
    ::testing::Values(NamedCase{"MalateRotenoneWithoutAdpIsInhibited", {0, 0, 2, 0}, RunCase::Inhibited},
                      NamedCase{"OligomycinWithAdpWithoutDnpIsState4", {1, 2, 1, 0}, RunCase::State4},
                      NamedCase{"CyanideWithDnpIsInhibited", {1, 1, 3, 1}, RunCase::Inhibited},
                      NamedCase{"NoAdpWithDnpIsUncoupled", {0, 0, 0, 1}, RunCase::Uncoupled},
                      NamedCase{"SuccinateAmytalWithAdpIsCoupled", {1, 3, 5, 0}, RunCase::Coupled},
                      NamedCase{"OligomycinWithDnpIsUncoupled", {0, 3, 1, 1}, RunCase::Uncoupled}),
    [](const ::testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// Malate with 500 nmol ADP, a coupled run.
TEST(OxygenTrace, DrawsOfOneHalfCancelTheNoise) {
  State state = stateFor({0, 1, 0, 0});
  ombrelle::ScriptedRandom random{0.5};
  const WholeRun run = runWhole(state, random);
  const std::vector<double> ys = redYs(run);
  // In the buffer phase the oxygen used stays 1327, and a draw of 0.5 adds nothing. So y = 517 +
  // 2.5 × 345 = 1379.5, and 1379.5 / 1.725 = 799.7 is written as 799.
  for (int step = 0; step < kBufferSteps; ++step) EXPECT_EQ(ys[step], 517 + 2.5 * 345) << "step " << step;
  for (int line = 2; line < 2 + kBufferSteps; ++line) EXPECT_EQ(run.fileLines[line], " 799 ");
  // The additions take up where the mitochondria left off: no step at their mark.
  EXPECT_EQ(ys[200], ys[199]);
}

// Succinate with 1000 nmol ADP: 800 red segments plus two blue marks make 802 strokes.
TEST(OxygenTrace, GeometryOfARun) {
  State state = stateFor({1, 3, 0, 0});
  ombrelle::ScriptedRandom random{0.5};
  const WholeRun run = runWhole(state, random);
  ASSERT_EQ(run.strokes.size(), 802u);
  const Stroke& first = run.strokes[0];
  // The pen starts at the grid's left edge and moves 10 twips a step, so the last segment ends at
  // 1450 + 800 × 10 = 9450.
  EXPECT_EQ(first.x1, 1450);
  EXPECT_EQ(first.y1, 1379.5);
  EXPECT_EQ(first.x2, 1460);
  EXPECT_EQ(run.strokes.back().x2, 9450);
  // The two blue marks, each before the first segment of its phase.
  const Stroke& mitochondria = run.strokes[100];
  EXPECT_EQ(mitochondria.colour, kMarkBlue);
  EXPECT_EQ(mitochondria.x1, 2450);
  EXPECT_EQ(mitochondria.x2, 2450);
  EXPECT_EQ(mitochondria.y2, 300);
  EXPECT_EQ(mitochondria.y1, run.strokes[99].y2);
  // 100 buffer segments, one mark and 100 mitochondria segments put the second mark at index 201,
  // at x 3450.
  const Stroke& additions = run.strokes[201];
  EXPECT_EQ(additions.colour, kMarkBlue);
  EXPECT_EQ(additions.x1, 3450);
  EXPECT_EQ(additions.y2, 500);
  EXPECT_EQ(run.strokes[202].x1, 3450);
}

// Scripts every draw so that each resting rate is known.
TEST(OxygenTrace, DrawOrderAndRestingRates) {
  State state = stateFor({0, 0, 0, 0});  // no ADP: a state 4 run draws a second resting rate
  ombrelle::ScriptedRandom random;
  for (int i = 0; i < 100; ++i) random.push(0.5);
  // The resting rate is drawn as step 100 begins, before that step's noise, so it comes 101st; 2 ×
  // 0.25 + 4 = 4.5.
  random.push(0.25);  // r = 4.5 for the mitochondria
  for (int i = 0; i < 100; ++i) random.push(0.5);
  // A state 4 run draws its second rate as step 200 begins, again before that step's noise: 2 ×
  // 0.75 + 4 = 5.5.
  random.push(0.75);  // r = 5.5 for the additions
  // The noise of step 200.
  random.push(0.5);
  const WholeRun run = runWhole(state, random);
  EXPECT_EQ(run.runCase, RunCase::State4);
  // 800 noise draws plus the two resting rates.
  EXPECT_EQ(random.draws(), 802);
  const std::vector<double> ys = redYs(run);
  // The resting rate moves the oxygen used before each point is computed.
  EXPECT_DOUBLE_EQ(ys[100], traceY(1327 + 4.5, 2.5));
  // After 100 mitochondria steps: 1327 + 100 × 4.5 = 1777.
  EXPECT_DOUBLE_EQ(ys[199], traceY(1327 + 450, 2.5));
  EXPECT_DOUBLE_EQ(ys[200], traceY(1777 + 5.5, 2.5));
  EXPECT_DOUBLE_EQ(ys[799], traceY(1777 + 5.5 * 600, 2.5));

  State coupled = stateFor({0, 1, 0, 0});
  ombrelle::ScriptedRandom once{0.5};
  runWhole(coupled, once);
  // A coupled run draws only the mitochondria's resting rate: 800 + 1.
  EXPECT_EQ(once.draws(), 801);  // no second resting rate
}

TEST(OxygenTrace, InhibitedAdditionsAreFlat) {
  // Succinate with antimycin A and DNP is inhibited. No rate and no rate law move the oxygen used,
  // and with noise cancelled every additions point repeats step 199.
  State state = stateFor({1, 2, 4, 1});
  ombrelle::ScriptedRandom random{0.5};
  const std::vector<double> ys = redYs(runWhole(state, random));
  for (int step = 200; step < 800; ++step) EXPECT_EQ(ys[step], ys[199]) << "step " << step;
}

// S = 2.5 × 10 mM × 1000 = 25000, with the coupled floor 15 and P/O 3; ADP 500 is above the floor,
// so it is used as given.
TEST(RateLaw, FirstStepOfACoupledMalateRun) {
  RateLaw law{25000, 15};
  double ADP = 500;
  const double v = rateLawStep(1777, law, ADP, 3);
  // Terms: 1 + 0.619 + 20 + 0.04 + 0.495, the last from 1.1e10 / (1777 × 500 × 25000).
  const double D = 1 + 1100.0 / 1777 + 10000.0 / 500 + 1000.0 / 25000 + 1.1e10 / ((1777.0 * 500) * 25000);
  EXPECT_DOUBLE_EQ(v, 0.02 * (5000 / D));
  EXPECT_NEAR(v, 4.5138, 5e-5);  // D = 22.154
  EXPECT_DOUBLE_EQ(law.S, 25000 - v);
  EXPECT_DOUBLE_EQ(ADP, 500 - 3 * v);
}

// ADP equal to the floor counts as "not above" and is set to it. The floor is applied only before
// the step, so PO × v then takes ADP below it.
TEST(RateLaw, AdpNotAboveTheFloorIsRaisedToIt) {
  RateLaw law{25000, 15};
  double ADP = 15;
  const double v = rateLawStep(5000, law, ADP, 1.6);
  const double D = 1 + 1100.0 / 5000 + 10000.0 / 15 + 1000.0 / 25000 + 1.1e10 / ((5000.0 * 15) * 25000);
  EXPECT_DOUBLE_EQ(v, 0.02 * (5000 / D));
  EXPECT_DOUBLE_EQ(ADP, 15 - 1.6 * v);
}

// When the ADP of each run reaches its floor (steps of the additions), and where the trace ends.
struct FloorCase {
  const char* name;
  Choice choice;
  int earliest, latest;  // the step of the additions that reaches the floor
};

class AdpFloor : public ::testing::TestWithParam<FloorCase> {};

// Counts additions steps until the state's ADP first falls to the floor; Run writes ADP back to
// the state as it goes.
TEST_P(AdpFloor, ReachedWithinTheExpectedSteps) {
  const FloorCase& c = GetParam();
  State state = stateFor(c.choice);
  // The same floors trace.cpp gives the rate law: 1 with DNP, 15 without.
  const double floor = c.choice.dnp ? 1 : 15;
  ombrelle::ScriptedRandom random{0.5};
  trace::Run run(state, random);
  int reached = -1;
  while (!run.done()) {
    run.next();
    // Only after step 200. Before the additions the state still holds ADP as chosen (e.g. 0.5, not
    // 500), which would already sit below the floor.
    if (reached < 0 && run.stepsTaken() > 200 && state.ADP <= floor) reached = run.stepsTaken() - 200;
  }
  EXPECT_GE(reached, c.earliest);
  EXPECT_LE(reached, c.latest);
}

INSTANTIATE_TEST_SUITE_P(Runs, AdpFloor,
                         ::testing::Values(FloorCase{"Malate500", {0, 1, 0, 0}, 120, 145},
                                           FloorCase{"Malate1000", {0, 3, 0, 0}, 120, 145},
                                           FloorCase{"Succinate500", {1, 1, 0, 0}, 220, 270},
                                           FloorCase{"Succinate1000", {1, 3, 0, 0}, 220, 270},
                                           FloorCase{"UncoupledMalate", {0, 0, 0, 1}, 330, 370}),
                         [](const ::testing::TestParamInfo<FloorCase>& info) { return std::string(info.param.name); });

TEST(OxygenTrace, UncoupledRunLevelsOffNearTheFoot) {
  // Malate with oligomycin and DNP is uncoupled. The run replaces the chosen 750 nmol with 2000
  // and the P/O with 2.2, so the trace runs almost to the 0 % line at 9690.
  State state = stateFor({0, 2, 1, 1});
  ombrelle::ScriptedRandom random{0.5};
  const std::vector<double> ys = redYs(runWhole(state, random));
  EXPECT_GT(ys.back(), 9340);
  EXPECT_LT(ys.back(), 9470);
  EXPECT_LT(ys.back() - ys[700], 20);  // levelled off
  EXPECT_EQ(state.PO, 2.2);
  // Below the floor of 1, since the floor is applied only before each step.
  EXPECT_LT(state.ADP, 1.0);
}

TEST(OxygenTrace, RunsAreCountedAndHeaded) {
  State state = stateFor({0, 1, 0, 0});
  ombrelle::ScriptedRandom random{0.5};
  // The constructor counts the run, so a state at 0 heads its file "Expt 1".
  const WholeRun first = runWhole(state, random);
  EXPECT_EQ(first.fileLines[0], "Expt 1     Incubation of mitochondria with malate and 500 nmol ADP");
  EXPECT_EQ(first.fileLines[1], "           with no inhibitor and no dinitrophenol");
  EXPECT_EQ(first.fileLines.size(), 802u);
  EXPECT_LE(state.ADP, 15);  // a coupled run leaves the nmol left

  // Choosing again rewrites ADP, which the first run left at its leftover nmol, before the second
  // run counts itself as Expt 2.
  incubation::SetupChain chain;
  chain.load();
  chain.open();
  chain.chooseSubstrate(1, state);
  chain.chooseAdp(2, state);
  chain.chooseInhibitor(4, state);
  chain.chooseDnp(1, state);
  EXPECT_EQ(additionsText(state), "ADP + antimycin A + dinitrophenol");
  const WholeRun second = runWhole(state, random);
  EXPECT_EQ(second.fileLines[0], "Expt 2     Incubation of mitochondria with succinate and 750 nmol ADP");
  EXPECT_EQ(second.fileLines[1], "           with antimycin A and dinitrophenol");
}

// 5 verticals, 11 horizontals and 2 ticks, in that order, which the indexes below rely on.
TEST(RecorderFrame, GridThenTicksInGrey) {
  const DrawingPlan frame = recorderFrame();
  ASSERT_EQ(frame.size(), 5u + 11u + 2u);
  for (const Stroke& s : frame) EXPECT_EQ(s.colour, kGridGrey);
  // Verticals are 2000 apart from x 1450, so the fifth is at 9450.
  EXPECT_EQ(frame[4].x1, 9450);
  EXPECT_EQ(frame[4].y2, 9690);
  EXPECT_EQ(frame[15].y1, 9690);
  EXPECT_EQ(frame[15].x2, 9450);
  // The ticks reach left from the grid to x 450, one at 100 % and one at 0 %.
  EXPECT_EQ(frame[16].x2, 450);
  EXPECT_EQ(frame[16].y2, 690);
  EXPECT_EQ(frame[17].y1, 9690);
  EXPECT_EQ(legendText(), " oxygen saturation \r\n\n100% = \r\n1000 nmol O ");
}

}  // namespace
