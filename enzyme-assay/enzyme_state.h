#pragma once
// The module state of Enzyme: one instance per run, created by main.cpp and shared by both forms.
#include <string>

#include "enzymes.h"
#include "value.h"

namespace enzyme {

// Columns 1 to 5 of the incubation table and the index of the current conditions.
enum Condition { kPh = 1, kTime = 2, kEnzymeAmount = 3, kTemperature = 4, kSubstrate = 5 };

// Rows 1 to 101 are incubated; the fixed settings are written to rows 1 to 110.
inline constexpr int kRows = 101;
inline constexpr int kTableRows = 110;

struct State {
  std::string resultspath;

  int enzymeNumber = 0;  // 1 to 5 once an enzyme option has been clicked
  EnzymeConstants constants{};

  // Current conditions, indexed by Condition (0 unused). A value typed at a change button is kept
  // as the typed text and read as a number where it is compared or computed with.
  ombrelle::Value conditions[6];
  double workingSubstrate = 0;

  int variedCondition = 0;
  std::string conditionName;
  std::string conditionUnit;
  int lowerLimit = 0;
  int upperLimit = 0;
  float lowestValue = 0;
  float highestValue = 0;
  int previousCondition = 0;

  int inhibitorKind = 0;  // 0 none, 1 inhibitor A, 2 inhibitor B
  double inhibitorConstant = 0;
  double inhibitorMaximum = 0;
  ombrelle::Value experimentNumber;  // empty before the first run

  // Rows 0..110 by columns 0..20; row 0 and column 0 are never used.
  double incubations[111][21] = {};

  void setDefaultConditions() {
    conditions[kPh] = 7;
    conditions[kTime] = 10;
    conditions[kEnzymeAmount] = 100;
    conditions[kTemperature] = 30;
    conditions[kSubstrate] = 100;
  }
};

}  // namespace enzyme
