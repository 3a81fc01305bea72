/*
 * Checks the SDS gel. migration gives each mass a distance d. electrophoresis draws a band from 2d
 * − 5 to 2d for each marker in the left lane and for each non-zero subunit in the sample lane. It
 * also draws the light-grey origin and the marker list.
 */
#include "sds_gel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "random_enzyme.h"
#include "test_support.h"

using namespace cavolde;
using namespace cavolde::sds_gel;

namespace {

struct MarkerCase {
  const char* name;
  double mass;
  int d;
};

class Migration : public ::testing::TestWithParam<MarkerCase> {};

// Worked value: 100 ln 15 = 270.8, floored to 270, gives d 330, so the 15 k band spans 655 to 660.
TEST_P(Migration, SixHundredLessHundredLnFloored) { EXPECT_EQ(migration(GetParam().mass), GetParam().d); }

INSTANTIATE_TEST_SUITE_P(Markers, Migration,
                         ::testing::Values(MarkerCase{"m15k", 15, 330}, MarkerCase{"m25k", 25, 279},
                                           MarkerCase{"m50k", 50, 209}, MarkerCase{"m75k", 75, 169},
                                           MarkerCase{"m100k", 100, 140}, MarkerCase{"m125k", 125, 118},
                                           MarkerCase{"m150k", 150, 99}, MarkerCase{"m175k", 175, 84},
                                           MarkerCase{"m200k", 200, 71}),
                         byName<MarkerCase>);

// The heaviest possible subunit, two thirds of 149 k, and the lightest, a sixth of 80 k, bound the
// distances a sample band can take.
INSTANTIATE_TEST_SUITE_P(SubunitExtremes, Migration,
                         ::testing::Values(MarkerCase{"twoThirdsOf149k", 149 * 2 / 3.0, 141},
                                           MarkerCase{"sixthOf80k", 80 / 6.0, 341}),
                         byName<MarkerCase>);

TEST(SdsGel, MarkerLaneInDrawingOrderAndTheOrigin) {
  State s;
  s.mrnative = 100;
  setSubunits(s, 1);
  const Gel run = electrophoresis(s);
  // Bands are drawn in kMarkerMasses order, so the 15 k band comes first, even though the marker
  // list below is in ascending order.
  const int tops[9] = {655, 553, 137, 163, 193, 231, 275, 333, 413};  // 15, 25, 200, .., 50 k
  ASSERT_EQ(run.markerBands.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const Stroke& band = run.markerBands[k];
    EXPECT_EQ(band.kind, Stroke::Kind::FilledBox);
    EXPECT_EQ(band.x1, 50);
    EXPECT_EQ(band.x2, 120);
    EXPECT_EQ(band.y2, tops[k]) << kMarkerMasses[k] << "k";
    EXPECT_EQ(band.y1, tops[k] + 5) << kMarkerMasses[k] << "k";
    EXPECT_EQ(band.colour, kBlue);
  }
  // The origin is a horizontal line at y 85.
  EXPECT_EQ(run.origin.y1, 85);
  EXPECT_EQ(run.origin.y2, 85);
  EXPECT_EQ(run.origin.x2, 312);
  EXPECT_EQ(run.origin.colour, kLightGrey);
  EXPECT_EQ(shownLines(run.markerList),
            (std::vector<std::string>{"  The left channel shows molecular mass markers:",
                                      "  15, 25, 50, 75, 100, 125, 150, 175 and 200k"}));
}

struct EnzymeCase {
  const char* name;
  int mrnative, pattern;
  std::vector<int> bandBottoms;  // 2d of each subunit band, in the order drawn
};

class SdsSampleLane : public ::testing::TestWithParam<EnzymeCase> {};

TEST_P(SdsSampleLane, OneBandPerSubunitAboveZero) {
  const EnzymeCase& c = GetParam();
  State s;
  s.mrnative = c.mrnative;
  setSubunits(s, c.pattern);
  const Gel run = electrophoresis(s);
  ASSERT_EQ(run.sampleBands.size(), c.bandBottoms.size());
  for (size_t k = 0; k < c.bandBottoms.size(); ++k) {
    EXPECT_EQ(run.sampleBands[k].x1, 192);
    EXPECT_EQ(run.sampleBands[k].x2, 262);
    EXPECT_EQ(run.sampleBands[k].y1, c.bandBottoms[k]) << "band " << k;
    EXPECT_EQ(run.sampleBands[k].y2, c.bandBottoms[k] - 5) << "band " << k;
  }
}

// 120 k in thirds gives 40 k subunits: 100 ln 40 = 368.9, so d is 232 and the band bottom is 464.
// 100 k in thirds keeps 33.33 k unrounded, giving floor 350 and a bottom of 500; a mass of 33
// would give 502.
INSTANTIATE_TEST_SUITE_P(
    Table, SdsSampleLane,
    ::testing::Values(EnzymeCase{"trimer120k_pattern4_oneBandAt40k", 120, 4, {464, 464, 464}},
                      EnzymeCase{"dimer90k_pattern2_60kAnd30k", 90, 2, {382, 520}},
                      EnzymeCase{"dimer100k_pattern1_noThirdBand", 100, 1, {418, 418}},
                      EnzymeCase{"trimer100k_pattern4_thirdsKeepTheirFraction", 100, 4, {500, 500, 500}}),
    byName<EnzymeCase>);

}  // namespace
