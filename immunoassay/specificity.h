#pragma once
// Specificity of an antiserum: at one dilution, five steroids each added in ten amounts from 1 to
// 512 fmol displace the tracer; one incubation per amount, six tables, five coloured series on a
// graph scaled to the binding, and the 20-line results block.
#include <string>
#include <vector>

#include "binding.h"
#include "display.h"
#include "mondrit_state.h"
#include "random.h"

namespace mondrit::specificity {

inline constexpr int kAmounts = 10;

// The single count of an incubation, its last digit in column 7 whatever its size.
inline constexpr int kCountColumn[5] = {6, 5, 4, 3, 2};

struct SteroidStyle {
  const char* boxHeading;    // in the steroid's result box
  const char* blockHeading;  // in the results block
  Rgb colour;
};
inline constexpr SteroidStyle kSteroids[kSteroidCount] = {
    {" oestradiol", "oestradiol", kBlack},   {" oestrone", "oestrone", kBlue}, {" oestriol", "oestriol", kGreen},
    {" ethynyl E2", "ethynyl-E2", kMagenta}, {" equol", "equol", kRed},
};

struct Run {
  BoxLines information;                   // Picture3
  BoxLines amounts;                       // res1
  BoxLines steroidCounts[kSteroidCount];  // res2 .. res6
  std::string heading;                    // Label13
  std::string axisTop;                    // Label17
  int scale = 1;                          // s: the axis runs from 0 to 10 s per cent
  GraphPlan graph;                        // graph1
};

// The per cent bound with a steroid at x fmol: the non-specific binding (at 512 fmol) plus the
// specific binding scaled to the axis, s/10 x 100 a (1 - f).
double percentBound(const Antiserum& serum, Steroid steroid, double nonSpecific, int s, double x);

// Fills results rows 1 to 10: column 1 the amount, 2 to 6 the count of each steroid. 50 draws,
// steroid by steroid in Steroid order, amounts rising.
Run run(State& state, int antiserum, int dilution, ombrelle::Random& random);

std::vector<std::string> block(const State& state, int antiserum, int dilution);

}  // namespace mondrit::specificity
