/*
 * Draws ten point mutants in three passes. The first pass makes all twenty codon and position
 * draws, the second builds each strain's mutant codon text and amino acid, and the third looks up
 * each activity against the wild-type residue and adds a trace line. Scripted tests depend on the
 * draw order, which is codon then position for each strain.
 */
#include "screening.h"

#include "activity_table.h"
#include "genetic_code.h"

namespace mutation {

Trace screenMutations(State& state, ombrelle::Random& random) {
  for (int k = 1; k <= kStrains; ++k) {
    state.mutants[k].codon = oneToN(random.uniform(), kCodons);
    state.mutants[k].position = oneToN(random.uniform(), 3);
  }
  for (int k = 1; k <= kStrains; ++k) {
    Strain& strain = state.mutants[k];
    strain.codonText = codonText(mutantCodon(state.wildTypeCodon(strain.codon), strain.position));
    strain.aminoAcid = geneticcode(strain.codonText);
  }

  Trace trace;
  for (int k = 1; k <= kStrains; ++k) {
    Strain& strain = state.mutants[k];
    const std::string& wildType = state.exon[strain.codon].aminoAcid;
    state.mutaa = strain.aminoAcid;
    strain.activity = activity(wildType, state.mutaa);
    // 1 and 0 print as whole numbers, 0.5 as a fraction.
    trace.push_back({wildType, " : ", state.mutaa, " : ", strain.activity});
  }
  state.screened = true;
  return trace;
}

}  // namespace mutation
