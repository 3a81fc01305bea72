/*
 * Builds the binding graph's grid and noise-free curve in twips, placing x with graphX so that
 * both line up with the readings the experiments place.
 */
#include "display.h"

#include <cmath>

#include "binding.h"

namespace mondrit {

Grid bindingGrid() {
  using namespace layout;
  Grid grid{{}, {}, kLeft, kTop, graphX(1000), kBottom, kGridGrey};
  for (int j = 0; j <= 2; ++j)
    for (int k = 1; k <= 10; ++k) grid.xs.push_back(graphX(k * std::pow(10.0, j)));
  grid.ys = ombrelle::evenSteps(kTop, kStep, 10);
  return grid;
}

Curve smoothCurve(const std::function<double(double x)>& percentBound, const std::function<double(double)>& graphY,
                  Rgb colour) {
  Curve curve{{}, colour};
  curve.points.reserve(layout::kCurvePoints);
  for (int k = 1; k <= layout::kCurvePoints; ++k) {
    // k = 1 gives x = 1, and k = 900 gives 2^8.99, about 508.
    const double x = std::pow(2.0, (k - 1) / 100.0);
    curve.points.push_back({graphX(x), graphY(percentBound(x))});
  }
  return curve;
}

}  // namespace mondrit
