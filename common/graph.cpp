/*
 * Maps data values to places within a drawn box, in proportion either to the value or to its
 * log10, and lists evenly spaced grid positions.
 */
#include "graph.h"

#include <cmath>

namespace ombrelle {

Axis::Axis(double from, double to, double placeFrom, double placeTo, bool log)
    : from_(from), to_(to), placeFrom_(placeFrom), placeTo_(placeTo), log_(log) {}

Axis Axis::linear(double dataFrom, double dataTo, double placeFrom, double placeTo) {
  return Axis(dataFrom, dataTo, placeFrom, placeTo, false);
}

Axis Axis::logarithmic(double dataFrom, double dataTo, double placeFrom, double placeTo) {
  return Axis(dataFrom, dataTo, placeFrom, placeTo, true);
}

double Axis::place(double value) const {
  double a = from_, b = to_, v = value;
  if (log_) {
    // Written as !(x > 0) so that NaN also falls back to placeFrom rather than reaching log10.
    if (!(a > 0) || !(b > 0) || !(v > 0)) return placeFrom_;
    a = std::log10(a);
    b = std::log10(b);
    v = std::log10(v);
  }
  if (a == b) return placeFrom_;
  // With data 0..10 placed at 100..0, a value of 5 gives 100 + (-100) * 0.5 = 50.
  return placeFrom_ + (placeTo_ - placeFrom_) * ((v - a) / (b - a));
}

std::vector<double> evenSteps(double first, double step, int count) {
  std::vector<double> out;
  // Inclusive bound: count 2 gives three places, and a negative count gives none.
  for (int k = 0; k <= count; ++k) out.push_back(first + step * k);
  return out;
}

}  // namespace ombrelle
