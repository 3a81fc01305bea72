#pragma once
// Terminal residues by exopeptidase and thin-layer chromatography: the choices of the plate and
// the plate itself as a plan. Ten lanes: eight standards, then the digest after 5 and after 10
// minutes. A spot of Rf R lies 100 R / 19 pixels above the origin at y = 640. Nothing is random.
#include <array>
#include <string>
#include <vector>

#include "drawing_plan.h"
#include "peptide_state.h"
#include "print_line.h"

namespace peptide::thin_layer {

using ombrelle::DrawingPlan;
using ombrelle::Rgb;
using ombrelle::Stroke;

struct SampleChoice {
  const char* option;
  const char* caption;
  const char* name;  // `samplename`
  int sample;
};
inline constexpr SampleChoice kSamples[5] = {
    {"Option1", "The intact peptide", "original peptide", kIntact},
    {"Option2", "trypsin fragment 1", "trypsin fragment 1", kTrypsinFragment1},
    {"Option3", "trypsin fragment 2", "trypsin fragment 2", kTrypsinFragment2},
    {"Option4", "chymotrypsin fragment 1", "chymotrypsin fragment 1", kChymotrypsinFragment1},
    {"Option5", "chymotrypsin fragment 2", "chymotrypsin fragment 2", kChymotrypsinFragment2},
};

// The first two residues from each end of a sample (0 where the sample has none).
struct TerminalResidues {
  int aterm1;
  int aterm2;
  int cterm1;
  int cterm2;
};
TerminalResidues terminalResidues(const State& state, int sample);

enum class Exopeptidase { Carboxypeptidase, Aminopeptidase };
const char* exopeptidaseName(Exopeptidase enzyme);

struct Solvent {
  const char* option;
  const char* name;  // `solvname`
  int column;        // `solv`: 6..10, the Rf column of the amino acid table
};
inline constexpr Solvent kSolvents[5] = {
    {"Option144", "butanol : acetic acid : water", 6},
    {"Option145", "phenol : ethanol : ammonium hydroxide", 7},
    {"Option146", "ethanol : ammonium hydroxide", 8},
    {"Option147", "t-butanol : butanone : diethylamine", 9},
    {"Option148", "methanol : pyridine", 10},
};

// Rf x 100 of amino acid n in the solvent of column 6..10 (0 for no amino acid).
int rf(int amino, int solventColumn);

// The sixteen choices of a spot frame, top to bottom, and the option of each in spots 1..8.
struct SpotChoice {
  const char* caption;
  int amino;  // 0: none
  int options[8];
};
inline constexpr SpotChoice kSpotChoices[16] = {
    {"none", 0, {22, 23, 56, 57, 90, 91, 124, 125}},
    {"Ala", 7, {6, 39, 40, 73, 74, 107, 108, 141}},
    {"Arg", 9, {7, 38, 41, 72, 75, 106, 109, 140}},
    {"Asp", 1, {8, 37, 42, 71, 76, 105, 110, 139}},
    {"Glu", 2, {9, 36, 43, 70, 77, 104, 111, 138}},
    {"Gly", 6, {10, 35, 44, 69, 78, 103, 112, 137}},
    {"His", 4, {11, 34, 45, 68, 79, 102, 113, 136}},
    {"Ile", 12, {12, 33, 46, 67, 80, 101, 114, 135}},
    {"Leu", 13, {13, 32, 47, 66, 81, 100, 115, 134}},
    {"Lys", 15, {14, 31, 48, 65, 82, 99, 116, 133}},
    {"Met", 11, {15, 30, 49, 64, 83, 98, 117, 132}},
    {"Phe", 14, {16, 29, 50, 63, 84, 97, 118, 131}},
    {"Ser", 3, {17, 28, 51, 62, 85, 96, 119, 130}},
    {"Thr", 5, {18, 27, 52, 61, 86, 95, 120, 129}},
    {"Tyr", 8, {19, 26, 53, 60, 87, 94, 121, 128}},
    {"Val", 10, {21, 24, 55, 58, 89, 92, 123, 126}},
};

// What the student chose for one plate.
struct Experiment {
  std::string samplename;
  TerminalResidues residues;
  Exopeptidase enzyme;
  int solventColumn;
  std::string solvname;
  std::array<int, 11> standards;  // cells 1..8
};

inline constexpr int kLaneCount = 10;
constexpr double laneX(int lane) { return 60 + 65 * (lane - 1); }  // lanes 1..10
double spotY(int rfTimes100);
// The solvent front, the same on every plate.
double frontY();

struct Plate {
  std::vector<ombrelle::PrintItem> heading;
  DrawingPlan picture;  // plate, origin marks, front, standards, digest, in drawing order
  std::array<std::string, 8> standardLabels;  // under lanes 1..8; empty for none
  std::string fiveMinutes;
  std::string tenMinutes;
  std::string enzymeLabel;  // "with aminopeptidase"
};
Plate plate(const Experiment& experiment);

}  // namespace peptide::thin_layer
