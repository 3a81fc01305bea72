// The trace model and the slowing arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animation.h"
#include "case_name.h"
#include "trace.h"

using namespace tarnwell;
using ombrelle::testing::rowNames;

TEST(Baseline, DrawsTheRateFirstThenOneNoisePerSegment) {
  // Rate 4 + 2 x 0.5 = 5; noises 0, then 0.25, then 1 (the highest a draw can nearly reach).
  ombrelle::ScriptedRandom random{0.5, 0.0, 0.25, 1.0};
  State state;
  RecordedTrace box;
  drawBaseline(state, random, box, 3, kRed);

  ASSERT_EQ(box.segments.size(), 3u);
  EXPECT_EQ(random.draws(), 4);
  const ombrelle::Stroke& first = box.segments[0];
  EXPECT_DOUBLE_EQ(first.x1, 450);
  EXPECT_DOUBLE_EQ(first.y1, 862);
  EXPECT_DOUBLE_EQ(first.x2, 460);
  // The first level is 1327 + 5 - 100 + 200 × 0 = 1232. It maps to a height by 517 + 345 × level /
  // 1327.
  EXPECT_DOUBLE_EQ(first.y2, 517 + 345 * (1327 + 5 - 100 + 0.0) / 1327);
  EXPECT_DOUBLE_EQ(box.segments[1].y2, 517 + 345 * (1327 + 10 - 100 + 50.0) / 1327);
  EXPECT_DOUBLE_EQ(box.segments[2].y2, 517 + 345 * (1327 + 15 - 100 + 200.0) / 1327);
  EXPECT_DOUBLE_EQ(box.segments[1].x1, first.x2);
  EXPECT_DOUBLE_EQ(box.segments[1].y1, first.y2);
  EXPECT_EQ(box.segments[2].colour, kRed);
  // The stored level holds only the rate steps, 1327 + 3 × 5, without the last segment's noise.
  // The pen ends three 10-twip steps on, at x 480.
  EXPECT_DOUBLE_EQ(state.baselineO2, 1327 + 15);
  EXPECT_DOUBLE_EQ(state.traceX, 480);
  EXPECT_DOUBLE_EQ(state.traceY, box.segments[2].y2);
}

TEST(Baseline, StartsAfreshWhereverThePenWas) {
  ombrelle::ScriptedRandom random{0.3};
  // Whatever these four values set for the pen and the level, drawBaseline resets them before
  // drawing.
  State state{5000, 3000, 4000, 1};
  RecordedTrace box;
  drawBaseline(state, random, box, 300, kGrey);
  ASSERT_EQ(box.segments.size(), 300u);
  EXPECT_DOUBLE_EQ(box.segments.front().x1, 450);
  EXPECT_DOUBLE_EQ(box.segments.front().y1, 862);
  // 300 segments of 10 twips from x 450 end at 3450.
  EXPECT_DOUBLE_EQ(state.traceX, 3450);
  EXPECT_EQ(box.segments.back().colour, kGrey);
}

TEST(Baseline, TheUnseededGeneratorDrawsTheSameTraceInEveryRun) {
  // Each call makes its own never-seeded generator and draws 50 and then 300 segments, which is
  // 352 draws in all.
  auto draw = [] {
    ombrelle::Random neverSeeded;
    State state;
    RecordedTrace box;
    drawBaseline(state, neverSeeded, box, 50, kRed);
    drawBaseline(state, neverSeeded, box, 300, kRed);
    return box.segments;
  };
  const auto first = draw();
  const auto second = draw();
  ASSERT_EQ(first.size(), second.size());
  bool noisy = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].y2, second[i].y2) << "segment " << i;
    // Equality alone would also hold for a trace without noise, so at least one change between
    // neighbouring ends is required too.
    if (i > 0 && first[i].y2 != first[i - 1].y2) noisy = true;
  }
  EXPECT_TRUE(noisy);
}

struct PieceCase {
  const char* name;
  double startY;
  double a, k;
  double firstDrop;  // how far the first segment lowers the pen, twips
};

class StatePiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(StatePiece, EachSegmentClosesTheFractionKOfTheGapToItsLevel) {
  const PieceCase& c = GetParam();
  State state;
  state.traceX = 1000;
  state.traceY = c.startY;
  RecordedTrace box;
  drawStatePiece(state, box, 10, c.a, c.k);

  ASSERT_EQ(box.segments.size(), 10u);
  // Coupled from 690: (690 + 25) × 0.991 = 708.565, a drop of 18.565. Leak from 4200, which is
  // below its level of 4158: 4242 × 0.99 = 4199.58, so the pen moves up 0.42.
  EXPECT_NEAR(box.segments[0].y2 - c.startY, c.firstDrop, 0.05);
  EXPECT_DOUBLE_EQ(box.segments[9].x2, 1050);
  for (const ombrelle::Stroke& s : box.segments) EXPECT_EQ(s.colour, kRed);
  // After m segments the gap to the level a (1 - k) / k is (1 - k)^m of what it was.
  const double level = c.k > 0 ? c.a * (1 - c.k) / c.k : c.startY;
  EXPECT_NEAR(state.traceY, level + (c.startY - level) * std::pow(1 - c.k, 10), 1e-6);
  EXPECT_DOUBLE_EQ(state.traceX, 1050);
}

INSTANTIATE_TEST_SUITE_P(
    Trace, StatePiece,
    ::testing::Values(PieceCase{"coupled from full saturation", 690, 25, 0.009, 18.565},
                      PieceCase{"coupled at its level stays level", 25 * 0.991 / 0.009, 25, 0.009, 0},
                      PieceCase{"leak from full saturation", 690, 42, 0.01, 34.68},
                      PieceCase{"leak below its level rises", 4200, 42, 0.01, -0.42},
                      PieceCase{"flat", 2000, 0, 0, 0}),
    ombrelle::testing::rowNames<PieceCase>([](const PieceCase& c) { return std::string(c.name); }));

TEST(CyclePieces, CoupledAndLeakPiecesAreTenSegmentsAndTheFlatEndIs1000TwipsLevel) {
  State state;
  state.traceX = 950;
  state.traceY = 900;
  RecordedTrace box;
  drawCoupledPiece(state, box);
  EXPECT_NEAR(box.segments[0].y2, (900 + 25) * 0.991, 1e-9);
  drawLeakPiece(state, box);
  // segments[10] is the leak piece's first segment, which starts at the coupled piece's last end.
  EXPECT_NEAR(box.segments[10].y2, (box.segments[9].y2 + 42) * 0.99, 1e-9);
  const double reached = state.traceY;
  drawFlatEnd(state, box);
  // There are 10 + 10 + 200 segments. The x travel is 10 × 5 + 10 × 5 + 200 × 5 twips.
  ASSERT_EQ(box.segments.size(), 220u);
  EXPECT_DOUBLE_EQ(state.traceX, 950 + 100 + 1000);
  EXPECT_DOUBLE_EQ(state.traceY, reached);
}

struct SlowingCase {
  const char* name;
  int interval;
  int expected;
};

class Slowing : public ::testing::TestWithParam<SlowingCase> {};

TEST_P(Slowing, LengthensByTwoPerCentRoundingHalvesToEven) {
  EXPECT_EQ(slowed(GetParam().interval), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, Slowing,
    ::testing::Values(SlowingCase{"first slowing", 100, 102}, SlowingCase{"rounds up past a half", 126, 129},
                      SlowingCase{"half up to even", 225, 230}, SlowingCase{"half down to even", 275, 280},
                      SlowingCase{"leak start", 400, 408}, SlowingCase{"rounds down below a half", 432, 441},
                      SlowingCase{"zero stays zero", 0, 0}),
    ombrelle::testing::rowNames<SlowingCase>([](const SlowingCase& c) { return std::string(c.name); }));

TEST(Slowing, SixtyFiveSlowingsFrom100EndAt356AndThirtyTwoFrom400At753) {
  int normal = 100;
  // Each slowing starts from the previous rounded integer, so the end values depend on the
  // rounding at every step.
  for (int i = 0; i < 65; ++i) normal = slowed(normal);
  EXPECT_EQ(normal, 356);
  int leak = 400;
  for (int i = 0; i < 32; ++i) leak = slowed(leak);
  EXPECT_EQ(leak, 753);
}
