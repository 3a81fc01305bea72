#pragma once
// The enzyme of a run: its native mass, subunits and its behaviour in every step, drawn once when
// the program starts, thirteen draws in a fixed order.
#include "cavolde_state.h"
#include "random.h"

namespace cavolde {

// A subunit's mass is the native mass times numerator, divided by denominator (exact, not
// rounded); a dimer's third subunit is 0 / 1.
struct SubunitFraction {
  int numerator;
  int denominator;
};
struct SubunitPattern {
  int subunits;
  SubunitFraction sub1, sub2, sub3;
};
inline constexpr SubunitPattern kSubunitPatterns[6] = {
    // subunits  mrsub1   mrsub2   mrsub3
    {2, {1, 2}, {1, 2}, {0, 1}},  // 1: two halves
    {2, {2, 3}, {1, 3}, {0, 1}},  // 2
    {3, {1, 4}, {1, 4}, {1, 2}},  // 3
    {3, {1, 3}, {1, 3}, {1, 3}},  // 4: three thirds
    {3, {1, 2}, {1, 4}, {1, 4}},  // 5
    {3, {2, 3}, {1, 6}, {1, 6}},  // 6
};

// Sets mrsub1..3 from mrnative and a pattern 1 to 6.
void setSubunits(State& state, int pattern);

// The thirteen draws, in this order: mrnative, subunit pattern, pptsat, amso4yield, supprot,
// supact, amso4vol, pI, ionxyield, ionxfactor, affyield, afffactor, afffraction; also sets the two
// fixed volumes ionxvol and affvol. Every value stays in its range even for the largest draw below
// 1: a whole number is kept at its highest value, a fraction below its open upper bound.
void drawEnzyme(State& state, ombrelle::Random& random);

}  // namespace cavolde
