#pragma once
// Urea's module state: what the experiment set-up, the incubations, the tables and the results
// block share for the whole run. Created in main.cpp and handed to the form.
#include <array>
#include <string>

#include "urea_cycle.h"

namespace urea {

struct UreaState {
  std::string resultspath;      // the results file, or empty when none could be made
  std::string aminoacid;        // "Arg", "Orn" or "Cit"
  std::string maxammonium;      // mmol/L, exactly as typed
  std::string maxaminoacid;     // mmol/L, exactly as typed
  std::string variedsubstance;  // always "ammonium"
  std::array<IncubationSet, kSets> sets{};  // the measured incubation sets
  std::array<CurveSet, kSets> curves{};     // the noise-free runs behind the curves
};

}  // namespace urea
