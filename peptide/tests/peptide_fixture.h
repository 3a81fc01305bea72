#pragma once
// A current peptide given by its residues, with its sites and counts derived.
#include <array>

#include "peptide.h"

namespace peptide::testing {

inline State withPeptide(const std::array<int, 8>& residues) {
  State state;
  for (int i = 0; i < 8; ++i) state.seq[i + 1] = residues[i];
  deriveSitesAndCounts(state);
  return state;
}

// The worked peptide: Asp Glu Ser Lys Phe Gly Ala Val (trypsin after 4, chymotrypsin after 5).
inline State workedPeptide() { return withPeptide({kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal}); }

// A draw that floor(15 r) + 1 turns into amino acid n.
inline double drawFor(int n) { return (n - 1 + 0.5) / 15.0; }

}  // namespace peptide::testing
