/*
 * Checks the chart frame the chromatograms share: the light-grey grid, the thirty fraction slots
 * laid over it, and the legend of fraction numbers under it.
 */
#include "chart.h"

#include <gtest/gtest.h>

using namespace cavolde;
using namespace cavolde::chart;

namespace {

TEST(ChartGrid, ElevenVerticalsThenTenHorizontalsInLightGrey) {
  const DrawingPlan plan = grid();
  // Eleven verticals at x = 90 + 55i come first, then ten horizontals at y = 5 + 37i. The last
  // horizontal, i = 9, lands on y 338.
  ASSERT_EQ(plan.size(), 21u);
  for (int i = 0; i <= 10; ++i) {
    const Stroke& s = plan[i];
    EXPECT_EQ(s.kind, Stroke::Kind::Line);
    EXPECT_EQ(s.x1, 90 + 55 * i);
    EXPECT_EQ(s.x2, 90 + 55 * i);
    EXPECT_EQ(s.y1, 5);
    EXPECT_EQ(s.y2, 338);
  }
  for (int i = 0; i <= 9; ++i) {
    const Stroke& s = plan[11 + i];
    EXPECT_EQ(s.x1, 90);
    EXPECT_EQ(s.x2, 640);
    EXPECT_EQ(s.y1, 5 + 37 * i);
    EXPECT_EQ(s.y2, 5 + 37 * i);
  }
  EXPECT_EQ(plan.back().y1, kBaseLine);  // the last grid line is the base line
  for (const Stroke& s : plan) EXPECT_EQ(s.colour, kLightGrey);
}

TEST(FractionSlots, ThirtySlotsFillTheGridAndEveryThirdEndsOnAGridLine) {
  EXPECT_EQ(slotLeft(1), 90);
  EXPECT_EQ(slotRight(30), 640);
  for (int n = 1; n <= 30; ++n) {
    // Each slot is a third of a 55-wide grid column, so slot 3 ends at 145, on the second
    // vertical.
    EXPECT_NEAR(slotRight(n) - slotLeft(n), 55.0 / 3, 1e-9) << "slot " << n;
    if (n < 30) {
      EXPECT_EQ(slotRight(n), slotLeft(n + 1)) << "slot " << n;
    }
    if (n % 3 == 0) {
      EXPECT_EQ(slotRight(n), 90 + 55 * (n / 3)) << "slot " << n;
    }
  }
}

TEST(FractionLegend, EachNumberEndsSevenCellsAfterTheOneBefore) {
  const std::string legend = fractionLegend();
  EXPECT_EQ(legend, "fraction 1      3      6      9     12     15     18     21     24     27     30");
  EXPECT_EQ(legend.size(), 80u);
  for (int n = 3; n <= 30; n += 3) {
    // For n = 3, end is 17: "fraction 1" fills 10 cells and "      3" the next seven. For n = 30,
    // end is 80, the legend's full length.
    const size_t end = 10 + 7 * (n / 3);  // one past the number's last character
    const std::string number = std::to_string(n);
    EXPECT_EQ(legend.substr(end - number.size(), number.size()), number);
  }
}

}  // namespace
