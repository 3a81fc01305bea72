#pragma once
// Affinity chromatography on immobilised substrate: a single narrow peak at the fraction drawn at
// start, and the figures of the purified enzyme.
#include "cavolde_state.h"
#include "chart.h"
#include "print_line.h"
#include "random.h"

namespace cavolde::affinity {

struct Chromatogram {
  // Three red boxes: the low bar before the peak, the tall bar in slot afffraction (the fraction
  // the figures name), the low bar after it.
  DrawingPlan bars;
  DrawingPlan gradient;  // the blue salt gradient
  ombrelle::Statements figures;   // Picture2
};
// Start the chromatography: three draws (the two low bars' tops, then the tall one's); sets affact.
Chromatogram chromatography(State& state, ombrelle::Random& random);

}  // namespace cavolde::affinity
