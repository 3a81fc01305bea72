// The incubation of one experiment at its largest: five series of 101 rows, each stepped for
// 60 minutes (601 steps), with both noise draws per row.
#include <benchmark/benchmark.h>

#include "kinetics.h"
#include "random.h"
#include "setup.h"

namespace {

// Builds the largest experiment. It takes enzyme 1's constants and defaults and fixes each
// condition from pH through substrate at its current value. It then fixes time at 60 and varies
// substrate over 0 to 250, with inhibitor kind 1 up to 100.
enzyme::State sixtyMinuteExperiment() {
  enzyme::State state;
  state.enzymeNumber = 1;
  state.constants = enzyme::kEnzymes[0];
  state.setDefaultConditions();
  for (int c = enzyme::kPh; c <= enzyme::kSubstrate; ++c)
    enzyme::setup::setFixedCondition(state, c, state.conditions[c].number());
  enzyme::setup::setFixedCondition(state, enzyme::kTime, 60);
  enzyme::setup::chooseVaried(state, enzyme::kSubstrate);
  state.lowestValue = 0;
  state.highestValue = 250;
  enzyme::setup::fillVariedColumn(state);
  state.inhibitorKind = 1;
  state.inhibitorConstant = enzyme::setup::inhibitorConstant(state, 1);
  state.inhibitorMaximum = 100;
  return state;
}

void BM_FiveSeriesOf101RowsAt60Minutes(benchmark::State& bench) {
  enzyme::State state = sixtyMinuteExperiment();
  ombrelle::Random random;
  // Only the run constants and the five series are timed. The state is built outside the loop, and
  // the one generator carries on across iterations without being reseeded.
  for (auto _ : bench) {
    const auto run = enzyme::kinetics::runConstants(state.constants);
    for (int series = 0; series < enzyme::kinetics::kSeriesCount; ++series)
      enzyme::kinetics::runSeries(state, series, run, random);
    // Reading one incubation entry keeps the work from being optimised away.
    benchmark::DoNotOptimize(state.incubations[enzyme::kRows][18]);
  }
}
BENCHMARK(BM_FiveSeriesOf101RowsAt60Minutes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
