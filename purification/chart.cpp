#include "chart.h"

namespace cavolde::chart {

DrawingPlan grid() {
  DrawingPlan plan;
  for (int i = 0; i <= 10; ++i) {
    const double x = kLeft + kColumnWidth * i;
    plan.push_back(line(x, kTop, x, kBaseLine, kLightGrey));
  }
  for (int i = 0; i <= 9; ++i) {
    const double y = kTop + kRowHeight * i;
    plan.push_back(line(kLeft, y, kRight, y, kLightGrey));
  }
  return plan;
}

// n x 55 before the division, so that slots 3, 6, .. end exactly on a grid line.
double slotLeft(int n) { return kLeft + (n - 1) * kColumnWidth / 3.0; }
double slotRight(int n) { return kLeft + n * kColumnWidth / 3.0; }

std::string fractionLegend() {
  std::string text = "fraction 1";
  for (int n = 3; n <= kSlots; n += 3) {
    const std::string number = std::to_string(n);
    text += std::string(7 - number.size(), ' ') + number;
  }
  return text;
}

}  // namespace cavolde::chart
