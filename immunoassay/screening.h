#pragma once
// Screening an antiserum by dilution: the tracer alone and with saturating oestradiol, each at ten
// doubling dilutions from 1:100 to 1:51200 in duplicate; three tables, two dilution curves, and
// the 20-line results block.
#include <string>
#include <vector>

#include "binding.h"
#include "display.h"
#include "mondrit_state.h"
#include "random.h"

namespace mondrit::screening {

inline constexpr int kDilutions = 10;

// Tab columns of the counts in res2 (tracer alone) and res3 (saturating oestradiol).
inline constexpr ColumnTable kTracerColumns = {{{8, 16}, {8, 16}, {7, 15}, {6, 14}, {5, 13}}};
inline constexpr ColumnTable kSaturatedColumns = {{{9, 17}, {8, 16}, {7, 15}, {6, 14}, {5, 13}}};

struct Run {
  BoxLines explanation;      // Picture2
  BoxLines dilutions;        // res1
  BoxLines tracerCounts;     // res2
  BoxLines saturatedCounts;  // res3
  std::string title;         // Label4
  GraphPlan graph;           // graph1
};

// Fills results rows 1 to 10: column 1 the dilution denominator, 2 and 3 the tracer's counts,
// 4 and 5 those with saturating oestradiol. 40 draws: the tracer series first, dilution by
// dilution, the first duplicate before the second.
Run run(State& state, int antiserum, ombrelle::Random& random);

std::vector<std::string> block(const State& state, int antiserum);

}  // namespace mondrit::screening
