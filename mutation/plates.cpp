/*
 * Computes the plate geometry and texts for replica plating: the two plate circles, colony places
 * from kColonyBases with random offsets, each replica place shifted right, and the art and
 * description for each colony picture. placeColonies takes two draws per strain, left then top, so
 * it must get the generator at the point in the run where those draws belong.
 */
#include "plates.h"

#include <cmath>

namespace mutation {

Circle plateCircle(int plate) {
  // Plate 2's box starts 392 pixels right, the same as kReplicaShift; any other plate number gets
  // plate 1's box. For plate 2: centre x = 392 + 200.5 = 592.5, centre y = 90 + 176.5 = 266.5,
  // radius 176.5.
  const double boxLeft = plate == 2 ? 392 : 0;
  return {boxLeft + 401 / 2.0, 90 + 353 / 2.0, 353 / 2.0};
}

std::array<Place, kStrains + 1> placeColonies(ombrelle::Random& random) {
  std::array<Place, kStrains + 1> places{};
  for (int k = 1; k <= kStrains; ++k) {
    const double left = kColonyBases[k].left + 10 * random.uniform();
    const double top = kColonyBases[k].top + 10 * random.uniform();
    places[k] = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
  }
  return places;
}

Place replicaPlace(const Place& colony) { return {colony.left + kReplicaShift, colony.top}; }

Growth growthOf(double activity) {
  if (activity == 1) return Growth::Full;
  if (activity == 0.5) return Growth::Small;
  return Growth::None;
}

ColonyArt colonyArt(ColonyPicture picture) {
  // The ring's middle line lies 2 pixels outside the full disc, so a 4-pixel ring encloses it.
  constexpr ColonyArt full{39, 36, 0, 0, 0};
  switch (picture) {
    case ColonyPicture::Full: return full;
    case ColonyPicture::Circled: return {39, 36, 43, 40, 4};
    case ColonyPicture::Small: return {23, 21, 0, 0, 0};
    case ColonyPicture::EmptyRing: return {0, 0, 43, 40, 4};
  }
  return full;
}

const char* colonyDescription(ColonyPicture picture) {
  switch (picture) {
    case ColonyPicture::Full: return "full colony";
    case ColonyPicture::Circled: return "circled colony";
    case ColonyPicture::Small: return "small colony";
    case ColonyPicture::EmptyRing: return "no growth: empty ring";
  }
  return "";
}

Trace blotInstruction() { return {{"Click on a colony from the plate with "}, {"supplemented medium to analyse the gene"}}; }

PrintLine selectedColonyLine(int colonyno) { return {"You have selected colony no ", colonyno}; }

}  // namespace mutation
