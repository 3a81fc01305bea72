#pragma once
// SDS gel electrophoresis: the subunits of the purified enzyme beside nine mass markers; smaller
// molecules run further from the origin. Draws nothing at random.
#include "cavolde_state.h"
#include "chart.h"
#include "print_line.h"

namespace cavolde::sds_gel {

// The markers in the order their bands are drawn.
inline constexpr int kMarkerMasses[9] = {15, 25, 200, 175, 150, 125, 100, 75, 50};

// 600 - floor(100 ln m) for a mass m in k; a band lies from y = 2d - 5 to 2d.
int migration(double mass);

struct Gel {
  Stroke origin;             // light grey, across the gel
  DrawingPlan markerBands;   // blue, the left lane
  DrawingPlan sampleBands;   // blue, one per subunit above 0, in the order mrsub1, mrsub2, mrsub3
  ombrelle::Statements markerList;    // Picture1
};
Gel electrophoresis(const State& state);

}  // namespace cavolde::sds_gel
