/*
 * Checks the affinity step's chromatogram for an enzyme already taken through ion exchange. It
 * checks which slots the three red bars stand in, how many random draws the run takes, and the
 * figures shown for the pooled fraction. purifiedByIonExchange builds the one starting state, and
 * only the fraction changes between cases.
 */
#include "affinity.h"

#include <gtest/gtest.h>

#include <string>

#include "random.h"
#include "test_support.h"

using namespace cavolde;
using namespace cavolde::affinity;

namespace {

// Yield 90 and factor 15 apply to ionxact 6375 and ionxprot 54, so the worked figures below can be
// traced from these values alone.
State purifiedByIonExchange(int fraction) {
  State s;
  s.afffraction = fraction;
  s.affyield = 90;
  s.affvol = 10;
  s.afffactor = 15;
  s.ionxact = 6375;
  s.ionxprot = 54;
  return s;
}

struct SlotCase {
  const char* name;
  int fraction;
};

class AffinityBars : public ::testing::TestWithParam<SlotCase> {};

// The tall bar stands in the slot the figures name, between two low bars.
TEST_P(AffinityBars, TallBarInTheNamedSlot) {
  const int f = GetParam().fraction;
  State s = purifiedByIonExchange(f);
  ombrelle::ScriptedRandom random{0.2, 0.4, 0.6};  // a, b, c
  const Chromatogram run = chromatography(s, random);
  // The run must use exactly the three scripted values, one for each bar.
  EXPECT_EQ(random.draws(), 3);
  ASSERT_EQ(run.bars.size(), 3u);
  // For f = 12, x0 = 90 + 220 = 310, so the tall bar spans from about 291.67 to 310.
  const double x0 = 90 + 55.0 * f / 3;  // right edge of slot f
  // Drawn in this order: low bar (a), tall bar (c), low bar (b).
  const Stroke& low1 = run.bars[0];
  const Stroke& tall = run.bars[1];
  const Stroke& low2 = run.bars[2];
  // The low bars sit in slots f - 1 and f + 1. The cases 5 and 26 are named the first and last
  // possible fractions, and both keep these neighbours inside the 30 slots.
  EXPECT_DOUBLE_EQ(std::min(low1.x1, low1.x2), chart::slotLeft(f - 1));
  EXPECT_DOUBLE_EQ(std::max(low1.x1, low1.x2), chart::slotRight(f - 1));
  EXPECT_DOUBLE_EQ(std::min(tall.x1, tall.x2), x0 - 55.0 / 3);
  EXPECT_DOUBLE_EQ(std::max(tall.x1, tall.x2), x0);
  EXPECT_DOUBLE_EQ(std::min(low2.x1, low2.x2), chart::slotLeft(f + 1));
  EXPECT_DOUBLE_EQ(std::max(low2.x1, low2.x2), chart::slotRight(f + 1));
  // Smaller y is higher: the tall bar reaches y 56, while the low bars stop just above the base
  // line.
  EXPECT_DOUBLE_EQ(std::min(low1.y1, low1.y2), 331);
  EXPECT_DOUBLE_EQ(std::min(tall.y1, tall.y2), 56);
  EXPECT_DOUBLE_EQ(std::min(low2.y1, low2.y2), 332);
  for (const Stroke& bar : run.bars) {
    EXPECT_EQ(bar.kind, Stroke::Kind::FilledBox);
    EXPECT_EQ(std::max(bar.y1, bar.y2), chart::kBaseLine);
    EXPECT_EQ(bar.colour, kRed);
    EXPECT_GE(std::min(bar.x1, bar.x2), chart::kLeft);
    EXPECT_LE(std::max(bar.x1, bar.x2), chart::kRight);
  }
  EXPECT_EQ(shownLines(run.figures)[0], "Fraction  " + std::to_string(f) + " ");
}

INSTANTIATE_TEST_SUITE_P(Table, AffinityBars,
                         ::testing::Values(SlotCase{"firstPossible5", 5}, SlotCase{"lastPossible26", 26}),
                         byName<SlotCase>);

TEST(Affinity, WorkedFigures573And0_36) {
  State s = purifiedByIonExchange(12);
  ombrelle::ScriptedRandom random;
  const Chromatogram run = chromatography(s, random);
  // affact = 6375 × 0.9 = 5737.5. Over 10 mL that is 573.75, shown floored as 573. Protein is 54 /
  // 15 = 3.6 mg, or 0.36 mg per mL.
  EXPECT_DOUBLE_EQ(s.affact, 5737.5);
  EXPECT_EQ(shownLines(run.figures), (std::vector<std::string>{
                                         "Fraction  12 ",
                                         "",
                                         "         volume =  10  mL",
                                         "         activity = 573 µmol /min /mL",
                                         "         protein =  0.36  mg /mL",
                                     }));
  // The gradient is two strokes, and the second ends at x 640, the grid's right edge.
  ASSERT_EQ(run.gradient.size(), 2u);
  EXPECT_EQ(run.gradient[0].y1, 300);
  EXPECT_EQ(run.gradient[1].x2, 640);
  EXPECT_EQ(run.gradient[1].y2, 80);
}

}  // namespace
