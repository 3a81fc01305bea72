#pragma once
// Partial cleavage and electrophoresis: the net charge of the peptide and of an enzyme's two
// fragments at a chosen pH, and the picture of the gel with a band for each. A band lies 100
// pixels from the origin (x = 360) per unit of charge, positive species to the right.
#include <string>
#include <vector>

#include "drawing_plan.h"
#include "peptide.h"
#include "peptide_state.h"
#include "print_line.h"

namespace peptide::electrophoresis {

using ombrelle::DrawingPlan;
using ombrelle::Rgb;
using ombrelle::Stroke;

// The 44 pH options, four columns of eleven (whole, .25, .5, .75), in their control order.
struct PhChoice {
  const char* option;
  const char* caption;
  double value;
  int x;  // twips in the pH frame
  int y;
};
inline constexpr int kPhChoiceCount = 44;
const std::vector<PhChoice>& phChoices();

const char* enzymeName(Enzyme enzyme);  // "trypsin", "chymotrypsin"

// The charge of one side chain of amino acid n at this pH (Henderson-Hasselbalch), by its kind.
double sideChainCharge(int amino, double pH);

// Net charge of residues first..last: their side chains, the free amino group of the first and
// the free carboxyl group of the last. An empty stretch has no charge.
double netCharge(const State& state, Stretch stretch, double pH);

// Where a species of charge z lies on the gel.
inline double bandCentre(double z) { return 360 + 100 * z; }

struct Result {
  std::vector<ombrelle::PrintItem> heading;  // printed after one empty line
  std::string fragmentsCaption;             // "after trypsin digestion"
  DrawingPlan picture;                      // the gel, then the bands: intact, fragment 1, fragment 2
  double intactCharge;
  double fragment1Charge;
  double fragment2Charge;
  bool cut;  // false when the enzyme does not cut this peptide: one fragment, the whole peptide
};

Result perform(const State& state, Enzyme enzyme, double pH);

}  // namespace peptide::electrophoresis
