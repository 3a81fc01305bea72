#pragma once
// The exon's bases and codons: base codes 1 to 4 (A, C, G, U), codon texts, the draw of a base,
// the corrections that keep proline and stop codons out of the wild type and of the mutants,
// the point mutation itself and the peptide's net charge.
#include <array>
#include <string>

namespace mutation {

enum Base : int { A = 1, C = 2, G = 3, U = 4 };

// The letter of base code 1 to 4; cell 0 is never used.
inline constexpr char kBaseLetters[5] = {'?', 'A', 'C', 'G', 'U'};

// Positions 1, 2 and 3 of a codon, held in cells 0, 1 and 2.
using Codon = std::array<int, 3>;

// The three letters of a codon, position 1 first ("GCU").
std::string codonText(const Codon& codon);

// The base a draw r in [0, 1) stands for: 1 + floor(4r), each base with probability one quarter.
int baseFromDraw(double r);

// A whole number 1 to n from a draw r in [0, 1): floor(n r) + 1.
int oneToN(double r, int n);

// A drawn wild-type codon made fit for the exon: CC? becomes UC? (serine), then UAA becomes UAC,
// UGA becomes CGA and UAG becomes UCG, each test on the codon as the one before left it.
Codon correctedWildType(Codon drawn);

// The base after a point mutation: A -> C, C -> G, G -> U, U -> G (no mutation makes an A).
int mutatedBase(int base);

// The mutant of a wild-type codon changed at position 1 to 3: the base there mutated, then CC?
// becomes AC? (threonine), and UAA, UGA and UAG each become their codon with C in third place.
Codon mutantCodon(const Codon& wildType, int position);

}  // namespace mutation
