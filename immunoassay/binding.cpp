/*
 * Computes the antibody binding model. fractionOccupied and percentBound give the noise-free per
 * cent bound, reading adds the assay's noise with one draw from the shared Random, dpmBound turns
 * a reading into counts, and graphScale, graphX and graphY place results on the binding graph.
 */
#include "binding.h"

#include <cmath>

#include "display.h"
#include "graph.h"
#include "parse.h"

namespace mondrit {

double fractionOccupied(double x, double n, double K) {
  // The negated test also sends NaN to 1. Then ln 1 = 0, y = 0 and f = 0, so percentBound returns
  // 100 a.
  if (!(x >= 1)) x = 1;
  const double y = 8.6 * std::log(x);
  const double power = std::pow(y, n);
  return power / (power + 10000 * K);
}

double percentBound(double x, double n, double K, double a) {
  const double f = fractionOccupied(x, n, K);
  return a * (100 * (1 - f));
}

double reading(double p, ombrelle::Random& random) {
  // With p = 40 and r = 0.5, lowered is 39 and the noise is 40 × 0.05 × 0.5 = 1, so the reading is
  // 40.
  const double lowered = p - 0.025 * p;
  const double r = random.uniform();
  return p * (0.05 * r) + lowered;
}

Duplicates duplicateReadings(double p, ombrelle::Random& random) {
  Duplicates d{};
  d.first = reading(p, random);
  d.second = reading(p, random);
  return d;
}

// A reading of 12.34 per cent gives 12.34 × 0.4 × 500 = 2468 dpm, and intPart drops any fraction.
double dpmBound(double v) { return ombrelle::intPart((v * 0.4) * 500); }

int graphScale(const Antiserum& serum, int dilution, double nonSpecificAt) {
  const double b0 = percentBound(dilution / 100.0, serum.tracer);
  const double n = percentBound(nonSpecificAt, serum.nonSpecific);
  // With B0 = 45 and N = 18, s = 1 + Int(6.3) = 7, so the axis runs to 70 per cent.
  return 1 + static_cast<int>(ombrelle::intPart((n + b0) / 10));
}

namespace {

// One decade of x takes 1330 ln 10 twips: x = 1 at 750, x = 1000 three decades on.
const ombrelle::Axis& amountAxis() {
  // The static axis is built on the first call and reused for every x after that.
  static const ombrelle::Axis axis =
      ombrelle::Axis::logarithmic(1, 1000, layout::kLeft, layout::kLeft + 3 * layout::kDecadeFactor * std::log(10.0));
  return axis;
}

}  // namespace

double graphX(double x) { return amountAxis()(x); }

double graphY(double percent) { return ombrelle::Axis::linear(0, 100, layout::kBottom, layout::kTop)(percent); }

double scaledGraphY(double percent, int s) {
  // s is at least 1, so the axis never collapses.
  return ombrelle::Axis::linear(0, 10.0 * s, layout::kBottom, layout::kTop)(percent);
}

int sizeClass(double count) {
  // The boundaries belong to the higher class: 9.9 gives 0 and 10 gives 1.
  if (count < 10) return 0;
  if (count < 100) return 1;
  if (count < 1000) return 2;
  if (count < 10000) return 3;
  return 4;
}

}  // namespace mondrit
