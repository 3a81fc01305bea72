#pragma once
// Screening ten point mutants of the wild-type exon: for each strain a codon and a position are
// drawn (the codon first, two draws per strain), the base there is mutated, the mutant codon is
// kept free of proline and stop codons, translated, and the activity the protein keeps is looked
// up in the activity table.
#include "mutation_state.h"
#include "random.h"
#include "trace.h"

namespace mutation {

inline constexpr int kScreeningDraws = kStrains * 2;

// Writes strains 1 to 10, leaves mutaa at strain 10's amino acid and marks the exon screened.
// bases and exon are read, never changed. Returns the ten trace lines: wild-type name, " : ",
// mutant name, " : " and the activity printed as a number.
Trace screenMutations(State& state, ombrelle::Random& random);

}  // namespace mutation
