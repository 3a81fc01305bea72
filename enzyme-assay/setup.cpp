/*
 * Holds the setup steps before an incubation. chooseVaried copies the chosen condition's name,
 * unit and limits into State; the prompts and refusals read those back. Once the minimum and
 * maximum are accepted, plannedValues lists the 11 planned points and fillVariedColumn writes all
 * 101 into the table. valueLabelText, acceptedSetting and setFixedCondition serve the buttons that
 * change the other conditions.
 */
#include "setup.h"

#include <cmath>

#include "format.h"
#include "parse.h"

namespace enzyme::setup {

using ombrelle::LineEnd;
using ombrelle::plainNumber;
using ombrelle::tab;

void chooseVaried(State& state, int condition) {
  // condition indexes kVaryOptions directly and must be within its range.
  const VaryOption& o = kVaryOptions[condition];
  state.variedCondition = condition;
  state.conditionName = o.name;
  state.conditionUnit = o.unit;
  state.lowerLimit = o.lower;
  state.upperLimit = o.upper;
}

std::string lowestPromptText(const State& state) {
  return std::string(kPromptBreaks) + "The lowest value you may use is" + " " + std::to_string(state.lowerLimit) +
         state.conditionUnit;
}
std::string lowestPromptTitle(const State& state) { return "Enter the minimum " + state.conditionName; }
std::string highestPromptText(const State& state) {
  return std::string(kPromptBreaks) + "The highest value you may use is" + " " + std::to_string(state.upperLimit) +
         state.conditionUnit;
}
std::string highestPromptTitle(const State& state) { return "Enter the maximum " + state.conditionName; }

std::optional<float> readRangeAnswer(const std::string& typed) {
  const std::optional<double> v = ombrelle::parseNumber(typed);
  if (!v) return std::nullopt;
  return static_cast<float>(*v);  // beyond single precision's range this is infinite, and refused
}

std::optional<std::string> refuseLowest(const State& state, std::optional<float> lowest) {
  const std::string start = "You must choose a minimum value of " + state.conditionName;
  const double lower = state.lowerLimit, upper = state.upperLimit;
  // A missing or unreadable answer is refused like a low one. The minimum must be strictly below
  // the upper limit, so a range remains.
  if (!lowest || *lowest < lower) return start + " greater than, or equal to, " + ombrelle::numberForm(lower);
  if (*lowest >= upper) return start + " less than " + ombrelle::numberForm(upper);
  return std::nullopt;
}

std::optional<std::string> refuseHighest(const State& state, std::optional<float> highest) {
  const std::string start = "You must choose a maximum value of " + state.conditionName;
  const double upper = state.upperLimit;
  // The maximum may equal the upper limit. It is compared with state.lowestValue, so the accepted
  // minimum must be stored before this check.
  if (!highest || *highest > upper) return start + " less than, or equal to, " + ombrelle::numberForm(upper);
  if (*highest < state.lowestValue) return start + " greater than the minimum you have set ";
  return std::nullopt;
}

float plannedValue(float lowest, float highest, int i, int divisions) {
  // The last value is the highest as typed: single-precision steps would land a unit of the last
  // place beside it (0 to 60 min would end at 60.000004).
  if (i - 1 == divisions) return highest;
  // From 0 to 60 over 10 divisions the step is 6, so i = 4 gives 18.
  const float step = (highest - lowest) / static_cast<float>(divisions);
  const float offset = static_cast<float>(i - 1) * step;
  return lowest + offset;
}

Statements plannedValues(const State& state) {
  Statements out;
  out.push_back({{" Incubating enzyme number ", state.enzymeNumber}});
  if (state.variedCondition == kPh) out.push_back({});
  out.push_back({{" Varying " + state.conditionName}});
  out.push_back({{" Incubations will be set up as:"}});
  const VaryOption& o = kVaryOptions[state.variedCondition];
  for (int i = 1; i <= 11; ++i) {
    // Ten divisions give 11 values at the same points as rows 1, 11, ..., 101 of the table.
    const float v = plannedValue(state.lowestValue, state.highestValue, i, 10);
    const std::string shown = ombrelle::formatNumber(v, o.pattern);
    // The column comes from the value itself, so that the figures stand right-aligned.
    if (state.variedCondition == kPh) {
      out.push_back({{tab(5), "pH", tab(v < 10 ? 10 : 9), shown}});
    } else {
      // The column moves left as digits are added: 5 at column 7, 50 at 6, 500 at 5.
      const int column = v < 10 ? 7 : v < 100 ? 6 : 5;
      out.push_back({{tab(column), shown, state.conditionUnit}});
    }
  }
  return out;
}

void fillVariedColumn(State& state) {
  for (int i = 1; i <= kRows; ++i)
    state.incubations[i][state.variedCondition] = plannedValue(state.lowestValue, state.highestValue, i, 100);
}

std::string valueLabelText(const State& state, int condition) {
  const std::string unit = kChangeButtons[condition].unitText;
  if (condition == state.variedCondition)
    return plainNumber(state.lowestValue) + " - " + plainNumber(state.highestValue) + unit;
  // A fixed condition shows its typed text followed by the button's unit.
  return state.conditions[condition].joined() + unit;
}

std::string heading(const State& state) {
  // The carriage return splits the caption into two lines.
  return " Incubation of enzyme " + std::to_string(state.enzymeNumber) + ",  varying " + state.conditionName + "\r" +
         "  You may change the other incubation conditions";
}

std::optional<double> acceptedSetting(int condition, const std::string& typed) {
  const std::optional<double> v = ombrelle::parseNumber(typed);
  const ChangeButton& b = kChangeButtons[condition];
  // Both bounds are inclusive; unparsable text is refused.
  if (!v || *v < b.low || *v > b.high) return std::nullopt;
  return v;
}

void setFixedCondition(State& state, int condition, double value) {
  // All 110 rows are set, past the 101 that are incubated.
  for (int i = 1; i <= kTableRows; ++i) state.incubations[i][condition] = value;
}

double inhibitorConstant(const State& state, int kind) {
  // Ki follows the enzyme's Km: Km 20 gives 16 for inhibitor A and 24 for B.
  if (kind == 1) return 0.8 * state.constants.km;
  if (kind == 2) return 1.2 * state.constants.km;
  return 0;
}

std::string unsetConditionMessage(int condition) {
  return std::string("You must set the ") + kVaryOptions[condition].name + " before performing the incubations";
}

}  // namespace enzyme::setup
