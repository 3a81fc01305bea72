#pragma once
// Peptide's module state: the current peptide, what has been derived from it and the few flags
// that the forms share. One instance per run, created in main.cpp and handed to every form.
#include <array>
#include <string>

#include "amino_acids.h"

namespace peptide {

inline constexpr int kResidueCount = 8;

// `seq` cells 9 and 10: an enzyme has been chosen on the cleavage form in this run.
inline constexpr int kTrypsinChosen = 9;
inline constexpr int kChymotrypsinChosen = 10;

// The five samples, numbered as their count columns: the intact peptide and the two fragments of
// each enzyme (fragment 1 from residue 1 to the cut, fragment 2 from the residue after it to 8).
inline constexpr int kIntact = 11;
inline constexpr int kTrypsinFragment1 = 12;
inline constexpr int kTrypsinFragment2 = 13;
inline constexpr int kChymotrypsinFragment1 = 14;
inline constexpr int kChymotrypsinFragment2 = 15;

enum class Enzyme { Trypsin, Chymotrypsin };

struct State {
  // Cells 1..8: the residues from the amino terminus as amino acid numbers (0: none yet);
  // cells 9 and 10: the enzyme flags above, kept for the whole run. Cell 0 is unused.
  std::array<int, 11> seq{};
  int trypsite = 0;   // trypsin cuts after this residue (4 or 5; 0: it does not cut)
  int chymosite = 0;  // likewise for chymotrypsin

  // How many residues of amino acid n each sample holds: counts[n][sample - kIntact].
  std::array<std::array<int, 5>, kAminoAcidCount + 1> counts{};

  std::string hplcsample;
  int hplcflag = 0;  // an hplc study was started from the check form or the taking-up form
  int termflag = 0;  // a terminal-residue study was started from another study or those forms
  double delay = 0;  // seconds between the drawing steps of an hplc run

  // The thin-layer standards the student last confirmed, cells 1..8 (0: none).
  std::array<int, 11> standards{};

  int count(int amino, int sample) const {
    if (amino < 1 || amino > kAminoAcidCount || sample < kIntact || sample > kChymotrypsinFragment2) return 0;
    return counts[amino][sample - kIntact];
  }
};

}  // namespace peptide
