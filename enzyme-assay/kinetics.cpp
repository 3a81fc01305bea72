/*
 * Implements the kinetic model. runConstants fixes two reference values once per run, and
 * seriesConstants gives each series its apparent Km and activity. incubate combines the pH,
 * denaturation and temperature factors into one rate and steps the product up while the substrate
 * runs down. measured adds the scatter of a duplicate. runSeries writes, for each of rows 1 to
 * 101, the exact product and two replicates into its series' three columns.
 */
#include "kinetics.h"

#include <cmath>

namespace enzyme::kinetics {

namespace {
constexpr double kGas = 8.314;         // J/(mol K)
constexpr double kGasAt30 = 2519.142;  // 8.314 x 303 K
constexpr double kTwoPi = 6.28312;     // as the pH curve's normalising divisor has it

double normalCurve(const EnzymeConstants& c, double ph) {
  const double d = ph - c.phOptimum;
  // A bell curve in pH about the optimum. One width away it falls to exp(-0.5), about 0.61 of its
  // peak. phFactor divides by the peak, so the divisor cancels out of the model.
  return std::exp(-(d * d) / (2 * c.phWidth * c.phWidth)) / std::sqrt(kTwoPi * c.phWidth);
}
}  // namespace

RunConstants runConstants(const EnzymeConstants& c) {
  // k30 is divided by the same expression at 30 °C, because (30 + 273) x 8.314 equals kGasAt30, so
  // temperatureFactor is exactly 1 at 30 °C.
  return {c.catalysisFactor * std::exp(-c.catalysisEnergy / kGasAt30), normalCurve(c, c.phOptimum)};
}

double inhibitorConcentration(double maximum, int series) {
  static constexpr double kDivisor[kSeriesCount] = {0, 8, 4, 2, 1};
  // With maximum 8, series 1 to 4 get 1, 2, 4 and 8 mM. Series 0 and any index outside 1..4 get 0.
  return series <= 0 || series >= kSeriesCount ? 0 : maximum / kDivisor[series];
}

SeriesConstants seriesConstants(const EnzymeConstants& c, int inhibitorKind, double ki, double concentration) {
  // Example: Km 20, I = 4, Ki = 16 gives an apparent Km of 20.25. Any kind other than 1 or 2 keeps
  // both constants.
  if (inhibitorKind == 1) return {c.km + concentration / ki, c.activityFactor};
  if (inhibitorKind == 2) return {c.km, c.activityFactor / (1 + concentration / ki)};
  return {c.km, c.activityFactor};
}

double activePercent(const EnzymeConstants& c, double time, double temperature) {
  // Enzyme 1 at 30 °C: 7e10 x exp(-65000 / 2519.142) is about 0.44 % lost per minute, so 10 min
  // leaves about 95.6 %. The loss is linear in time.
  const double kd = c.denaturationFactor * std::exp(-c.denaturationEnergy / ((temperature + 273) * kGas));
  const double a = 100 - time * kd;
  return a < 0 ? 0 : a;  // an enzyme cannot be less than wholly denatured
}

double temperatureFactor(const EnzymeConstants& c, const RunConstants& run, double temperature) {
  return c.catalysisFactor * std::exp(-c.catalysisEnergy / ((temperature + 273) * kGas)) / run.k30;
}

double phFactor(const EnzymeConstants& c, const RunConstants& run, double ph) {
  return normalCurve(c, ph) / run.phPeak;
}

long stepCount(double time, bool timeIsSingle) {
  const double bound = timeIsSingle ? static_cast<double>(10.0f * static_cast<float>(time)) : 10 * time;
  if (!std::isfinite(bound) || bound < 0) return 0;
  return static_cast<long>(std::floor(bound)) + 1;
}

Incubation incubate(const EnzymeConstants& c, const RunConstants& run, const SeriesConstants& series,
                    const Conditions& row) {
  // 100 µL at activity factor 100 gives an enzyme term of 100.
  const double enzymeTerm = row.enzyme * series.activity / 100;
  const double r = phFactor(c, run, row.ph) * ((activePercent(c, row.time, row.temperature) / 100) *
                                               temperatureFactor(c, run, row.temperature) * enzymeTerm);
  Incubation result{0, row.substrate, stepCount(row.time, row.timeIsSingle)};
  double& s = result.substrateLeft;
  for (long k = 0; k < result.steps; ++k) {
    // Each 0.1 min step adds s r / (s + Km) / 300. The rate falls as the substrate is used up.
    const double dp = (s * r) / (s + series.km) / 300;
    result.product += dp;
    s -= dp;
    if (s < 0) s = 0;  // the product is not capped; only the substrate cannot go below nothing
  }
  return result;
}

double measured(double value, ombrelle::Random& random) {
  const double r = random.uniform();
  // For r from 0 to 1 a value of 10 reads 9.75 to 10.25.
  if (value == 0) return 0.05 * r;
  return (value - 0.025 * value) + value * (0.05 * r);
}

Conditions rowConditions(const State& state, int row) {
  const auto& cells = state.incubations[row];
  // Only a varied time holds single-precision planned values. A fixed time is used as stored.
  return {cells[kPh],          cells[kTime],      cells[kEnzymeAmount],
          cells[kTemperature], cells[kSubstrate], state.variedCondition == kTime};
}

void runSeries(State& state, int series, const RunConstants& run, ombrelle::Random& random) {
  // Series 0 is always uninhibited, whatever inhibitor kind is set.
  const SeriesConstants sc = series == 0
                                 ? seriesConstants(state.constants, 0, 0, 0)
                                 : seriesConstants(state.constants, state.inhibitorKind, state.inhibitorConstant,
                                                   inhibitorConcentration(state.inhibitorMaximum, series));
  const int exact = kExactColumn[series];
  for (int i = 1; i <= kRows; ++i) {
    const Incubation inc = incubate(state.constants, run, sc, rowConditions(state, i));
    // Overwritten on every row, so after the loop it holds row 101's.
    state.workingSubstrate = inc.substrateLeft;
    state.incubations[i][exact] = inc.product;
    // Replicate 1 takes the first draw and replicate 2 the second. Changing this order changes
    // every noisy figure.
    state.incubations[i][exact + 1] = measured(inc.product, random);
    state.incubations[i][exact + 2] = measured(inc.product, random);
  }
}

void keepLastRowConditions(State& state) {
  const int v = state.variedCondition;
  // Substrate, condition 5, is never copied back. The value is narrowed to single precision, and
  // row 101 holds the highest planned value.
  if (v >= kPh && v <= kTemperature) state.conditions[v] = static_cast<float>(state.incubations[kRows][v]);
}

}  // namespace enzyme::kinetics
