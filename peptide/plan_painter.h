#pragma once
// Replays a drawing plan of the model into a picture box.
#include <QColor>

#include "canvas.h"
#include "drawing_plan.h"

namespace peptide {

inline QColor qcolour(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// In the plan's order; a spot as a filled disc of its radius.
void drawPlan(ombrelle::Canvas* box, const DrawingPlan& plan);

}  // namespace peptide
