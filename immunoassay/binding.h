#pragma once
// The antibody binding model of every experiment: the fraction of the tracer's binding lost at an
// amount x, the per cent bound, two duplicate readings with the assay's noise, the counts of a
// reading, and where a reading stands on the binding graph.
#include <array>

#include "antisera.h"
#include "random.h"

namespace mondrit {

// f = y^n / (y^n + 10000 K) with y = 8.6 ln x. An amount below 1 counts as 1 (f = 0), so y is
// never negative and no logarithm of a smaller number is taken.
double fractionOccupied(double x, double n, double K);
// p = a (100 (1 - f)).
double percentBound(double x, double n, double K, double a);
inline double percentBound(double x, const Binding& b) { return percentBound(x, b.n, b.K, b.a); }

// One reading of p: 97.5 % of p plus r x 5 % of p, with one new draw.
double reading(double p, ombrelle::Random& random);
struct Duplicates {
  double first, second;
};
// The first duplicate's draw first.
Duplicates duplicateReadings(double p, ombrelle::Random& random);

// Counts of a reading: 50,000 dpm per incubation, 2/5 counted, so 1 per cent is 200 dpm; whole dpm.
double dpmBound(double v);

// The graph scale s: 1 + Int((B0 + N) / 10), with B0 the tracer bound at the chosen dilution and
// N the non-specific binding at the amount the experiment names. The y axis then runs to 10 s %.
int graphScale(const Antiserum& serum, int dilution, double nonSpecificAt);

// Twips in the graph box: x across the logarithmic axis, a per cent bound on the fixed 0-100 axis
// and on an axis scaled to 10 s per cent.
double graphX(double x);
double graphY(double percent);
double scaledGraphY(double percent, int s);

// Tab columns of a pair of counts, chosen by the size of the first count: below 10, 10 to 99,
// 100 to 999, 1000 to 9999, 10000 and above.
struct CountColumns {
  int first, second;
};
using ColumnTable = std::array<CountColumns, 5>;
int sizeClass(double count);
inline CountColumns columnsFor(const ColumnTable& table, double count) {
  return table[static_cast<size_t>(sizeClass(count))];
}

}  // namespace mondrit
