/*
 * Checks gel filtration. elutionIndex turns a mass into a step index, and peakX turns that index
 * into the x of its step. chromatography draws a red sample trace and a blue marker trace, each of
 * 550 three-pixel steps, plus two boxes of explanation. The traces use random draws in a fixed
 * order, which ScriptedRandom pins down.
 */
#include "gel_filtration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "random.h"
#include "test_support.h"

using namespace cavolde;
using namespace cavolde::gel_filtration;

namespace {

struct IndexCase {
  const char* name;
  double mass;
  int index;
  int topX;
};

class ElutionIndex : public ::testing::TestWithParam<IndexCase> {};

// The index is floor(100 ln m − 3.9). For m = 50, 100 ln 50 = 391.2, minus 3.9 is 387.3, so the
// index is 387.
TEST_P(ElutionIndex, HundredLnLess3_9Floored) {
  const IndexCase& c = GetParam();
  EXPECT_EQ(elutionIndex(c.mass), c.index);
  // The tops fit x = 1743 − 3 × index: index 387 gives 582 and index 525 gives 168, so heavier
  // proteins peak further left.
  EXPECT_EQ(peakX(c.index), c.topX);
}

INSTANTIATE_TEST_SUITE_P(Markers, ElutionIndex,
                         ::testing::Values(IndexCase{"marker50k", 50, 387, 582}, IndexCase{"marker75k", 75, 427, 462},
                                           IndexCase{"marker100k", 100, 456, 375},
                                           IndexCase{"marker125k", 125, 478, 309},
                                           IndexCase{"marker150k", 150, 497, 252},
                                           IndexCase{"marker175k", 175, 512, 207},
                                           IndexCase{"marker200k", 200, 525, 168}),
                         byName<IndexCase>);

// 80 k and 149 k are the extremes drawEnzyme produces, and 100 k coincides with a marker's index.
INSTANTIATE_TEST_SUITE_P(Enzymes, ElutionIndex,
                         ::testing::Values(IndexCase{"smallest80k", 80, 434, 441},
                                           IndexCase{"largest149k", 149, 496, 255},
                                           IndexCase{"underThe100kMarker", 100, 456, 375}),
                         byName<IndexCase>);

// The highest point (smallest y) of a trace and where it is.
const Stroke& topOf(const DrawingPlan& trace) {
  // When several segments tie, the first one in drawing order is returned.
  return *std::min_element(trace.begin(), trace.end(), [](const Stroke& a, const Stroke& b) { return a.y2 < b.y2; });
}

struct RunCase {
  const char* name;
  int mrnative;
};

class GelFiltrationRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(GelFiltrationRun, TwoConnectedTracesOf550StepsFrom1122Draws) {
  State s;
  s.mrnative = GetParam().mrnative;
  ombrelle::Random random;
  const Chromatogram run = chromatography(s, random);
  // The run takes 1122 draws for each of the three masses; the scripted test below shows 551 of
  // them going to the sample trace.
  EXPECT_EQ(random.draws(), 1122);
  for (const DrawingPlan* trace : {&run.sample, &run.markers}) {
    ASSERT_EQ(trace->size(), 550u);
    // Steps run from x 90 to x 1740. Each segment starts where the previous one ended, so each
    // trace is a single connected line.
    EXPECT_EQ(trace->front().x1, 90);
    EXPECT_EQ(trace->front().y1, 338);
    EXPECT_EQ(trace->back().x2, 1740);
    for (size_t k = 1; k < trace->size(); ++k) {
      ASSERT_EQ((*trace)[k].x1, (*trace)[k - 1].x2);
      ASSERT_EQ((*trace)[k].y1, (*trace)[k - 1].y2);
    }
  }
  const Stroke& top = topOf(run.sample);
  EXPECT_EQ(top.x2, peakX(elutionIndex(s.mrnative)));
  EXPECT_GE(top.y2, 36);
  EXPECT_LE(top.y2, 60);
  for (const Stroke& seg : run.sample) EXPECT_EQ(seg.colour, kRed);
  for (const Stroke& seg : run.markers) EXPECT_EQ(seg.colour, kBlue);
  // Every marker tops out where its index says, between 186 and 220.
  for (int m : kMarkerMasses) {
    const int x = peakX(elutionIndex(m));
    const auto at = std::find_if(run.markers.begin(), run.markers.end(), [x](const Stroke& seg) { return seg.x2 == x; });
    ASSERT_NE(at, run.markers.end());
    EXPECT_GE(at->y2, 186) << m << "k";
    EXPECT_LE(at->y2, 220) << m << "k";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GelFiltrationRun,
                         ::testing::Values(RunCase{"smallest80k", 80}, RunCase{"mass100k", 100},
                                           RunCase{"largest149k", 149}),
                         byName<RunCase>);

// Within a step the base-line value is drawn before the peak's own draw.
TEST(GelFiltration, BaseLineDrawComesBeforeThePeakDraws) {
  State s;
  s.mrnative = 100;  // index 456
  ombrelle::ScriptedRandom random;
  // Sample trace: steps 550 .. 457 take one draw each (94), step 456 its base line (draw 95) and
  // then the top (draw 96). Marker trace: steps 550 .. 527 (24 draws), then step 526, around the
  // 200 k marker: base line, then the rise.
  for (int k = 1; k <= 95; ++k) random.push(0);
  // Draw 96, the sample's peak draw, is the only non-zero value in the sample trace.
  random.push(0.5);
  for (int k = 97; k <= 551; ++k) random.push(0);  // the rest of the sample trace
  for (int k = 1; k <= 25; ++k) random.push(0);
  // Draw 26 of the marker trace, the rise at step 526, is the only non-zero value there.
  random.push(0.5);
  random.push(0);
  const Chromatogram run = chromatography(s, random);
  // The top lands at y 46 only if draw 95 feeds the base line and draw 96 feeds the peak.
  EXPECT_EQ(topOf(run.sample).y2, 336 - 100 - 200 + 10);
  const auto rise = std::find_if(run.markers.begin(), run.markers.end(),
                                 [](const Stroke& seg) { return seg.x2 == peakX(525) - 3; });
  ASSERT_NE(rise, run.markers.end());
  EXPECT_EQ(rise->y2, 336 - 50 + 5);
}

TEST(GelFiltration, ExplanationsAtTheirTabColumns) {
  State s;
  s.mrnative = 120;
  ombrelle::ScriptedRandom random;
  const Chromatogram run = chromatography(s, random);
  const std::vector<std::string> sample = shownLines(run.sampleText);
  ASSERT_EQ(sample.size(), 4u);
  EXPECT_EQ(sample[0], "    The figure shows monitoring of the column eluate at 280 nm (to measure protein)");
  EXPECT_EQ(sample[2], "");
  const std::vector<std::string> markers = shownLines(run.markerText);
  ASSERT_EQ(markers.size(), 5u);
  // The markers listed for this run start at 50 k.
  EXPECT_EQ(markers[2], "         50, 75, 100, 125, 150, 175 and 200k.");
}

}  // namespace
