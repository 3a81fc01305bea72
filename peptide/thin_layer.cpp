/*
 * Builds the chromatography plate as a plan of strokes and labels from one Experiment. The plan
 * holds the plate box, the origin marks and the solvent front, then a spot for each standard in
 * lanes 1 to 8, then the digest spots in lanes 9 and 10. A spot's height comes from rf, which
 * reads one Rf column of the amino acid table, passed through spotY. terminalResidues supplies the
 * residues that the digest lanes show.
 */
#include "thin_layer.h"

#include "amino_acids.h"
#include "peptide.h"

namespace peptide::thin_layer {

namespace {

constexpr Rgb kPlateShadow{200, 200, 200};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMarks{100, 100, 100};
constexpr Rgb kStrong{255, 0, 255};
constexpr Rgb kFaint{255, 200, 255};
constexpr int kSpotRadius = 15;

// A disc, not rings of radius 1, 2, ...: those leave pixels between them on a raster.
Stroke spot(int lane, int amino, int solventColumn, Rgb colour) {
  return ombrelle::disc(laneX(lane), spotY(rf(amino, solventColumn)), kSpotRadius, colour);
}

}  // namespace

TerminalResidues terminalResidues(const State& state, int sample) {
  const Stretch s = stretchOf(state, sample);
  // An empty stretch yields 0 for all four residues, and plate draws no spot for a 0.
  if (s.empty()) return {0, 0, 0, 0};
  return {residue(state, s.first), residue(state, s.first + 1), residue(state, s.last), residue(state, s.last - 1)};
}

const char* exopeptidaseName(Exopeptidase enzyme) {
  return enzyme == Exopeptidase::Carboxypeptidase ? "carboxypeptidase" : "aminopeptidase";
}

int rf(int amino, int solventColumn) {
  // A column outside 6..10 gives 0, which puts the spot on the origin line.
  if (solventColumn < 6 || solventColumn > 10) return 0;
  // Column 6 reads rf[0] and column 10 reads rf[4].
  return aminoAcid(amino).rf[solventColumn - 6];
}

// The floating division keeps fractions: Rf 50 gives 640 - 263.16 = 376.84.
double spotY(int rfTimes100) { return 640 - 100.0 * rfTimes100 / 19; }

// This comes to 93.68, twenty pixels above where an Rf of 100 would sit (113.68).
double frontY() { return 660 - (40 + 100.0 * 100 / 19); }

Plate plate(const Experiment& e) {
  Plate p;
  p.heading = {ombrelle::tab(5), e.samplename, "  :  solvent = ", e.solvname};
  // A grey box 5 px lower and further right is drawn first, so it shows as a shadow under the
  // white plate and its outline.
  p.picture = {
      ombrelle::filledBox(10, 25, 705, 685, kPlateShadow),
      ombrelle::filledBox(10, 20, 700, 680, kWhite),
      ombrelle::box(10, 20, 700, 680, kBlack),
  };
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    // One tick per lane, from y 650 up to the origin at 640, at x 60 for lane 1 through x 645 for
    // lane 10.
    p.picture.push_back(ombrelle::line(laneX(lane), 650, laneX(lane), 640, kMarks));
  }
  for (int k = 1; k <= 8; ++k) p.standardLabels[k - 1] = aminoAcid(e.standards[k]).abbreviation;
  p.fiveMinutes = "5 min";
  p.tenMinutes = "10 min";
  p.enzymeLabel = std::string("with ") + exopeptidaseName(e.enzyme);

  p.picture.push_back(ombrelle::line(10, frontY(), 700, frontY(), kMarks));
  for (int k = 1; k <= 8; ++k) {
    // An empty standard cell draws no spot, though its label was still set above.
    if (e.standards[k] != 0) p.picture.push_back(spot(k, e.standards[k], e.solventColumn, kStrong));
  }
  const bool fromAmino = e.enzyme == Exopeptidase::Aminopeptidase;
  // Aminopeptidase reads the amino end and carboxypeptidase the carboxyl end.
  const int terminal = fromAmino ? e.residues.aterm1 : e.residues.cterm1;
  const int next = fromAmino ? e.residues.aterm2 : e.residues.cterm2;
  // The next residue first, so that where both share an Rf the terminal one covers the faint spot.
  if (next != 0) {
    // After 5 minutes the next residue shows faint; after 10 minutes it shows strong.
    p.picture.push_back(spot(9, next, e.solventColumn, kFaint));
    p.picture.push_back(spot(10, next, e.solventColumn, kStrong));
  }
  if (terminal != 0) {
    p.picture.push_back(spot(9, terminal, e.solventColumn, kStrong));
    p.picture.push_back(spot(10, terminal, e.solventColumn, kStrong));
  }
  return p;
}

}  // namespace peptide::thin_layer
