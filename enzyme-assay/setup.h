#pragma once
// The set-up of an experiment: the five conditions that can be varied with their limits, the
// range checks and their messages, the planned values, and the change buttons' ranges.
#include <optional>
#include <string>

#include "enzyme_state.h"
#include "statements.h"

namespace enzyme::setup {

struct VaryOption {
  const char* caption;
  const char* name;  // in prompts, messages, the summary and the blocks
  const char* unit;  // the condition unit, with its leading blank
  int lower;
  int upper;
  const char* pattern;  // of the planned values
};

inline constexpr VaryOption kVaryOptions[6] = {
    {"", "", "", 0, 0, ""},
    {"pH of incubation", "pH", " ", 1, 14, "##.#0"},
    {"incubation time", "incubation time", " min", 0, 60, "##0.0"},
    {"amount of enzyme", "amount of enzyme", " µL", 0, 250, "##0"},
    {"incubation temperature", "incubation temperature", " °C", 0, 100, "##0"},
    {"concentration of substrate", "substrate concentration", " mM", 0, 250, "##0"},
};

struct ChangeButton {
  const char* control;
  const char* caption;
  const char* words;  // of the prompt
  const char* title;
  const char* unitText;  // after the value in its label
  double low;
  double high;
  const char* refusal;
};

inline constexpr ChangeButton kChangeButtons[6] = {
    {"", "", "", "", "", 0, 0, ""},
    {"changeph", "change pH", "You must choose a value between 1 - 14", "Enter the new pH", "", 1, 14,
     "You must choose a value of pH between 1 and 14"},
    {"changetime", "change incubation time", "You must choose a value between 0 - 60 min", "Enter the new time", " min",
     0, 60, "You must choose a time between 0 and 60 min"},
    {"changeenz", "change amount of enzyme", "You must choose a value between 0 - 250 µL",
     "Enter the new enzyme amount", " µL", 0, 250, "You must choose a value between 0 - 250 µL"},
    {"changetemp", "change temperature", "You must choose a value between 0 - 100 °C", "Enter the new temperature",
     " °C", 0, 100, "You must choose a temperature between 0 and 100 °C"},
    {"changesubs", "change substrate concentration", "You must choose a value between 0 - 250 mmol/L",
     "Enter the new substrate concentration", " mM", 0, 250,
     "You must choose a concentration of substrate between 0 and 250 mM"},
};

// Prompts begin with two carriage returns before their words.
inline constexpr const char* kPromptBreaks = "\r\r";

// Step 1 of a vary option: the condition, its name, unit and limits.
void chooseVaried(State& state, int condition);

std::string lowestPromptText(const State& state);
std::string lowestPromptTitle(const State& state);
std::string highestPromptText(const State& state);
std::string highestPromptTitle(const State& state);

// The refusal of a typed lowest value (nullopt: not a number), or nullopt when it is accepted.
std::optional<std::string> refuseLowest(const State& state, std::optional<float> lowest);
std::optional<std::string> refuseHighest(const State& state, std::optional<float> highest);
// The answer as a single-precision number; nullopt when it is not a number.
std::optional<float> readRangeAnswer(const std::string& typed);

// v(i) = lowest + (i - 1) x step, step = (highest - lowest) / divisions, all in single precision.
float plannedValue(float lowest, float highest, int i, int divisions);

// What Picture1 shows for approval: the heading and the eleven planned values.
Statements plannedValues(const State& state);

// "use these values": rows 1 to 101 of the varied column take the planned values.
void fillVariedColumn(State& state);

// The caption of a value label: the varied range, or a condition's current value, with its unit.
std::string valueLabelText(const State& state, int condition);
std::string heading(const State& state);

// A typed setting of a change button: its value when it is a number within the allowed range.
std::optional<double> acceptedSetting(int condition, const std::string& typed);
// Rows 1 to 110 of the condition's column take the setting.
void setFixedCondition(State& state, int condition, double value);

// The inhibitor constant of inhibitor A (0.8 x Km) or B (1.2 x Km).
double inhibitorConstant(const State& state, int kind);
inline constexpr double kInhibitorMaxima[4] = {1, 10, 100, 1000};

// The refusal of a run while a fixed condition has no accepted setting.
std::string unsetConditionMessage(int condition);

}  // namespace enzyme::setup
