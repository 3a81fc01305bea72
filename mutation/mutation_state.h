#pragma once
// The module state of mutate (and Pelloric): one instance per run, created by main.cpp and shared
// by the three forms. Everything is empty (zero) until the student sequences the exon; cells and
// rows with index 0 are never used, so codon c, position p and strain k index as the exercise
// numbers them.
#include <string>

#include "exon.h"

namespace mutation {

inline constexpr int kCodons = 8;
inline constexpr int kStrains = 10;

// One codon of the wild-type exon as shown and quizzed.
struct ExonCodon {
  std::string codon;      // "GCU"
  std::string aminoAcid;  // "Ala"
};

// One mutant strain: strain k grows as colony k.
struct Strain {
  int codon = 0;          // the changed codon, 1 to 8
  int position = 0;       // the changed position in it, 1 to 3
  std::string codonText;  // the mutant codon, never a stop codon, never CC?
  std::string aminoAcid;  // the mutant amino acid, never "Pro"
  double activity = 0;    // 1, 0.5 or 0
};

struct State {
  int bases[kCodons + 1][4] = {};     // wild-type base codes by codon 1..8 and position 1..3
  ExonCodon exon[kCodons + 1];        // codon 1..8
  int codonno = 0;                    // codon asked for on Form1's quiz (9 once it is over)
  std::string aaname;                 // residue being handled
  std::string picfile;                // aaname and ".bmp"; never written by Pelloric
  std::string aaguess;                // last name chosen in an amino acid quiz
  int charge = 0;                     // wild-type charge; the chosen mutant's once form3 loads
  double chargeguess = 0;             // last value chosen in a charge quiz (never cleared)
  Strain mutants[kStrains + 1];       // strain 1..10
  int colonyno = 0;                   // the colony (strain) last selected on Form2
  int mutpos = 0;                     // changed codon of the selected strain
  std::string mutcodon;               // its mutant codon
  std::string mutaa;                  // its mutant amino acid
  // The ten strains are made once: a second "screen mutations" must not remake them behind an
  // open plate.
  bool screened = false;

  Codon wildTypeCodon(int c) const { return {bases[c][1], bases[c][2], bases[c][3]}; }
};

}  // namespace mutation
