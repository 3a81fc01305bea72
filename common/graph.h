#pragma once
// The axes of a graph: data values to the twips (or other units) of the box it is drawn in,
// linear or logarithmic. Plain C++, so models and their tests place points without a display;
// the canvas draws grids, dots and polylines at the places these give.
#include <vector>

namespace ombrelle {

struct Point {
  double x = 0, y = 0;
};

class Axis {
 public:
  // dataFrom lies at placeFrom and dataTo at placeTo (a y axis usually runs from the foot up, so
  // its placeTo is the smaller number).
  static Axis linear(double dataFrom, double dataTo, double placeFrom, double placeTo);
  // Equal ratios of data take equal lengths; both data ends must be above 0.
  static Axis logarithmic(double dataFrom, double dataTo, double placeFrom, double placeTo);

  // Where a value stands. A degenerate axis (both data ends equal) puts every value at placeFrom;
  // on a logarithmic axis a value of 0 or below stands at placeFrom, never at an infinite place.
  double place(double value) const;
  double operator()(double value) const { return place(value); }

  double placeFrom() const { return placeFrom_; }
  double placeTo() const { return placeTo_; }

 private:
  Axis(double from, double to, double placeFrom, double placeTo, bool log);
  double from_, to_, placeFrom_, placeTo_;
  bool log_;
};

struct Axes {
  Axis x, y;
  Point place(double xValue, double yValue) const { return {x.place(xValue), y.place(yValue)}; }
};

// count + 1 places from `first`, `step` apart: the lines of an even grid.
std::vector<double> evenSteps(double first, double step, int count);

}  // namespace ombrelle
