#include "plan_painter.h"

namespace peptide {

void drawPlan(ombrelle::Canvas* box, const DrawingPlan& plan) {
  for (const DrawItem& item : plan) {
    const Segment& a = item.at;
    const QColor colour = qcolour(item.colour);
    switch (item.kind) {
      case DrawItem::Kind::Line:
        box->line(a.x1, a.y1, a.x2, a.y2, colour);
        break;
      case DrawItem::Kind::Box:
        box->box(a.x1, a.y1, a.x2, a.y2, colour, false);
        break;
      case DrawItem::Kind::FilledBox:
        box->box(a.x1, a.y1, a.x2, a.y2, colour, true);
        break;
      case DrawItem::Kind::Spot:
        // Rings of radius 1, 2, ... leave pixels between them on a raster; the disc they stand for
        // is drawn whole.
        box->dot(a.x1, a.y1, item.radius, colour);
        break;
    }
  }
}

}  // namespace peptide
