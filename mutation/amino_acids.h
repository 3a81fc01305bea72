#pragma once
// The twenty amino acids as the exercise names them: three-letter names, spelt with a capital
// first letter, in alphabetical order (the order of the quiz's options and of the activity
// table), the charge each residue carries around pH 7, and the full name its picture shows.
#include <string_view>

namespace mutation {

struct AminoAcid {
  std::string_view name;      // "Ala"
  int charge;                 // +1 Arg, His, Lys; -1 Asp, Glu; 0 otherwise
  std::string_view fullName;  // "Alanine": as its picture is titled and a screen reader says it
};

inline constexpr int kAminoAcidCount = 20;

inline constexpr AminoAcid kAminoAcids[kAminoAcidCount] = {
    // name  charge  full name
    {"Ala", 0, "Alanine"},     {"Arg", +1, "Arginine"},  {"Asn", 0, "Asparagine"},    {"Asp", -1, "Aspartate"},
    {"Cys", 0, "Cysteine"},    {"Gln", 0, "Glutamine"},  {"Glu", -1, "Glutamate"},    {"Gly", 0, "Glycine"},
    {"His", +1, "Histidine"},  {"Ile", 0, "Isoleucine"}, {"Leu", 0, "Leucine"},       {"Lys", +1, "Lysine"},
    {"Met", 0, "Methionine"},  {"Phe", 0, "Phenylalanine"}, {"Pro", 0, "Proline"},    {"Ser", 0, "Serine"},
    {"Thr", 0, "Threonine"},   {"Trp", 0, "Tryptophan"}, {"Tyr", 0, "Tyrosine"},      {"Val", 0, "Valine"},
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

// The full name of an amino acid named by its three letters ("Valine"), or "" for a text that
// names none.
constexpr std::string_view aminoAcidFullName(std::string_view name) {
  const int i = aminoAcidIndex(name);
  return i < 0 ? std::string_view() : kAminoAcids[i].fullName;
}

}  // namespace mutation
