/*
 * Formats what the incubation window shows: the run summary, a table of mean product without
 * inhibitor, one table per inhibitor series, and the product axis scale and labels of the graph.
 * Every figure is the mean of the two replicates read from the shared incubation table, and the
 * graph takes its varied values from rows 1 and 101.
 */
#include "results_tables.h"

#include <algorithm>

#include "format.h"
#include "kinetics.h"
#include "parse.h"

namespace enzyme::results {

using ombrelle::LineEnd;
using ombrelle::tab;

namespace {
// Short names sized for the narrow table heading.
constexpr const char* kShortNames[6] = {"", "pH", "time", "enz", "temp", "subs"};
}

Statements summary(const State& state) {
  const int v = state.variedCondition;
  const auto& c = state.conditions;
  Statements out;
  out.push_back({});
  out.push_back({{"Incubating enzyme no", state.enzymeNumber}});
  out.push_back({{tab(2), "varying ", state.conditionName}});
  out.push_back({{tab(2), "from", state.lowestValue, " - ", state.highestValue, " ", state.conditionUnit}});
  out.push_back({});
  out.push_back({{tab(2), " 1 mL incubation:"}});
  out.push_back({});
  // The varied condition is left out of the fixed settings.
  if (v != kEnzymeAmount) out.push_back({{tab(2), c[kEnzymeAmount], " µL of enzyme"}});
  if (v != kTemperature) out.push_back({{tab(3), "temperature = ", c[kTemperature], "°C"}});
  if (v != kPh) out.push_back({{tab(3), "buffer pH = ", c[kPh]}});
  if (v != kTime) out.push_back({{tab(3), "incubation time = ", c[kTime], " min"}});
  if (v != kSubstrate) out.push_back({{tab(3), "substrate  = ", c[kSubstrate], " mmol/L"}});
  out.push_back({});
  static constexpr const char* kInhibitor[3] = {"no added inhibitor", "plus inhibitor A", "plus inhibitor B"};
  // Clamped so that any kind outside 0..2 still indexes the array.
  out.push_back({{tab(2), kInhibitor[std::clamp(state.inhibitorKind, 0, 2)]}});
  if (state.inhibitorKind > 0)
    out.push_back({{tab(3), "from", state.inhibitorMaximum / 8, " - ", state.inhibitorMaximum, "mmol/L"}});
  return out;
}

std::string meanProduct(const State& state, int row, int series) {
  const double mean = (state.incubations[row][kinetics::replicate2Column(series)] +
                       state.incubations[row][kinetics::replicate1Column(series)]) /
                      2;
  // The noisy replicates, not the exact product, give the shown mean.
  return ombrelle::formatNumber(mean, "##0.#0");
}

std::string variedValue(const State& state, int row) {
  // Example: pH 6.5 shows as 6.50, while 10 min shows as 10.0.
  return ombrelle::formatNumber(state.incubations[row][state.variedCondition],
                                state.variedCondition == kPh ? "##.#0" : "##0.0");
}

Statements noInhibitorHeading(const State& state) {
  const int v = std::clamp(state.variedCondition, 0, 5);
  // pH has no unit, so a blank stands in the unit line.
  const std::string unit = v == kPh ? " " : state.conditionUnit;
  return {
      {{tab(8), "No inhibitor"}},        {}, {}, {{tab(2), kShortNames[v], tab(10), "product"}},
      {{tab(1), unit, tab(12), "µmol"}},
  };
}

Statements noInhibitorRows(const State& state) {
  Statements out;
  for (int row : kShownRows) {
    const std::string value = variedValue(state, row);
    const std::string mean = meanProduct(state, row, 0);
    // The value and its mean share one line, with the mean placed by column 12.
    out.push_back({{tab(ombrelle::figureColumn(value, 4)), value}, LineEnd::Continue});
    out.push_back({{tab(ombrelle::figureColumn(mean, 12)), mean}});
  }
  return out;
}

Statements inhibitorTable(const State& state, int series) {
  Statements out;
  out.push_back({{tab(1), "Inhibitor "}, LineEnd::Continue});
  // Any kind other than 1 prints B.
  out.push_back({{state.inhibitorKind == 1 ? "A" : "B"}});
  out.push_back({{tab(1), kinetics::inhibitorConcentration(state.inhibitorMaximum, series), "mM"}});
  out.push_back({});
  out.push_back({{tab(2), "product"}});
  out.push_back({{tab(3), "µmol"}});
  for (int row : kShownRows) {
    const std::string mean = meanProduct(state, row, series);
    out.push_back({{tab(ombrelle::figureColumn(mean, 3)), mean}});
  }
  return out;
}

double axisTop(const State& state) {
  double largest = 0;
  // Columns 6 and 7 are series 0's exact product and first replicate. Inhibited series do not set
  // the scale.
  for (int i = 1; i <= kRows; ++i) largest = std::max({largest, state.incubations[i][6], state.incubations[i][7]});
  if (largest < 1) return 1;
  // A largest value of 23.4 gives 30, and 30 itself gives 40.
  return 10 * (ombrelle::intPart(largest / 10) + 1);
}

std::string conditionAxisTitle(const State& state) {
  if (state.variedCondition == kPh) return state.conditionName;
  return state.conditionName + "   (" + state.conditionUnit + ")";
}

std::string lowestValueLabel(const State& state) {
  // Narrowed to single precision like the planned values. Row 1 holds the lowest planned value and
  // row 101 the highest.
  return ombrelle::plainNumber(static_cast<float>(state.incubations[1][state.variedCondition]));
}

std::string highestValueLabel(const State& state) {
  return ombrelle::plainNumber(static_cast<float>(state.incubations[kRows][state.variedCondition]));
}

}  // namespace enzyme::results
