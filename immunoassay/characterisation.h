#pragma once
// Characterisation of an antiserum by saturation: ten amounts of oestradiol from 4 to 128 fmol in
// duplicate at one dilution; the counts, the binding graph, bound and free oestradiol with their
// ratio, the Scatchard plot of bound over free against bound, and the 20-line results block.
#include <optional>
#include <string>
#include <vector>

#include "binding.h"
#include "display.h"
#include "mondrit_state.h"
#include "random.h"

namespace mondrit::characterisation {

inline constexpr int kAmounts = 10;
inline constexpr double kAmount[kAmounts] = {4, 8, 12, 16, 24, 32, 48, 64, 96, 128};

// A count below 10 keeps its line (one column right of the two-digit ones), so the amounts and
// the counts stay side by side.
inline constexpr ColumnTable kCountColumns = {{{7, 14}, {6, 13}, {5, 12}, {4, 11}, {3, 10}}};

// A per cent bound as the tables keep it: two decimals, "##.#0", with a zero before the point
// below 1 ("0.53", where "##.#0" would give ".53").
std::string percentText(double percent);

// Bound and free oestradiol of one duplicate, from the per cent bound as its text reads.
struct BoundFree {
  double bound;
  double free;
  std::optional<double> ratio;  // none when nothing is free: that point has no place on the plot
};
BoundFree boundAndFree(const std::string& percentText, double amount);

// The Scatchard plot's points in twips of graph2: bound across from 200 to 4400, the ratio up from
// 3500 to 200, each scaled between its least and greatest value. A range of zero puts the points
// on the axis (x 200, or y 3500); a point without a ratio is left out of the scale and the plot.
struct ScatchardPoint {
  double bound;
  std::optional<double> ratio;
};
std::vector<Point> scatchardPositions(const std::vector<ScatchardPoint>& points);

struct Run {
  BoxLines amounts;           // res1
  BoxLines counts;            // res2
  BoxLines scatchardHeading;  // Picture2
  BoxLines ratios;            // res3: B/F of duplicate 1
  BoxLines bound;             // res4: B of duplicate 1
  std::string heading;        // Label13
  std::string axisTop;        // Label17
  int scale = 1;
  GraphPlan binding;    // graph1
  GraphPlan scatchard;  // graph2
};

// Fills results rows 1 to 10: column 1 the amount; 2, 3 the per cent bound texts; 4, 5 bound;
// 6, 7 free; 8, 9 B/F (empty when nothing is free); 10, 11 the counts. 20 draws, amounts rising,
// the first duplicate before the second.
Run run(State& state, int antiserum, int dilution, ombrelle::Random& random);

std::vector<std::string> block(const State& state, int antiserum, int dilution);

}  // namespace mondrit::characterisation
