#pragma once
// What a picture box is to draw, as data: the model plans the shapes in their order and the form
// only replays them. Coordinates are the box's pixels.
#include <vector>

namespace peptide {

struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

struct Segment {
  double x1;
  double y1;
  double x2;
  double y2;
};

struct DrawItem {
  enum class Kind {
    Line,       // from (x1, y1) to (x2, y2)
    Box,        // the outline of the box with corners (x1, y1) and (x2, y2)
    FilledBox,  // the same box filled
    Spot,       // a filled disc of `radius` about (x1, y1)
  };
  Kind kind;
  Segment at;
  Rgb colour;
  int radius = 0;
};

using DrawingPlan = std::vector<DrawItem>;

}  // namespace peptide
