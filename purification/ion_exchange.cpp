/*
 * Decides whether the enzyme binds at the chosen pH. For a run, it places five activity bars
 * around the peak fraction, adds a fixed two-segment salt gradient, and derives ionxact and
 * ionxprot from the ammonium sulphate figures.
 */
#include "ion_exchange.h"

#include <algorithm>
#include <cmath>

namespace cavolde::ion_exchange {

using ombrelle::tab;

Binding bindingTest(double chosenpH, double pI) {
  if (chosenpH <= pI) return {false, "Enzyme eluted in void volume", kRed};
  return {true, "No enzyme eluted in void volume", kBlue};
}

int peakFraction(double chosenpH, double pI) {
  // At pH 7.0 with a pI of 5.2: 3 + floor(5.4) = 8, so the bars stand in fractions 6 to 10.
  const double p = 3 + std::floor(3 * (chosenpH - pI));
  return static_cast<int>(std::clamp(p, 3.0, chart::kSlots - 2.0));
}

Chromatogram chromatography(State& s, ombrelle::Random& random) {
  Chromatogram out;
  out.peak = peakFraction(s.chosenpH, s.pI);
  // Tops of bars p - 2 .. p + 2; the second varies over one pixel only.
  const double spread[5] = {5, 1, 5, 5, 5};
  const double base[5] = {330, 255, 50, 250, 330};
  for (int k = 0; k < 5; ++k) {
    const int n = out.peak - 2 + k;
    const double top = base[k] + spread[k] * random.uniform();
    out.bars.push_back(filledBox(chart::slotLeft(n), chart::kBaseLine, chart::slotRight(n), top, kRed));
  }
  out.gradient = {line(90, 320, 190, 320, kBlue), line(190, 320, 640, 50, kBlue)};

  // This reads amso4act and amso4prot, so fractionate must have run first in the same session.
  s.ionxact = (s.ionxyield / 100) * s.amso4act;
  s.ionxprot = s.amso4prot / s.ionxfactor;
  out.figures = {
      {{"Fractions ", out.peak - 2, " to ", out.peak}},
      {},
      {{tab(10), "volume = ", s.ionxvol, " mL"}},
      {{tab(10), "activity =", std::floor(s.ionxact / s.ionxvol), "µmol /min /mL"}},
      // Truncated to two decimals.
      {{tab(10), "protein = ", std::floor(100 * s.ionxprot / s.ionxvol) / 100, " mg /mL"}},
  };
  return out;
}

}  // namespace cavolde::ion_exchange
