/*
 * Runs the affinity step for the shared state: it draws the three bars of one narrow peak at the
 * fraction chosen at start, with the salt gradient, and it derives the purified activity and
 * protein from the ion exchange totals.
 */
#include "affinity.h"

#include <cmath>

namespace cavolde::affinity {

using ombrelle::tab;

Chromatogram chromatography(State& s, ombrelle::Random& random) {
  Chromatogram out;
  // y grows downwards from the base line at 338, so tops between 330 and 335 give low bars and a
  // top between 50 and 60 gives the tall bar.
  const double a = 330 + 5 * random.uniform();
  const double b = 330 + 5 * random.uniform();
  const double c = 50 + 10 * random.uniform();
  // The tall bar goes in the very slot the figures name, like the ion exchange peak.
  const int f = s.afffraction;
  out.bars = {
      filledBox(chart::slotRight(f - 1), a, chart::slotLeft(f - 1), chart::kBaseLine, kRed),
      filledBox(chart::slotLeft(f), c, chart::slotRight(f), chart::kBaseLine, kRed),
      filledBox(chart::slotLeft(f + 1), chart::kBaseLine, chart::slotRight(f + 1), b, kRed),
  };
  // The gradient lies flat from x 90 to 190, then rises to y 80 at the right edge.
  out.gradient = {line(90, 300, 190, 300, kBlue), line(190, 300, 640, 80, kBlue)};

  // For example, a yield of 80 % on an ion exchange activity of 500 gives 400.
  s.affact = (s.affyield / 100) * s.ionxact;
  const double protein = s.ionxprot / s.afffactor;
  // Protein per mL is cut to two decimals: 2.469 becomes 246.9 × 0.01, floored to 2.46.
  out.figures = {
      {{"Fraction ", s.afffraction}},
      {},
      {{tab(10), "volume = ", s.affvol, " mL"}},
      {{tab(10), "activity =", std::floor(s.affact / s.affvol), "µmol /min /mL"}},
      {{tab(10), "protein = ", std::floor(100 * protein / s.affvol) / 100, " mg /mL"}},
  };
  return out;
}

}  // namespace cavolde::affinity
