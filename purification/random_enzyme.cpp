#include "random_enzyme.h"

#include <algorithm>
#include <cmath>

namespace cavolde {

namespace {

// r x 70 + 80 and its kind round up to the bound itself for the draws just below 1.
int wholeIn(double value, int lowest, int highest) {
  return std::clamp(static_cast<int>(std::floor(value)), lowest, highest);
}

// A range that stops short of its upper bound must not reach it by rounding either.
double below(double value, double bound) { return std::min(value, std::nextafter(bound, 0.0)); }

double subunitMass(int native, SubunitFraction f) {
  return static_cast<double>(native) * f.numerator / f.denominator;
}

}  // namespace

void setSubunits(State& state, int pattern) {
  state.subunitPattern = std::clamp(pattern, 1, 6);
  const SubunitPattern& p = kSubunitPatterns[state.subunitPattern - 1];
  state.mrsub1 = subunitMass(state.mrnative, p.sub1);
  state.mrsub2 = subunitMass(state.mrnative, p.sub2);
  state.mrsub3 = subunitMass(state.mrnative, p.sub3);
}

void drawEnzyme(State& s, ombrelle::Random& random) {
  auto r = [&random] { return random.uniform(); };
  s.mrnative = wholeIn(r() * 70 + 80, 80, 149);
  setSubunits(s, wholeIn(r() * 6, 0, 5) + 1);
  s.pptsat = wholeIn((r() * 50 + 30) / 10, 3, 7) * 10;
  s.amso4yield = below(r() * 20 + 75, 95);
  s.supprot = wholeIn(r() * 30 + 180, 180, 209) * 100;
  s.supact = wholeIn(r() * 30 + 90, 90, 119) * 100;
  s.amso4vol = wholeIn(r() * 25 + 100, 100, 124);
  s.pI = below(r() * 4 + 4, 8);
  s.ionxvol = 30;
  s.ionxyield = below(r() * 20 + 65, 85);
  s.ionxfactor = below(r() * 100 + 100, 200);
  s.affyield = below(r() * 10 + 85, 95);
  s.affvol = 10;
  s.afffactor = below(r() * 10 + 10, 20);
  s.afffraction = wholeIn(r() * 22 + 5, 5, 26);
}

}  // namespace cavolde
