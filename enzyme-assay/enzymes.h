#pragma once
// The five enzymes of the exercise: the only per-enzyme data of the kinetic model.

namespace enzyme {

struct EnzymeConstants {
  double phOptimum;           // pH of highest activity
  double phWidth;             // spread of the bell-shaped pH curve, pH units
  double km;                  // Michaelis constant, mmol/L
  double activityFactor;      // scale of the rate (used divided by 100)
  double denaturationFactor;  // % of activity lost per minute, pre-exponential
  double denaturationEnergy;  // J/mol
  double catalysisFactor;     // pre-exponential factor of the catalysed reaction
  double catalysisEnergy;     // J/mol
};

inline constexpr EnzymeConstants kEnzymes[5] = {
    //  pH opt  width  Km   activity  denat. factor  denat. E  cat. factor  cat. E
    {4.6, 0.8, 20, 100, 7.0e10, 65000, 1.2e7, 40000},
    {8.7, 1.0, 18, 95, 6.9e10, 65000, 1.3e7, 40000},
    {6.8, 0.9, 28, 110, 7.1e10, 65000, 1.2e7, 40000},
    {9.0, 0.8, 25, 95, 7.1e10, 67000, 1.2e7, 39000},
    {2.5, 0.9, 30, 105, 7.0e10, 67000, 1.2e7, 40000},
};

}  // namespace enzyme
