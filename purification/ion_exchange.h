#pragma once
// Ion exchange chromatography on an anion exchanger: the pH chosen against the isoelectric point,
// the chromatogram of activity over thirty fractions and the figures of the pooled fractions.
#include <string>

#include "cavolde_state.h"
#include "chart.h"
#include "print_line.h"
#include "random.h"

namespace cavolde::ion_exchange {

inline constexpr int kPhOptions = 16;
// Option k (1 to 16) is pH 2.0, 2.5, .., 9.5.
inline constexpr double optionPh(int k) { return 1.5 + 0.5 * k; }

// Whether the enzyme binds at the chosen pH (only above its pI), and what the message box says.
struct Binding {
  bool binds = false;
  std::string message;
  Rgb colour;
};
Binding bindingTest(double chosenpH, double pI);

// The fraction at the top of the peak: later the further the pH is above pI (3 to 19 for every
// pH that binds). Kept between 3 and 28 so that the five bars always stand inside the grid.
int peakFraction(double chosenpH, double pI);

struct Chromatogram {
  int peak = 0;
  DrawingPlan bars;      // five red boxes, slots peak - 2 to peak + 2 in ascending order
  DrawingPlan gradient;  // the blue salt gradient
  ombrelle::Statements figures;   // Picture2
};
// Use this pH: five draws, one per bar in slot order; sets ionxact and ionxprot.
Chromatogram chromatography(State& state, ombrelle::Random& random);

}  // namespace cavolde::ion_exchange
