#pragma once
// Drawings kept as data: a model plans what a picture box shows, stroke by stroke in the order it
// is drawn, in the box's own units (twips, pixels or its scale), and a form replays the plan on a
// canvas (Canvas::draw); a test reads the plan without a display. The drawing's counterpart of
// print_line's Statements.
#include <vector>

namespace ombrelle {

// A colour as red, green and blue, each 0 to 255.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend constexpr bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
  friend constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

struct Stroke {
  enum class Kind {
    Line,       // from (x1, y1) to (x2, y2)
    Box,        // the outline of the box with opposite corners (x1, y1) and (x2, y2)
    FilledBox,  // the same box filled in the colour
    Circle,     // the outline of a circle of `radius` about (x1, y1)
    Disc,       // a circle of `radius` about (x1, y1) filled in the colour
  };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour;
  double radius = 0;
  int width = 0;  // the pen's width in pixels; 0 draws with the canvas's own
  friend bool operator==(const Stroke& a, const Stroke& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
           a.radius == b.radius && a.width == b.width;
  }
};
using DrawingPlan = std::vector<Stroke>;

inline Stroke line(double x1, double y1, double x2, double y2, Rgb colour, int width = 0) {
  return {Stroke::Kind::Line, x1, y1, x2, y2, colour, 0, width};
}
inline Stroke box(double x1, double y1, double x2, double y2, Rgb colour, int width = 0) {
  return {Stroke::Kind::Box, x1, y1, x2, y2, colour, 0, width};
}
inline Stroke filledBox(double x1, double y1, double x2, double y2, Rgb colour) {
  return {Stroke::Kind::FilledBox, x1, y1, x2, y2, colour, 0, 0};
}
inline Stroke circle(double x, double y, double radius, Rgb colour, int width = 0) {
  return {Stroke::Kind::Circle, x, y, x, y, colour, radius, width};
}
inline Stroke disc(double x, double y, double radius, Rgb colour) {
  return {Stroke::Kind::Disc, x, y, x, y, colour, radius, 0};
}

}  // namespace ombrelle
