#pragma once
// The twenty amino acids as the exercise names them: three-letter names, spelt with a capital
// first letter, in alphabetical order (the order of the quiz's options and of the activity
// table), and the charge each residue carries around pH 7.
#include <string_view>

namespace mutation {

struct AminoAcid {
  std::string_view name;  // "Ala"
  int charge;             // +1 Arg, His, Lys; -1 Asp, Glu; 0 otherwise
};

inline constexpr int kAminoAcidCount = 20;

inline constexpr AminoAcid kAminoAcids[kAminoAcidCount] = {
    // name   charge
    {"Ala", 0},  {"Arg", +1}, {"Asn", 0}, {"Asp", -1}, {"Cys", 0},
    {"Gln", 0},  {"Glu", -1}, {"Gly", 0}, {"His", +1}, {"Ile", 0},
    {"Leu", 0},  {"Lys", +1}, {"Met", 0}, {"Phe", 0},  {"Pro", 0},
    {"Ser", 0},  {"Thr", 0},  {"Trp", 0}, {"Tyr", 0},  {"Val", 0},
};

// The index 0..19 of a name in kAminoAcids, or -1 for a text that names none (exact, case-sensitive).
constexpr int aminoAcidIndex(std::string_view name) {
  for (int i = 0; i < kAminoAcidCount; ++i) {
    if (kAminoAcids[i].name == name) return i;
  }
  return -1;
}

// What one residue adds to the peptide's net charge; a name that is no amino acid adds nothing.
constexpr int residueCharge(std::string_view name) {
  const int i = aminoAcidIndex(name);
  return i < 0 ? 0 : kAminoAcids[i].charge;
}

}  // namespace mutation
