/*
 * Checks where colonies sit on their plates and how replica plating grows. Every colony box, at
 * both ends of its random offset, must lie inside its plate's circle, and so must its replica.
 * Each colony's left and then top offset is drawn and rounded to whole pixels. Growth follows the
 * strain's activity.
 */
#include "plates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "exon_fixture.h"
#include "print_line.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

// A point exactly on the rim counts as inside, because the test is <= radius.
bool insideCircle(double x, double y, const Circle& circle) {
  return std::hypot(x - circle.centreX, y - circle.centreY) <= circle.radius;
}

// Whatever the offsets, every colony box (and its replica) lies inside its plate.
TEST(ColonyPlaces, LieInsideTheirPlatesAtEveryOffset) {
  for (int k = 1; k <= kStrains; ++k) {
    // Offsets 0 and 10 are the ends of the range a draw can give: the test below shows a draw just
    // under 1.0 becoming +10.
    for (int dx : {0, 10}) {
      for (int dy : {0, 10}) {
        const Place colony{kColonyBases[k].left + dx, kColonyBases[k].top + dy};
        const Place replica = replicaPlace(colony);
        for (int plate = 1; plate <= 2; ++plate) {
          const Place& p = plate == 1 ? colony : replica;
          // Only the four corners are tested, which is enough: a circle is convex, so a box whose
          // corners lie inside it lies wholly inside.
          for (int cx : {p.left, p.left + kColonyWidth}) {
            for (int cy : {p.top, p.top + kColonyHeight}) {
              EXPECT_TRUE(insideCircle(cx, cy, plateCircle(plate)))
                  << "colony " << k << " offset " << dx << "," << dy << " plate " << plate;
            }
          }
        }
      }
    }
  }
}

TEST(ColonyPlaces, DrawLeftThenTopAndRoundToWholePixels) {
  ombrelle::ScriptedRandom random;
  random.push(0.0);
  // A draw just under 1.0 scales to just under 10 and rounds to 10, so the offset is rounded, not
  // truncated. Colony 1's base is therefore left 60, top 160.
  random.push(std::nextafter(1.0, 0.0));  // colony 1: left + 0, top + 10
  random.push(0.04);
  // Colony 2's base is 180, 230. Its draws 0.04 and 0.06 become offsets 0.4 and 0.6, which round
  // to 0 and 1.
  random.push(0.06);  // colony 2: + 0.4 -> 0, + 0.6 -> 1
  const auto places = placeColonies(random);
  EXPECT_EQ(places[1].left, 60);
  EXPECT_EQ(places[1].top, 170);
  EXPECT_EQ(places[2].left, 180);
  EXPECT_EQ(places[2].top, 231);
  // The replica sits 392 to the right at the same top.
  EXPECT_EQ(replicaPlace(places[2]).left, 180 + 392);
  EXPECT_EQ(replicaPlace(places[2]).top, 231);
}

TEST(ReplicaPlating, GrowsByTheStrainsActivity) {
  EXPECT_EQ(growthOf(1), Growth::Full);
  EXPECT_EQ(growthOf(0.5), Growth::Small);
  EXPECT_EQ(growthOf(0), Growth::None);
  ombrelle::TextLines lines(ombrelle::PastColumn::NextLine);
  for (const PrintLine& line : blotInstruction()) lines.print(line);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"Click on a colony from the plate with ",
                                                     "supplemented medium to analyse the gene"}));
}

}  // namespace
