/*
 * Works on the shared State: it draws a random peptide under position rules, derives the two
 * cleavage sites and the per-sample residue counts, converts between residues and code numbers,
 * and decides which samples can be studied. newPeptide and re-entry both end in
 * deriveSitesAndCounts. stretchOf, siteOf and the offered checks read the trypsite and chymosite
 * it leaves.
 */
#include "peptide.h"

#include <cmath>

#include "format.h"

namespace peptide {

// Lets callers pass any position: anything outside 1..8 reads as 0 rather than another cell.
int residue(const State& state, int position) {
  return position >= 1 && position <= kResidueCount ? state.seq[position] : 0;
}

bool hasPeptide(const State& state) {
  for (int i = 1; i <= kResidueCount; ++i) {
    // A zero or out-of-range cell anywhere means there is no current peptide.
    if (state.seq[i] < 1 || state.seq[i] > kAminoAcidCount) return false;
  }
  return true;
}

namespace {

// Checked just after position is drawn, and it reads earlier cells, so positions must be filled in
// order. Position 5 needs a chymotrypsin residue when 4 is a trypsin one, and a trypsin residue
// otherwise.
bool ruleHolds(const State& state, int position) {
  const int n = state.seq[position];
  switch (position) {
    case 4:
      return cleavageResidue(n);
    case 5:
      return trypsinCuts(state.seq[4]) ? chymotrypsinCuts(n) : trypsinCuts(n);
    case 1:
    case 6:
      return !cleavageResidue(n);
    default:  // 2, 3, 7, 8
      return !cleavageResidue(n) && n != state.seq[position - 1];
  }
}

}  // namespace

void newPeptide(State& state, ombrelle::Random& random) {
  for (int position = 1; position <= kResidueCount; ++position) {
    do {
      // floor(15 r) + 1 maps r to 1..15; for example, r = 0.5 gives floor(7.5) + 1 = 8.
      state.seq[position] = static_cast<int>(std::floor(kAminoAcidCount * random.uniform())) + 1;
    } while (!ruleHolds(state, position));
  }
  deriveSitesAndCounts(state);
}

void deriveSitesAndCounts(State& state) {
  // Sites and counts are reset first, so a re-entered peptide carries nothing over. Position 5 is
  // tested after 4, so when both qualify the site is 5.
  state.trypsite = 0;
  state.chymosite = 0;
  state.counts = {};
  if (trypsinCuts(residue(state, 4))) state.trypsite = 4;
  if (trypsinCuts(residue(state, 5))) state.trypsite = 5;
  if (chymotrypsinCuts(residue(state, 4))) state.chymosite = 4;
  if (chymotrypsinCuts(residue(state, 5))) state.chymosite = 5;
  for (int sample = kIntact; sample <= kChymotrypsinFragment2; ++sample) {
    const Stretch s = stretchOf(state, sample);
    // With trypsite 4, fragment 1 covers 1..4 and fragment 2 covers 5..8. With site 0, fragment 1
    // is {1, 0} and this loop does not run.
    for (int i = s.first; i <= s.last; ++i) {
      const int n = residue(state, i);
      if (n >= 1 && n <= kAminoAcidCount) ++state.counts[n][sample - kIntact];
    }
  }
}

// For example, amino acid 3 gives 409.
int codeNumber(int amino) { return 400 + amino * amino; }

// Reverses codeNumber by trying each of the fifteen; a number none of them gives, such as 402,
// returns 0.
int aminoOfCodeNumber(int code) {
  for (int n = 1; n <= kAminoAcidCount; ++n) {
    if (codeNumber(n) == code) return n;
  }
  return 0;
}

std::vector<std::string> codeNumberLines(const State& state) {
  std::string codes = "  : ";
  for (int i = 1; i <= kResidueCount; ++i) {
    codes += ombrelle::numberForm(static_cast<double>(codeNumber(residue(state, i))));
    codes += " : ";
  }
  return {"In case you want to return to the same peptide later to continue your studies,",
          " make a note of this number, which will identify your peptide", "", codes};
}

Stretch stretchOf(const State& state, int sample) {
  switch (sample) {
    case kTrypsinFragment1:
      return {1, state.trypsite};
    case kTrypsinFragment2:
      return {state.trypsite + 1, kResidueCount};
    case kChymotrypsinFragment1:
      return {1, state.chymosite};
    case kChymotrypsinFragment2:
      return {state.chymosite + 1, kResidueCount};
    default:
      return {1, kResidueCount};
  }
}

int siteOf(const State& state, Enzyme enzyme) {
  return enzyme == Enzyme::Trypsin ? state.trypsite : state.chymosite;
}

bool enzymeChosen(const State& state, Enzyme enzyme) {
  // A positive value in the enzyme's flag cell of seq means it has been chosen.
  return state.seq[enzyme == Enzyme::Trypsin ? kTrypsinChosen : kChymotrypsinChosen] > 0;
}

bool fragmentsOffered(const State& state, Enzyme enzyme) {
  const int site = siteOf(state, enzyme);
  // Site 0 means the enzyme does not cut this peptide, so it has no fragments to study.
  return enzymeChosen(state, enzyme) && (site == 4 || site == 5);
}

bool sampleOffered(const State& state, int sample) {
  switch (sample) {
    case kIntact:
      return true;
    case kTrypsinFragment1:
    case kTrypsinFragment2:
      return fragmentsOffered(state, Enzyme::Trypsin);
    case kChymotrypsinFragment1:
    case kChymotrypsinFragment2:
      return fragmentsOffered(state, Enzyme::Chymotrypsin);
    default:
      return false;
  }
}

}  // namespace peptide
