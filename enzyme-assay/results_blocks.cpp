/*
 * Builds the text lines that one save appends to the results file. mainBlock writes the heading
 * and range, the fixed conditions, the inhibitor column heading and one line per shown row, with
 * the varied value and the mean product of each series shown. lineweaverBurkBlock has the same
 * layout with 1/s and 1/v in place of the values. experimentBlocks joins them, adding the second
 * only when substrate was varied. Each block is closed by BlockLines::finish.
 */
#include "results_blocks.h"

#include "format.h"
#include "kinetics.h"
#include "print_line.h"
#include "results_tables.h"
#include "statements.h"

namespace enzyme::blocks {

using ombrelle::BlockLines;
using ombrelle::LineEnd;
using ombrelle::tab;

namespace {

constexpr const char* kShortNames[6] = {"", "pH", "time", "enzyme", "temperature", "substrate"};
// The units columns of the uninhibited figure and of the four inhibitor series.
constexpr int kSeriesColumn[kinetics::kSeriesCount] = {17, 32, 42, 52, 62};

void fixedConditions(BlockLines& out, const State& state) {
  const auto& c = state.conditions;
  const int v = state.variedCondition;
  // The varied condition is left out, so four lines appear for any varied condition from 1 to 5.
  if (v != kEnzymeAmount) out.print({tab(49), c[kEnzymeAmount], " µL of enzyme no", state.enzymeNumber});
  if (v != kSubstrate) out.print({tab(50), "substrate ", c[kSubstrate], " mmol/L"});
  if (v != kPh) out.print({tab(50), "pH = ", c[kPh]});
  if (v != kTemperature) out.print({tab(50), "temperature = ", c[kTemperature], "°C"});
  if (v != kTime) out.print({tab(50), "incubation time = ", c[kTime], " min"});
}

void inhibitorLines(BlockLines& out, const State& state, bool withUnit) {
  std::vector<ombrelle::PrintItem> first;
  if (withUnit) first.push_back(state.conditionUnit);
  first.push_back(tab(15));
  first.push_back("no inhibitor");
  // Without an inhibitor, a blank line comes before the heading. With one, a second line gives the
  // concentrations m/8 to m, so m = 8 shows 1, 2, 4 and 8 mM.
  if (state.inhibitorKind == 0) {
    out.endLine();
    out.print(first);
  } else {
    first.push_back(tab(30));
    first.push_back(state.inhibitorKind == 1 ? " plus inhibitor A" : " plus inhibitor B");
    out.print(first);
    const double m = state.inhibitorMaximum;
    out.print({tab(30), m / 8, tab(40), m / 4, tab(50), m / 2, tab(60), m, " mM"});
  }
  out.endLine();
}

// Without an inhibitor only series 0 is shown; with one, all five.
int seriesShown(const State& state) { return state.inhibitorKind == 0 ? 1 : kinetics::kSeriesCount; }

double meanOf(const State& state, int row, int series) {
  // The unformatted mean of the two replicates; the exact column is not used.
  return (state.incubations[row][kinetics::replicate1Column(series)] +
          state.incubations[row][kinetics::replicate2Column(series)]) /
         2;
}

}  // namespace

std::vector<std::string> mainBlock(const State& state) {
  BlockLines out;
  const int v = state.variedCondition;
  out.print({state.experimentNumber, tab(15), "varying ", state.conditionName, " from ", state.lowestValue, " - ",
             state.highestValue, " ", state.conditionUnit});
  fixedConditions(out, state);
  // A varied index outside 0..5 uses the empty name.
  out.print(
      {kShortNames[v >= 0 && v <= 5 ? v : 0], tab(15), "µmol product formed (mean of 2 incubations at each point)"});
  inhibitorLines(out, state, true);
  for (int row : results::kShownRows) {
    const std::string value = results::variedValue(state, row);
    // Continue keeps the row on one line until endLine.
    out.print({tab(ombrelle::figureColumn(value, 4)), value}, LineEnd::Continue);
    for (int s = 0; s < seriesShown(state); ++s) {
      const std::string mean = results::meanProduct(state, row, s);
      out.print({tab(ombrelle::figureColumn(mean, kSeriesColumn[s])), mean}, LineEnd::Continue);
    }
    out.endLine();
  }
  return out.finish();
}

std::vector<std::string> lineweaverBurkBlock(const State& state) {
  BlockLines out;
  out.print({state.experimentNumber, tab(15), "Data for Lineweaver-Burk plot"});
  fixedConditions(out, state);
  out.print({tab(4), "1/s", tab(15), "1/v (µmol / min) mean of 2 incubations at each point"});
  inhibitorLines(out, state, false);
  for (int row : results::kShownRows) {
    const double substrate = state.incubations[row][kSubstrate];
    // A row with substrate 0 has no reciprocal and prints nothing. Its endLine still runs, so each
    // shown row takes one line.
    if (substrate != 0) {
      const std::string s = ombrelle::formatNumber(1 / substrate, "#0.###0");
      out.print({tab(ombrelle::figureColumn(s, 4)), s}, LineEnd::Continue);
      for (int series = 0; series < seriesShown(state); ++series) {
        const double mean = meanOf(state, row, series);
        // Both duplicates at exactly 0 have no reciprocal: the figure is left out, its columns blank.
        if (mean == 0) continue;
        // v is mean / time in µmol/min, so 1/v is time / mean: 10 min and 4 µmol give 2.5.
        const std::string inverse = ombrelle::formatNumber(state.incubations[row][kTime] / mean, "#0.###0");
        out.print({tab(ombrelle::figureColumn(inverse, kSeriesColumn[series])), inverse}, LineEnd::Continue);
      }
    }
    out.endLine();
  }
  return out.finish();
}

std::vector<std::string> experimentBlocks(const State& state) {
  std::vector<std::string> lines = mainBlock(state);
  if (state.variedCondition == kSubstrate) {
    const std::vector<std::string> lb = lineweaverBurkBlock(state);
    lines.insert(lines.end(), lb.begin(), lb.end());
  }
  return lines;
}

}  // namespace enzyme::blocks
