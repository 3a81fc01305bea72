#pragma once
// The peptide itself: a new random one, its code numbers, and what follows from its residues
// (the two cleavage sites and the composition of the intact peptide and its four fragments).
#include <string>
#include <vector>

#include "peptide_state.h"
#include "random.h"

namespace peptide {

// The residue at position i, or 0 (no amino acid) for any position outside 1..8.
int residue(const State& state, int position);

// A peptide is current once all eight positions hold an amino acid.
bool hasPeptide(const State& state);

// Replaces the current peptide by a new random one and derives its sites and counts. The caller
// seeds the generator first. Positions are drawn 1 to 8, each as floor(15 r) + 1 redrawn until
// its rule holds: 4 and 5 hold one trypsin and one chymotrypsin residue in either order, the
// others none of the four, and no two neighbours are equal. Cells 9 and 10 are left alone.
void newPeptide(State& state, ombrelle::Random& random);

// The one derivation for a new peptide and for one taken up again from its code numbers: the sites
// (a later qualifying position overrides an earlier one, 0 when none) and the counts, from zero.
void deriveSitesAndCounts(State& state);

// 400 + n x n: the number the student notes to take up a peptide again.
int codeNumber(int amino);
// The amino acid of a code number, or 0 for a number that is none of the fifteen.
int aminoOfCodeNumber(int code);

// The four lines printed under a new peptide, the last holding its eight code numbers.
std::vector<std::string> codeNumberLines(const State& state);

// The residues of a sample: first..last (empty when first > last, as fragment 1 of an enzyme that
// does not cut).
struct Stretch {
  int first;
  int last;
  bool empty() const { return first > last; }
};
Stretch stretchOf(const State& state, int sample);

int siteOf(const State& state, Enzyme enzyme);
bool enzymeChosen(const State& state, Enzyme enzyme);
// An enzyme's fragments exist to study once it has been chosen in this run and it cuts this
// peptide (after residue 4 or 5).
bool fragmentsOffered(const State& state, Enzyme enzyme);
// A sample is offered for study: the intact peptide always, a fragment as its enzyme's fragments.
bool sampleOffered(const State& state, int sample);

}  // namespace peptide
