/*
 * Builds the two gel filtration traces as lists of line segments, together with the texts for the
 * two explanation boxes. Each trace starts at chart::kLeft and moves 3 pixels per step while the
 * step counter runs down from kSteps, so a larger elution index stands further left. Each step
 * draws baseline noise, except the three steps around a peak index, which climb, top out and fall.
 */
#include "gel_filtration.h"

#include <cmath>

namespace cavolde::gel_filtration {

using ombrelle::tab;

int elutionIndex(double mass) {
  // Only a mass above 0 has a logarithm; without one there is no peak in the 550 steps.
  if (!(mass > 0)) return -1;
  // For a mass of 100k: 100 ln 100 = 460.5, and subtracting 3.9 gives 456.6, which floors to index
  // 456.
  return static_cast<int>(std::floor(100 * std::log(mass) - 3.9));
}

Chromatogram chromatography(const State& s, ombrelle::Random& random) {
  Chromatogram out;
  auto r = [&random] { return random.uniform(); };

  const int e = elutionIndex(s.mrnative);
  double x = chart::kLeft, y = chart::kBaseLine;
  for (int i = kSteps; i >= 1; --i) {
    const double nx = x + 3;
    double ny = 336 + 4 * r();
    // Each peak value is set relative to the previous point: 100 pixels up, about 200 more, then
    // 200 back down.
    if (i == e + 1) ny = y - 100;
    if (i == e) ny = y - 200 + 20 * r();
    if (i == e - 1) ny = y + 200;
    out.sample.push_back(line(x, y, nx, ny, kRed));
    x = nx;
    y = ny;
  }

  int markerIndex[7];
  for (int k = 0; k < 7; ++k) markerIndex[k] = elutionIndex(kMarkerMasses[k]);
  x = chart::kLeft;
  y = chart::kBaseLine;
  for (int i = kSteps; i >= 1; --i) {
    const double nx = x + 3;
    double ny = 336 + 4 * r();
    // The markers' indices lie far apart, so each step falls beside at most one marker.
    for (int m : markerIndex) {
      if (i == m + 1) ny = y - 50 + 10 * r();
      if (i == m) ny = y - 100 + 20 * r();
      if (i == m - 1) ny = y + 100 + 10 * r();
    }
    out.markers.push_back(line(x, y, nx, ny, kBlue));
    x = nx;
    y = ny;
  }

  out.sampleText = {
      {{tab(5), "The figure shows monitoring of the column eluate at 280 nm (to measure protein)"}},
      {{tab(5), "when the fraction purified by affinity chromatography was applied to the column."}},
      {},
      {{tab(5), "The enzyme appears to have been purified to homogeneity."}},
  };
  out.markerText = {
      {{tab(5), "The blue lines show the elution of a series of molecular mass markers:"}},
      {},
      {{tab(10), "50, 75, 100, 125, 150, 175 and 200k."}},
      {},
      {{tab(5), "From this information you should be able to estimate the molecular mass of the enzyme"}},
  };
  return out;
}

}  // namespace cavolde::gel_filtration
