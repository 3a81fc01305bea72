#include "sds_gel.h"

#include <cmath>

namespace cavolde::sds_gel {

using ombrelle::tab;

int migration(double mass) {
  // Only a mass above 0 has a logarithm; run() never asks for another.
  if (!(mass > 0)) return 0;
  return 600 - static_cast<int>(std::floor(100 * std::log(mass)));
}

Gel electrophoresis(const State& s) {
  Gel out;
  out.origin = line(0, 85, 312, 85, kLightGrey);
  for (int m : kMarkerMasses) {
    const int d = migration(m);
    out.markerBands.push_back(filledBox(50, 2 * d, 120, 2 * d - 5, kBlue));
  }
  for (double m : {s.mrsub1, s.mrsub2, s.mrsub3}) {
    if (!(m > 0)) continue;  // a dimer has no third subunit
    const int d = migration(m);
    out.sampleBands.push_back(filledBox(192, 2 * d, 262, 2 * d - 5, kBlue));
  }
  out.markerList = {
      {{tab(3), "The left channel shows molecular mass markers:"}},
      {{tab(3), "15, 25, 50, 75, 100, 125, 150, 175 and 200k"}},
  };
  return out;
}

}  // namespace cavolde::sds_gel
