#pragma once
// The twenty amino acids of the two amino acid studies, in the order of their option buttons
// (Option1 to Option20 on both forms): which ones the body cannot make, and how much of each
// essential one a gram of required protein must carry.
#include <array>

namespace sidrane {

struct AminoAcid {
  const char* caption;   // the option's caption
  const char* code;      // aacode
  int essentialflag;     // 1 when leaving it out of the mixture is as good as no protein at all
  int aarequirement;     // mg per g of protein required; 0 where the body makes its own
};

inline constexpr std::array<AminoAcid, 20> kAminoAcids{{
    {"Alanine", "Ala", 0, 0},
    {"Arginine", "Arg", 0, 0},
    {"Asparagine", "Asn", 0, 0},
    {"Aspartic acid", "Asp", 0, 0},
    {"Cysteine", "Cys", 0, 0},
    {"Glutamic acid", "Glu", 0, 0},
    {"Glutamine", "Gln", 0, 0},
    {"Glycine", "Gly", 0, 0},
    {"Histidine", "His", 1, 77},
    {"Isoleucine", "Ile", 1, 28},
    {"Leucine", "Leu", 1, 44},
    {"Lysine", "Lys", 1, 44},
    {"Methionine", "Met", 1, 22},
    {"Phenylalanine", "Phe", 1, 22},
    {"Proline", "Pro", 0, 0},
    {"Serine", "Ser", 0, 0},
    {"Threonine", "Thr", 1, 28},
    {"Tryptophan", "Trp", 1, 9},
    {"Tyrosine", "Tyr", 0, 0},
    {"Valine", "Val", 1, 25},
}};

// The essential amino acid study's twenty-first option: nothing left out.
inline constexpr AminoAcid kCompleteMixture{"None (complete mixture)", "None", 0, 0};

}  // namespace sidrane
