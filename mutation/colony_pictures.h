#pragma once
// The four colony bitmaps that Form2 carries, drawn once from their plans: a disc shaded from
// golden yellow at the rim to dark brown at the centre, a black ring, or both, on white.
#include <QImage>

#include "plates.h"

namespace mutation {

const QImage& colonyBitmap(ColonyPicture picture);

}  // namespace mutation
