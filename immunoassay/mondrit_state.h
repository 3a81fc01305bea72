#pragma once
// The module state of Mondrit: one instance per run, shared by the menu and the four experiment
// forms. The samples and the antisera are set once at start-up; results holds the readings of
// the experiment run last, which that form's save button writes out.
#include <array>
#include <string>

#include "antisera.h"
#include "value.h"

namespace mondrit {

inline constexpr int kSampleCount = 10;
inline constexpr int kResultRows = 10;
inline constexpr int kResultColumns = 11;

struct State {
  std::string resultspath;

  // Oestradiol in plasma samples 1 to 10, fmol/mL, in single precision; element 0 is unused.
  std::array<float, kSampleCount + 1> samples{};

  // Antiserum 1 to 8; element 0 is unused.
  std::array<Antiserum, kAntiserumCount + 1> antisera{};

  // Rows 1 to 10 by columns 1 to 11; row 0 and column 0 are unused. A cell holds a number or,
  // where an experiment keeps a formatted reading, its text.
  ombrelle::Value results[kResultRows + 1][kResultColumns + 1];

  const Antiserum& antiserum(int number) const { return antisera.at(static_cast<size_t>(number)); }
};

}  // namespace mondrit
