#pragma once
// Checking the student's sequence, one position at a time, and the code number entry by which a
// peptide is taken up again.
#include <string>

#include "drawing_plan.h"
#include "peptide_state.h"

namespace peptide::check {

struct Choice {
  const char* option;
  const char* caption;
  int amino;  // 0: "Don't know"
};
inline constexpr Choice kChoices[16] = {
    {"Option1", "Alanine", 7},       {"Option2", "Arginine", 9},   {"Option3", "Aspartate", 1},
    {"Option4", "Glutamate", 2},     {"Option5", "Glycine", 6},    {"Option6", "Histidine", 4},
    {"Option7", "Isoleucine", 12},   {"Option8", "Leucine", 13},   {"Option9", "Lysine", 15},
    {"Option10", "Methionine", 11},  {"Option11", "Phenylalanine", 14}, {"Option12", "Serine", 3},
    {"Option13", "Threonine", 5},    {"Option14", "Tyrosine", 8},  {"Option15", "Valine", 10},
    {"Option16", "Don't know", 0},
};

inline constexpr const char* kPositionCaptions[8] = {
    "amino terminal",  "amino acid no 2", "amino acid no 3", "amino acid no 4",
    "amino acid no 5", "amino acid no 6", "amino acid no 7", "carboxy terminal",
};

inline constexpr ombrelle::Rgb kRightColour{0, 0, 255};
inline constexpr ombrelle::Rgb kWrongColour{255, 0, 0};

struct Marked {
  std::string answer;      // the chosen abbreviation; empty for "Don't know"
  bool right;              // never for "Don't know"
  std::string correction;  // "The correct answer is ..." for a wrong answer, empty for a right one
};

// Marks the answer `chosen` for position `posit` (1..8) of the current peptide.
Marked mark(const State& state, int posit, int chosen);

}  // namespace peptide::check

namespace peptide::entry {

inline constexpr const char* kInstruction =
    "Enter the code numbers for the amino acid sequence of a peptide you have worked with before";

inline constexpr const char* kPositionCaptions[8] = {
    "amino acid no1",   "amino acid no 2", "amino acid no 3", "amino acid no 4",
    "amino acid no 5",  "amino acid no 6", "amino acid no 7", "amino acid no 8",
};

// The caption of code number option k (1..15) and of a filled box: "449" for amino acid 7.
std::string codeNumberText(int amino);

// How many of positions 1..8 hold a residue.
int filledPositions(const State& state);

}  // namespace peptide::entry
