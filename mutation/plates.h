#pragma once
// Replica plating on Form2: where the ten colonies lie on the plate of supplemented medium (a base
// place per colony and a random offset of up to 10 pixels each way, drawn when the form loads),
// how each strain grows on minimal medium, and the texts printed under the plates.
#include <array>

#include "drawing_plan.h"
#include "mutation_state.h"
#include "random.h"
#include "trace.h"

namespace mutation {

inline constexpr int kPlacingDraws = kStrains * 2;

// Form pixels.
struct Place {
  int left = 0;
  int top = 0;
};

struct ColonyBase {
  int left;
  int top;
};
// Colony k's base place, k = 1..10 (row 0 unused).
inline constexpr ColonyBase kColonyBases[kStrains + 1] = {
    {0, 0},
    {60, 160}, {180, 230}, {180, 160}, {120, 190}, {120, 250},
    {180, 350}, {250, 150}, {250, 300}, {300, 250}, {100, 300},
};

// A colony picture is 55 x 48 pixels; the replica plate lies this far right of the first.
inline constexpr int kColonyWidth = 55;
inline constexpr int kColonyHeight = 48;
inline constexpr int kReplicaShift = 392;

// The plates' circles as the shapes draw them: 353 pixels across, centred in boxes of 401 x 353
// pixels whose tops lie at 90 pixels, the first at the left edge.
struct Circle {
  double centreX;
  double centreY;
  double radius;
};
Circle plateCircle(int plate);  // 1: supplemented medium, 2: minimal medium

// Two draws per colony, the left first: base + 10 r, rounded to the nearest pixel, so an offset
// is a whole 0 to 10 pixels.
std::array<Place, kStrains + 1> placeColonies(ombrelle::Random& random);
Place replicaPlace(const Place& colony);

// How a strain grows on minimal medium by its activity.
enum class Growth { None, Small, Full };
Growth growthOf(double activity);

// The four colony pictures carried with Form2, each 55 x 48 pixels on white: a full colony (a
// shaded disc), the same circled by a black ring, a small colony, and the ring alone where a
// strain printed onto minimal medium did not grow.
enum class ColonyPicture { Full, Circled, Small, EmptyRing };
using ombrelle::Rgb;
struct ColonyArt {
  double discWidth = 0;  // 0: no disc
  double discHeight = 0;
  double ringWidth = 0;  // the ring's middle line; 0: no ring
  double ringHeight = 0;
  double ringThickness = 0;
};
inline constexpr Rgb kColonyRim{203, 152, 0};    // golden yellow
inline constexpr Rgb kColonyCentre{102, 77, 0};  // dark brown
ColonyArt colonyArt(ColonyPicture picture);
// What each colony box holds, for a screen reader.
const char* colonyDescription(ColonyPicture picture);

// Printed into Picture22 by the blot, and into Picture23 by a colony click.
Trace blotInstruction();
PrintLine selectedColonyLine(int colonyno);

}  // namespace mutation
