/*
 * Checks drawEnzyme, which fills the enzyme's variables from thirteen random draws, and
 * setSubunits, which splits the native mass into subunit masses by pattern. Scripted draws pin
 * down which draw feeds which variable and where each range ends.
 */
#include "random_enzyme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "random.h"
#include "test_support.h"

using namespace cavolde;

namespace {

TEST(RandomEnzyme, ThirteenDrawsSetTheVariablesInOrder) {
  // Each draw gives its variable a value no other position would give it.
  ombrelle::ScriptedRandom random{0.5, 0.5, 0.5, 0.25, 0.1, 0.2, 0.4, 0.3, 0.5, 0.6, 0.7, 0.8, 0.9};
  State s;
  drawEnzyme(s, random);
  EXPECT_EQ(random.draws(), 13);
  // Worked values: 0.5 gives mrnative 115, halfway through 80 to 149, and 0.1 gives supprot 18300,
  // three steps of 100 above 18000. ionxvol and affvol take none of the thirteen draws.
  EXPECT_EQ(s.mrnative, 115);
  EXPECT_EQ(s.subunitPattern, 4);
  EXPECT_EQ(s.pptsat, 50);
  EXPECT_DOUBLE_EQ(s.amso4yield, 80);
  EXPECT_EQ(s.supprot, 18300);
  EXPECT_EQ(s.supact, 9600);
  EXPECT_EQ(s.amso4vol, 110);
  EXPECT_DOUBLE_EQ(s.pI, 5.2);
  EXPECT_EQ(s.ionxvol, 30);
  EXPECT_DOUBLE_EQ(s.ionxyield, 75);
  EXPECT_DOUBLE_EQ(s.ionxfactor, 160);
  EXPECT_DOUBLE_EQ(s.affyield, 92);
  EXPECT_EQ(s.affvol, 10);
  EXPECT_DOUBLE_EQ(s.afffactor, 18);
  EXPECT_EQ(s.afffraction, 24);
}

// Every draw at one extreme of the generator.
struct ExtremeCase {
  const char* name;
  double r;
  int mrnative, pattern, pptsat, supprot, supact, amso4vol, afffraction;
};

class RandomEnzymeExtremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(RandomEnzymeExtremes, EveryValueStaysInItsRange) {
  const ExtremeCase& c = GetParam();
  ombrelle::ScriptedRandom random{c.r};  // repeats its one value
  State s;
  drawEnzyme(s, random);
  EXPECT_EQ(random.draws(), 13);
  // r = 0 gives every lower bound, and the largest double below 1 gives every upper bound:
  // mrnative 80 to 149, pattern 1 to 6, pptsat 30 to 70, afffraction 5 to 26.
  EXPECT_EQ(s.mrnative, c.mrnative);
  EXPECT_EQ(s.subunitPattern, c.pattern);
  EXPECT_EQ(s.pptsat, c.pptsat);
  EXPECT_EQ(s.supprot, c.supprot);
  EXPECT_EQ(s.supact, c.supact);
  EXPECT_EQ(s.amso4vol, c.amso4vol);
  EXPECT_EQ(s.afffraction, c.afffraction);
  // The fractions: from the lower bound up to, never at, the upper one.
  auto inRange = [](double v, double lo, double hi) { return v >= lo && v < hi; };
  EXPECT_PRED3(inRange, s.amso4yield, 75, 95);
  EXPECT_PRED3(inRange, s.pI, 4, 8);
  EXPECT_PRED3(inRange, s.ionxyield, 65, 85);
  EXPECT_PRED3(inRange, s.ionxfactor, 100, 200);
  EXPECT_PRED3(inRange, s.affyield, 85, 95);
  EXPECT_PRED3(inRange, s.afffactor, 10, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomEnzymeExtremes,
    ::testing::Values(ExtremeCase{"zero", 0, 80, 1, 30, 18000, 9000, 100, 5},
                      ExtremeCase{"largestBelowOne", std::nextafter(1.0, 0.0), 149, 6, 70, 20900, 11900, 124, 26}),
    byName<ExtremeCase>);

// The subunit masses of each pattern for a native mass of 100 k: exact fractions, not rounded.
struct PatternCase {
  const char* name;
  int pattern;
  double mrsub1, mrsub2, mrsub3;
};

class SubunitPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SubunitPatterns, MassesAreExactFractionsOfTheNativeMass) {
  const PatternCase& c = GetParam();
  State s;
  s.mrnative = 100;
  setSubunits(s, c.pattern);
  // Equality is exact, so pattern 2 must give 200/3 itself, with no rounding.
  EXPECT_EQ(s.mrsub1, c.mrsub1);
  EXPECT_EQ(s.mrsub2, c.mrsub2);
  EXPECT_EQ(s.mrsub3, c.mrsub3);
  // Patterns with two subunits leave mrsub3 at 0, and the SDS gel then draws no third band.
  EXPECT_EQ(kSubunitPatterns[c.pattern - 1].subunits == 2, s.mrsub3 == 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SubunitPatterns,
                         ::testing::Values(PatternCase{"pattern1_twoHalves", 1, 50, 50, 0},
                                           PatternCase{"pattern2_twoThirdsAndAThird", 2, 200.0 / 3, 100.0 / 3, 0},
                                           PatternCase{"pattern3_quartersAndAHalf", 3, 25, 25, 50},
                                           PatternCase{"pattern4_threeThirds", 4, 100.0 / 3, 100.0 / 3, 100.0 / 3},
                                           PatternCase{"pattern5_aHalfAndQuarters", 5, 50, 25, 25},
                                           PatternCase{"pattern6_twoThirdsAndSixths", 6, 200.0 / 3, 100.0 / 6,
                                                       100.0 / 6}),
                         byName<PatternCase>);

}  // namespace
