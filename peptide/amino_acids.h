#pragma once
// The fifteen amino acids of the exercise, numbered in their order of elution from the hplc column.
// Everything the experiments know about a residue comes from this table.

namespace peptide {

// How a side chain carries charge. The kind, not the size of the pK, says which way it goes:
// histidine is a base although its pK lies below 7, tyrosine an acid although its pK lies above.
enum class SideChain { Neutral, Acidic, Basic };

inline constexpr int kAminoAcidCount = 15;
inline constexpr int kSolventCount = 5;

struct AminoAcid {
  const char* abbreviation;
  const char* name;          // as the student picks it when checking a sequence
  int retentionMinutes;      // hplc
  double sideChainPk;        // 0: the side chain carries no charge
  SideChain sideChain;
  double carboxylPk;
  double aminoPk;
  int rf[kSolventCount];     // Rf x 100 in the five thin-layer solvents, in solvent order
};

// Row 0 is "no amino acid": it reads as an empty abbreviation and zeros, like an empty cell.
// Asp's side-chain and carboxyl pK look swapped against Glu's; they are used as they stand.
inline constexpr AminoAcid kAminoAcids[kAminoAcidCount + 1] = {
    // abbr   name             ret  side pK  kind                carboxyl amino   Rf x 100 in solvents 1..5
    {"", "", 0, 0, SideChain::Neutral, 0, 0, {0, 0, 0, 0, 0}},
    {"Asp", "Aspartate", 6, 1.99, SideChain::Acidic, 3.9, 9.9, {23, 6, 2, 6, 40}},
    {"Glu", "Glutamate", 10, 4.07, SideChain::Acidic, 2.1, 9.47, {17, 29, 10, 10, 31}},
    {"Ser", "Serine", 17, 0, SideChain::Neutral, 2.19, 9.21, {22, 22, 20, 30, 42}},
    {"His", "Histidine", 20, 6.04, SideChain::Basic, 1.8, 9.76, {11, 50, 21, 18, 28}},
    {"Thr", "Threonine", 22, 0, SideChain::Neutral, 2.09, 9.1, {26, 33, 37, 50, 50}},
    {"Gly", "Glycine", 24, 0, SideChain::Neutral, 2.35, 9.78, {23, 26, 18, 18, 37}},
    {"Ala", "Alanine", 27, 0, SideChain::Neutral, 2.35, 9.87, {30, 41, 33, 20, 52}},
    {"Tyr", "Tyrosine", 29, 10.13, SideChain::Acidic, 2.2, 9.11, {45, 43, 31, 30, 50}},
    {"Arg", "Arginine", 31, 12.48, SideChain::Basic, 1.83, 8.99, {15, 66, 9, 5, 16}},
    {"Val", "Valine", 34, 0, SideChain::Neutral, 2.29, 9.74, {51, 62, 48, 35, 65}},
    {"Met", "Methionine", 37, 0, SideChain::Neutral, 2.13, 9.28, {50, 62, 41, 39, 60}},
    {"Ile", "Isoleucine", 40, 0, SideChain::Neutral, 2.32, 9.76, {67, 71, 52, 45, 68}},
    {"Leu", "Leucine", 43, 0, SideChain::Neutral, 2.33, 9.74, {70, 73, 55, 52, 70}},
    {"Phe", "Phenylalanine", 48, 0, SideChain::Neutral, 2.16, 9.18, {60, 72, 45, 52, 60}},
    {"Lys", "Lysine", 55, 10.79, SideChain::Basic, 2.16, 9.18, {12, 57, 16, 10, 15}},
};

// Amino acid numbers the experiments name.
inline constexpr int kAsp = 1, kGlu = 2, kSer = 3, kHis = 4, kThr = 5, kGly = 6, kAla = 7, kTyr = 8,
                     kArg = 9, kVal = 10, kMet = 11, kIle = 12, kLeu = 13, kPhe = 14, kLys = 15;

// A residue number that is not an amino acid (an empty position) reads as row 0.
constexpr const AminoAcid& aminoAcid(int number) {
  return number >= 1 && number <= kAminoAcidCount ? kAminoAcids[number] : kAminoAcids[0];
}

// Trypsin cuts after Arg and Lys, chymotrypsin after Tyr and Phe.
constexpr bool trypsinCuts(int n) { return n == kArg || n == kLys; }
constexpr bool chymotrypsinCuts(int n) { return n == kTyr || n == kPhe; }
constexpr bool cleavageResidue(int n) { return trypsinCuts(n) || chymotrypsinCuts(n); }

}  // namespace peptide
