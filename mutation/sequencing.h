#pragma once
// Sequencing the wild-type exon: seed the generator from the clock, draw 24 bases (codon 1
// positions 1, 2, 3, then codon 2, ...), take out proline and stop codons, translate, count the
// net charge and open the amino acid quiz at codon 1.
#include "mutation_state.h"
#include "random.h"
#include "trace.h"

namespace mutation {

inline constexpr int kWildTypeDraws = kCodons * 3;

// Fills bases, the exon's codon texts and names, aaname, charge and codonno (1). Reads no file:
// the pictures are the edition's business. Returns the two trace lines: the eight names, each
// followed by " : ", and "charge = " with the charge printed as a number.
Trace sequenceExon(State& state, ombrelle::Random& random);

// The net charge around pH 7 of the wild-type peptide, going through codons 1 to 8 with aaname.
int countWildTypeCharge(State& state);

// A caption of a codon label once its amino acid is named: "GCU=Ala".
std::string namedCodon(const std::string& codon, const std::string& aminoAcid);

}  // namespace mutation
