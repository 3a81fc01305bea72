/*
 * Loads the chosen mutant strain into the shared state and recomputes the peptide's charge with
 * the mutant residue in place of the wild-type one. loadStrain wraps this between the wild-type
 * pictures and the mutant picture.
 */
#include "strain.h"

#include "amino_acids.h"
#include "format.h"

namespace mutation {

void takeStrain(State& state) {
  const Strain& strain = state.mutants[state.colonyno];
  state.mutpos = strain.codon;
  state.mutcodon = strain.codonText;
  state.mutaa = strain.aminoAcid;

  state.charge = 0;
  // The loop counter is state.codonno itself, so codonno ends at kCodons + 1. The mutated position
  // is skipped here, and its mutant residue is added after the loop.
  for (state.codonno = 1; state.codonno <= kCodons; ++state.codonno) {
    if (state.codonno == state.mutpos) continue;
    state.aaname = state.exon[state.codonno].aminoAcid;
    state.charge += residueCharge(state.aaname);
  }
  state.charge += residueCharge(state.mutaa);
}

void loadStrain(State& state, const Edition& edition, PictureBoxes& boxes) {
  for (state.codonno = 1; state.codonno <= kCodons; ++state.codonno) edition.wildTypePicture(state, state.codonno, boxes);
  takeStrain(state);
  edition.mutantPicture(state, boxes);
}

std::string strainLine(int colonyno) {
  return "   The change in mutant strain " + ombrelle::plainNumber(static_cast<double>(colonyno)) + " is shown below";
}

}  // namespace mutation
