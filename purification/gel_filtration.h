#pragma once
// Gel filtration: absorbance at 280 nm of the eluate against elution volume, a red trace for the
// purified enzyme with one peak and a blue trace with the peaks of seven mass markers. Larger
// molecules leave the column earlier, so their peaks stand further left.
#include "cavolde_state.h"
#include "chart.h"
#include "print_line.h"
#include "random.h"

namespace cavolde::gel_filtration {

inline constexpr int kSteps = 550;  // of 3 pixels each, from x = 90
inline constexpr int kMarkerMasses[7] = {50, 75, 100, 125, 150, 175, 200};

// floor(100 ln m - 3.9) for a mass m in k.
int elutionIndex(double mass);
// The x at which a peak of index e tops out.
inline constexpr int peakX(int e) { return 90 + 3 * (kSteps + 1 - e); }

struct Chromatogram {
  DrawingPlan sample;   // 550 red segments
  DrawingPlan markers;  // 550 blue segments, drawn after the sample
  ombrelle::Statements sampleText;  // Picture2
  ombrelle::Statements markerText;  // Picture3
};
// 1122 draws: per step of the sample trace one base-line value (and one more at the peak), then per
// step of the marker trace one base-line value and one more at each of the three steps around a
// marker. The traces run on past the grid; the canvas clips them.
Chromatogram chromatography(const State& state, ombrelle::Random& random);

}  // namespace cavolde::gel_filtration
