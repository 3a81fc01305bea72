#pragma once
// The kinetic model of the assay: product formed in a 1 mL incubation from the conditions of one
// row of the incubation table and the constants of the chosen enzyme, stepped in 0.1 min steps
// while the substrate runs down, and reported as two duplicate measurements with noise.
#include "enzyme_state.h"
#include "enzymes.h"
#include "random.h"

namespace enzyme::kinetics {

// Computed once per run and shared by every series.
struct RunConstants {
  double k30;     // rate constant of the catalysed reaction at 30 °C
  double phPeak;  // the pH curve's value at the optimum
};
RunConstants runConstants(const EnzymeConstants& c);

// The apparent Km (K') and activity factor (V') of one series.
struct SeriesConstants {
  double km;
  double activity;
};

// Series 0 has no inhibitor; series 1 to 4 run at the inhibitor maximum / 8, / 4, / 2 and / 1.
inline constexpr int kSeriesCount = 5;
inline constexpr int kExactColumn[kSeriesCount] = {6, 9, 12, 15, 18};
inline int replicate1Column(int series) { return kExactColumn[series] + 1; }
inline int replicate2Column(int series) { return kExactColumn[series] + 2; }

double inhibitorConcentration(double maximum, int series);
// Inhibitor A raises Km by I / Ki; inhibitor B lowers the activity factor by 1 + I / Ki.
SeriesConstants seriesConstants(const EnzymeConstants& c, int inhibitorKind, double ki, double concentration);

// The conditions of one incubation.
struct Conditions {
  double ph;
  double time;         // min
  double enzyme;       // µL
  double temperature;  // °C
  double substrate;    // mmol/L
  // The time is a planned value of the varied column, kept in single precision.
  bool timeIsSingle = false;
};

double activePercent(const EnzymeConstants& c, double time, double temperature);
double temperatureFactor(const EnzymeConstants& c, const RunConstants& run, double temperature);
double phFactor(const EnzymeConstants& c, const RunConstants& run, double ph);

// Steps of 0.1 min: k = 0, 1, ... while k is not above 10 x t, so t = 0 still takes one step.
// The bound is formed in the precision t is stored in: a single-precision 0.7 gives 8 steps
// (10 x t rounds to exactly 7), a single-precision 0.1 just one (10 x t falls just below 1).
long stepCount(double time, bool timeIsSingle);

struct Incubation {
  double product;        // µmol, without noise
  double substrateLeft;  // mmol/L at the end of the last step
  long steps;
};
Incubation incubate(const EnzymeConstants& c, const RunConstants& run, const SeriesConstants& series,
                    const Conditions& row);

// A measurement of v: 97.5 % of it plus r x 5 % of it, with a fresh draw r; an exact 0 reads as
// 5 % of r, so that an empty incubation still shows the scatter of the assay.
double measured(double value, ombrelle::Random& random);

// The conditions of row i of the table (columns 1 to 5).
Conditions rowConditions(const State& state, int row);

// One series over rows 1 to 101: exact product and both duplicates of each row, two draws per
// row in row order (the first for replicate 1). Leaves the working substrate of row 101.
void runSeries(State& state, int series, const RunConstants& run, ombrelle::Random& random);

// After a run the current conditions hold the last row's values: for the fixed conditions that
// is their setting already; the varied one takes its highest planned value.
void keepLastRowConditions(State& state);

}  // namespace enzyme::kinetics
