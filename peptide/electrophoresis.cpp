/*
 * Computes net charges from each residue's pK values and turns them into a picture of the gel. The
 * charge of one group is a Henderson-Hasselbalch fraction. perform looks up the intact peptide and
 * the chosen enzyme's two fragments in the state and sums each stretch's charge at the pH. It then
 * builds the picture as a fixed gel frame followed by one band per species, placed by bandCentre.
 * The table of pH options is built once, on the first call to phChoices, in the options' control
 * order.
 */
#include "electrophoresis.h"

#include <cmath>

#include "amino_acids.h"

namespace peptide::electrophoresis {

namespace {

constexpr Rgb kShadow{100, 100, 100};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOrigin{200, 200, 200};
constexpr Rgb kBand{205, 0, 205};

// Fraction of a basic group that carries +1. At pH equal to pK, y = 1 and the result is 0.5; at a
// pH two below pK, y = 100 and the result is about 0.99.
double protonatedBase(double pK, double pH) {
  const double y = std::pow(10.0, pK - pH);
  return y / (1 + y);
}

// Mirror of protonatedBase for an acid, with a negative sign. At pH = pK the charge is -0.5; at a
// pH two above pK, x = 100 and the charge is about -0.99.
double ionisedAcid(double pK, double pH) {
  const double x = std::pow(10.0, pH - pK);
  return -x / (1 + x);
}

// A band 10 pixels wide centred on the species' place; a charge of +1 centres it at x = 460, so it
// spans 455 to 465.
Stroke band(double z, double top, double bottom) {
  const double x = bandCentre(z);
  return ombrelle::filledBox(x - 5, top, x + 5, bottom, kBand);
}

// Builds the choices column by column, whole numbers first, so the vector's order is the options'
// order. For column 1 and whole 3: k = 11 + 1 = 12, value 3.25, x = 1800 and y = 480 + 360 = 840.
std::vector<PhChoice> makePhChoices() {
  static const char* const kCaptions[4][11] = {
      {"2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0", "11.0", "12.0"},
      {"2.25", "3.25", "4.25", "5.25", "6.25", "7.25", "8.25", "9.25", "10.25", "11.25", "12.25"},
      {"2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5", "10.5", "11.5", "12.5"},
      {"2.75", "3.75", "4.75", "5.75", "6.75", "7.75", "8.75", "9.75", "10.75", "11.75", "12.75"},
  };
  static const char* const kOptions[kPhChoiceCount] = {
      "Option3",  "Option4",  "Option5",  "Option6",  "Option7",  "Option8",  "Option9",  "Option10", "Option11",
      "Option12", "Option13", "Option14", "Option15", "Option16", "Option17", "Option18", "Option19", "Option20",
      "Option21", "Option22", "Option23", "Option24", "Option25", "Option26", "Option27", "Option28", "Option29",
      "Option30", "Option31", "Option32", "Option33", "Option34", "Option35", "Option36", "Option37", "Option38",
      "Option39", "Option40", "Option41", "Option42", "Option43", "Option44", "Option45", "Option46"};
  constexpr int kColumnX[4] = {480, 1800, 3000, 4440};
  std::vector<PhChoice> choices;
  for (int column = 0; column < 4; ++column) {
    for (int whole = 2; whole <= 12; ++whole) {
      const int k = column * 11 + (whole - 2);
      choices.push_back({kOptions[k], kCaptions[column][whole - 2], whole + 0.25 * column, kColumnX[column],
                         480 + 360 * (whole - 2)});
    }
  }
  return choices;
}

}  // namespace

// Built once, on the first call; every later call returns the same vector.
const std::vector<PhChoice>& phChoices() {
  static const std::vector<PhChoice> choices = makePhChoices();
  return choices;
}

const char* enzymeName(Enzyme enzyme) { return enzyme == Enzyme::Trypsin ? "trypsin" : "chymotrypsin"; }

double sideChainCharge(int amino, double pH) {
  const AminoAcid& a = aminoAcid(amino);
  switch (a.sideChain) {
    case SideChain::Acidic:
      return ionisedAcid(a.sideChainPk, pH);
    case SideChain::Basic:
      return protonatedBase(a.sideChainPk, pH);
    // Neutral side chains add no charge.
    case SideChain::Neutral:
      break;
  }
  return 0;
}

double netCharge(const State& state, Stretch stretch, double pH) {
  // Checked first, so an empty stretch gives 0 without any residue lookup. An example is fragment
  // 1 of an enzyme that does not cut.
  if (stretch.empty()) return 0;
  double z = 0;
  for (int i = stretch.first; i <= stretch.last; ++i) z += sideChainCharge(residue(state, i), pH);
  // Besides the side chains, only the stretch's ends count: the amino group of its first residue
  // and the carboxyl group of its last.
  z += protonatedBase(aminoAcid(residue(state, stretch.first)).aminoPk, pH);
  z += ionisedAcid(aminoAcid(residue(state, stretch.last)).carboxylPk, pH);
  return z;
}

Result perform(const State& state, Enzyme enzyme, double pH) {
  // The enzyme's fragment 1 slot; its fragment 2 is taken to be the next slot number.
  const int first = enzyme == Enzyme::Trypsin ? kTrypsinFragment1 : kChymotrypsinFragment1;
  const Stretch fragment1 = stretchOf(state, first);
  const Stretch fragment2 = stretchOf(state, first + 1);

  Result r;
  r.heading = {ombrelle::tab(3), "Electrophoresis at pH", pH, "after partial proteolysis with ",
               std::string(enzymeName(enzyme))};
  r.fragmentsCaption = std::string("after ") + enzymeName(enzyme) + " digestion";
  r.intactCharge = netCharge(state, stretchOf(state, kIntact), pH);
  r.fragment1Charge = netCharge(state, fragment1, pH);
  r.fragment2Charge = netCharge(state, fragment2, pH);
  r.cut = !fragment1.empty();

  // Drawn in this order: the offset grey shadow, the white gel over it, its black outline, the
  // grey origin line at x = 360, then the intact peptide's band in the upper row, from 90 to 140.
  r.picture = {
      ombrelle::filledBox(20, 60, 700, 245, kShadow),
      ombrelle::filledBox(15, 50, 695, 240, kWhite),
      ombrelle::box(15, 50, 695, 240, kBlack),
      ombrelle::line(360, 80, 360, 210, kOrigin),
      band(r.intactCharge, 90, 140),
  };
  // An enzyme that does not cut leaves one species, the whole peptide, in the fragment row.
  if (r.cut) r.picture.push_back(band(r.fragment1Charge, 150, 200));
  // Both fragment bands use the same row, from 150 to 200. Two fragments of equal charge share a
  // centre and so draw as one band.
  r.picture.push_back(band(r.fragment2Charge, 150, 200));
  return r;
}

}  // namespace peptide::electrophoresis
