/*
 * Builds the wild-type exon from 24 draws, corrects each codon so that no proline or stop remains,
 * then translates it and counts the net charge. countWildTypeCharge can also run alone on an exon
 * that is already filled in.
 */
#include "sequencing.h"

#include "amino_acids.h"
#include "genetic_code.h"

namespace mutation {

Trace sequenceExon(State& state, ombrelle::Random& random) {
  random.seedFromClock();
  for (int c = 1; c <= kCodons; ++c) {
    for (int p = 1; p <= 3; ++p) state.bases[c][p] = baseFromDraw(random.uniform());
  }
  // Each codon is read back through wildTypeCodon and its corrected bases are written in place.
  // Everything after this loop, including the codon texts, sees only corrected codons.
  for (int c = 1; c <= kCodons; ++c) {
    const Codon fit = correctedWildType(state.wildTypeCodon(c));
    for (int p = 1; p <= 3; ++p) state.bases[c][p] = fit[p - 1];
  }

  Trace trace(2);
  for (int c = 1; c <= kCodons; ++c) {
    state.exon[c].codon = codonText(state.wildTypeCodon(c));
    state.exon[c].aminoAcid = geneticcode(state.exon[c].codon);
    trace[0].emplace_back(state.exon[c].aminoAcid);
    trace[0].emplace_back(" : ");
  }

  countWildTypeCharge(state);
  trace[1] = {"charge = ", state.charge};
  state.codonno = 1;
  return trace;
}

int countWildTypeCharge(State& state) {
  state.charge = 0;
  for (int c = 1; c <= kCodons; ++c) {
    state.aaname = state.exon[c].aminoAcid;
    state.charge += residueCharge(state.aaname);
  }
  return state.charge;
}

std::string namedCodon(const std::string& codon, const std::string& aminoAcid) { return codon + "=" + aminoAcid; }

}  // namespace mutation
