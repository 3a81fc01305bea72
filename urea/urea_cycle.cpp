#include "urea_cycle.h"

#include "format.h"
#include "parse.h"
#include "print_line.h"

namespace urea {

using ombrelle::BlockLines;
using ombrelle::formatNumber;
using ombrelle::tab;

namespace {

// Maximal rates and constants of the four steps of the cycle (mmol/L, mmol/L per iteration).
struct Step {
  double maxRate;
  double k1;  // first substrate
  double k2;  // second substrate (0: one-substrate step)
};
constexpr Step kOrnithineToCitrulline{40, 70, 35};   // ornithine, ammonium
constexpr Step kCitrullineToArgSuccinate{30, 72, 35};  // citrulline, aspartate
constexpr Step kArgSuccinateToArginine{23, 70, 0};   // argininosuccinate
constexpr Step kArginineToUrea{20, 75, 0};           // arginine

constexpr int kIterations = 50;
constexpr double kAspartate = 900;
constexpr double kFloor = 0.001;  // an emptied pool restarts here, so no rate divides by zero
constexpr double kPlainOffset = 0.01;

// The rate laws written without dividing by a pool: a pool so small that it underflows must give a
// rate of 0, never a division by zero.
double twoSubstrateRate(const Step& s, double a, double b) {
  return s.maxRate * a * b / (a * b + s.k1 * b + s.k2 * a + s.k1 * s.k2);
}
double oneSubstrateRate(const Step& s, double a) { return s.maxRate * a / (a + s.k1); }

void refill(double& pool) {
  if (pool <= 0) pool = kFloor;
}

double clampAtZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

double amountOfSet(int set, double maxAminoAcid) {
  switch (set) {
    case 2: return maxAminoAcid / 4;
    case 3: return maxAminoAcid / 2;
    case 4: return maxAminoAcid;
    default: return 0;
  }
}

StartValues startValues(const std::string& aminoAcid, int set, double maxAminoAcid) {
  StartValues s;
  if (set < 2) return s;  // the control starts plain whatever the amino acid
  const double m = amountOfSet(set, maxAminoAcid);
  if (aminoAcid == "Arg") {
    s.arginine = m;
    s.ureaOffset = m;
  } else if (aminoAcid == "Cit") {
    s.citrulline = m;
    s.ureaOffset = m;
  } else if (aminoAcid == "Orn") {
    s.ornithine = m;
  }
  return s;
}

double runCycle(double ammonium, const StartValues& start) {
  double nh4 = ammonium, orn = start.ornithine, cit = start.citrulline, asp = kAspartate;
  double argSucc = 0, arg = start.arginine, urea = 0;
  for (int n = 0; n < kIterations; ++n) {
    // Pools may go below zero within an iteration; they are refilled only here, at its top.
    refill(nh4);
    refill(orn);
    refill(cit);
    refill(asp);
    refill(argSucc);
    refill(arg);
    double v = twoSubstrateRate(kOrnithineToCitrulline, orn, nh4);
    orn -= v;
    nh4 -= v;
    cit += v;
    v = twoSubstrateRate(kCitrullineToArgSuccinate, cit, asp);
    cit -= v;
    asp -= v;
    argSucc += v;
    v = oneSubstrateRate(kArgSuccinateToArginine, argSucc);
    arg += v;
    argSucc -= v;
    v = oneSubstrateRate(kArginineToUrea, arg);
    orn += v;
    arg -= v;
    urea += v;
  }
  return urea;
}

double ammoniumLevel(int level, double maxAmmonium) { return (level - 1) * maxAmmonium / 10; }
double curveAmmonium(int point, double maxAmmonium) { return (point - 1) * maxAmmonium / 100; }

void setLevels(IncubationSet& set, double maxAmmonium) {
  for (int i = 1; i <= kLevels; ++i) set[i - 1].added = ammoniumLevel(i, maxAmmonium);
}

void incubateSet(IncubationSet& rows, int set, const IncubationSetup& setup, ombrelle::Random& random) {
  const StartValues start = startValues(setup.aminoAcid, set, setup.maxAminoAcid);
  const double b = start.ureaOffset;
  for (Row& row : rows) {
    const double a = row.added;
    double u = runCycle(a, start);
    const double r1 = random.uniform();
    if (set == 1) {
      if (u > a) u = a + b;
      u = u - 0.025 * u;
      u = u + 0.05 * r1 * u;
      // The control's remaining ammonium is taken from the noisy urea.
      row.remaining = clampAtZero(a - u);
      row.urea = u + b;
    } else {
      u = u > a ? a + b : u + b;
      row.remaining = clampAtZero(a - u);
      u = u - 0.025 * u;
      u = u + 0.05 * r1 * u;
      row.urea = u;
    }
  }
  // The ammonium consumed is measured with the suite's usual noise, a draw per level.
  for (Row& row : rows) {
    const double a = row.added;
    const double consumed = a - row.remaining;
    const double r2 = random.uniform();
    const double measured = (consumed - 0.025 * consumed) + consumed * (0.05 * r2);
    if (set == 1 || consumed > 0) row.remaining = clampAtZero(a - measured);
  }
}

void runCurve(CurveSet& rows, int set, const IncubationSetup& setup) {
  const StartValues start = startValues(setup.aminoAcid, set, setup.maxAminoAcid);
  const double b = start.ureaOffset;
  for (int i = 1; i <= kCurvePoints; ++i) {
    Row& row = rows[i - 1];
    const double a = curveAmmonium(i, setup.maxAmmonium);
    double u = runCycle(a, start);
    if (u > a) u = set == 1 ? a + b : a;
    row.added = a;
    row.remaining = clampAtZero(a - u);
    row.urea = u + b;
  }
}

double ureaScale(const IncubationSet& set4) {
  double scale = 0;
  for (const Row& row : set4)
    if (row.urea > scale) scale = 1.1 * row.urea;
  return scale > 0 ? scale : 1;
}

// A full scale of 0 (nothing formed yet) is taken as 1, so the axis never divides by it.
ombrelle::Axis ammoniumAxis(double maxAmmonium) {
  return ombrelle::Axis::linear(0, maxAmmonium > 0 ? maxAmmonium : 1, 395, 5195);
}
ombrelle::Axis amountAxis(double scale) { return ombrelle::Axis::linear(0, scale > 0 ? scale : 1, 6372, 54); }

double graphX(double ammonium, double maxAmmonium) { return ammoniumAxis(maxAmmonium)(ammonium); }
double graphY(double value, double scale) { return amountAxis(scale)(value); }

std::optional<std::string> refuseAmmonium(const std::string& typed) {
  const std::optional<double> v = ombrelle::parseNumber(typed);
  if (!v || *v <= 0) return std::string("The highest concentration of ammonium must be a number above 0 mmol/L");
  if (*v > kAmmoniumLimit) return std::string("The highest concentration of ammonium you may use is 500 mmol/L");
  return std::nullopt;
}

std::optional<std::string> refuseAminoAcid(const std::string& typed, const std::string& word) {
  const std::optional<double> v = ombrelle::parseNumber(typed);
  if (!v || *v < 0) return "The highest concentration of " + word + " must be a number of 0 mmol/L or more";
  if (*v > kAminoAcidLimit) return "The highest concentration of " + word + " you may use is 100 mmol/L";
  return std::nullopt;
}

std::vector<std::string> blockLines(const BlockInput& in) {
  const std::optional<double> typedMax = ombrelle::parseNumber(in.maxAminoAcid);
  const double maxAminoAcid = typedMax ? *typedMax : 0;
  const std::string& aa = in.aminoAcid;
  BlockLines b;
  b.endLine();
  b.print({"Varying " + in.variedSubstance + " from  0 to " + in.maxAmmonium + " mmol/L" + " : Effect of adding " + aa});
  b.endLine();
  // A label may run into the next one's column; the file's tab rule then writes one blank, so the
  // line stays one line and the block keeps its 18 lines.
  b.print({tab(9), aa + " = 0", tab(27), aa + " =", amountOfSet(2, maxAminoAcid), "mmol /L", tab(45), aa + " =",
           amountOfSet(3, maxAminoAcid), "mmol /L ", tab(63), aa + " =" + in.maxAminoAcid + "mmol /L "});
  b.print({tab(1), "ammon.", tab(9), "final", tab(18), "urea", tab(27), "final", tab(36), "urea", tab(45), "final",
           tab(54), "urea", tab(63), "final", tab(72), "urea"});
  b.print({tab(1), "added", tab(9), "ammon", tab(18), "formed", tab(27), "ammon", tab(36), "formed", tab(45), "ammon",
           tab(54), "formed", tab(63), "ammon", tab(72), "formed"});
  const auto& sets = *in.sets;
  for (int i = 0; i < kLevels; ++i) {
    std::vector<ombrelle::PrintItem> items;
    auto figure = [&items](double value, const char* pattern, int first) {
      const std::string text = formatNumber(value, pattern);
      items.push_back(tab(ombrelle::figureColumn(text, first + 2)));
      items.emplace_back(text);
    };
    figure(sets[0][i].added, "##0", 1);
    for (int k = 0; k < kSets; ++k) {
      figure(sets[k][i].remaining, "##0.0", 9 + 18 * k);
      figure(sets[k][i].urea, "##0.0", 18 + 18 * k);
    }
    b.print(items);
  }
  b.endLine();
  return b.finish();
}

}  // namespace urea
