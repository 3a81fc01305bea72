#pragma once
// Urea synthesis by isolated liver cells: a fixed-iteration model of the urea cycle run for four
// incubation sets (no amino acid, a quarter, a half and the whole of the highest amino acid
// concentration) at eleven ammonium levels, with measurement noise, and the same model without
// noise at 101 points for the curves of the graphs. Also the layout rules of the result tables,
// the graphs' scales and the 18-line results block. No widgets here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graph.h"
#include "random.h"

namespace urea {

constexpr int kSets = 4;
constexpr int kLevels = 11;
constexpr int kCurvePoints = 101;
constexpr int kBlockLength = 18;
constexpr double kAmmoniumLimit = 500;
constexpr double kAminoAcidLimit = 100;

// One row of a table, all in mmol/L.
struct Row {
  double added = 0;      // ammonium added
  double remaining = 0;  // ammonium remaining
  double urea = 0;       // urea formed
};
using IncubationSet = std::array<Row, kLevels>;
using CurveSet = std::array<Row, kCurvePoints>;

// What one experiment asks for: the amino acid as "Arg", "Orn" or "Cit" and the two maxima.
struct IncubationSetup {
  std::string aminoAcid;
  double maxAmmonium = 0;
  double maxAminoAcid = 0;
};

// The pools that differ between sets at the start of a run.
struct StartValues {
  double ornithine = 1;
  double citrulline = 0;
  double arginine = 0;
  double ureaOffset = 0.01;  // what the finishing steps add to the urea
};

// The amino acid amount of set 1..4: none, a quarter, a half, the whole.
double amountOfSet(int set, double maxAminoAcid);
StartValues startValues(const std::string& aminoAcid, int set, double maxAminoAcid);

// One run of the cycle at ammonium A: 50 iterations of the four steps; the urea accumulated.
double runCycle(double ammonium, const StartValues& start);

// Ammonium of level 1..11 (tenths of the maximum) and of curve point 1..101 (hundredths).
double ammoniumLevel(int level, double maxAmmonium);
double curveAmmonium(int point, double maxAmmonium);
void setLevels(IncubationSet& set, double maxAmmonium);

// The incubations of set 1..4, whose column of ammonium added is already filled: eleven runs,
// each finished with its urea draw, then the eleven ammonium draws; 22 draws in that order.
void incubateSet(IncubationSet& rows, int set, const IncubationSetup& setup, ombrelle::Random& random);
// The noise-free run of set 1..4 at 101 points from 0 to the highest ammonium.
void runCurve(CurveSet& rows, int set, const IncubationSetup& setup);

// The full scale of the urea graph: 1.1 times each new record of set 4's urea. A scale that
// comes out at 0 or below would divide by zero, so it becomes 1.
double ureaScale(const IncubationSet& set4);

// The graphs' axes in twips: ammonium added across, urea formed (or ammonium remaining) up.
ombrelle::Axis ammoniumAxis(double maxAmmonium);
ombrelle::Axis amountAxis(double scale);
// Graph coordinates in twips: ammonium 0..max across 395..5195, a value 0..scale up 6372..54.
double graphX(double ammonium, double maxAmmonium);
double graphY(double value, double scale);

// The answers typed at the two prompts: nullopt when accepted, else the refusal message.
std::optional<std::string> refuseAmmonium(const std::string& typed);
std::optional<std::string> refuseAminoAcid(const std::string& typed, const std::string& aminoAcidWord);

// What a results block reads.
struct BlockInput {
  std::string variedSubstance;  // "ammonium"
  std::string aminoAcid;        // "Arg", "Orn" or "Cit"
  std::string maxAmmonium;      // as typed
  std::string maxAminoAcid;     // as typed
  const std::array<IncubationSet, kSets>* sets = nullptr;
};
// The 18 lines of one experiment's results block.
std::vector<std::string> blockLines(const BlockInput& input);

}  // namespace urea
