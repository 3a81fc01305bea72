#pragma once
// Exons written as codon texts, and the draws that make them.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "exon.h"
#include "genetic_code.h"
#include "mutation_state.h"
#include "random.h"

namespace mutation::testing {

inline int baseOf(char letter) {
  switch (letter) {
    case 'A': return A;
    case 'C': return C;
    case 'G': return G;
    default: return U;
  }
}

inline Codon codonOf(std::string_view text) { return {baseOf(text[0]), baseOf(text[1]), baseOf(text[2])}; }

// A state whose wild-type exon is these eight codons, as sequencing would leave it.
inline State exonOf(const std::array<const char*, kCodons>& codons) {
  State state;
  for (int c = 1; c <= kCodons; ++c) {
    const Codon codon = codonOf(codons[c - 1]);
    for (int p = 1; p <= 3; ++p) state.bases[c][p] = codon[p - 1];
    state.exon[c].codon = codons[c - 1];
    state.exon[c].aminoAcid = geneticcode(codons[c - 1]);
  }
  return state;
}

// A draw in the middle of a base's quarter of [0, 1).
inline double drawOf(int base) { return (base - 1) / 4.0 + 0.1; }

// The 24 draws that make these codons, codon 1 position 1 first.
inline void scriptCodons(ombrelle::ScriptedRandom& random, const std::array<const char*, kCodons>& codons) {
  for (const char* codon : codons) {
    for (int p = 0; p < 3; ++p) random.push(drawOf(baseOf(codon[p])));
  }
}

// The draw that picks whole number k of 1..n.
inline double drawFor(int k, int n) { return (k - 1 + 0.5) / n; }

// A row prints as its name when a case fails.
template <typename Row>
auto operator<<(std::ostream& os, const Row& row) -> decltype(row.name, os) {
  return os << row.name;
}

}  // namespace mutation::testing
