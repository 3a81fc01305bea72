#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "print_line.h"
#include "testing/case_name.h"
#include "urea_cycle.h"

using namespace urea;
using ombrelle::Random;
using ombrelle::ScriptedRandom;

namespace {

// The text placed so that it starts at the column (counted from 1) of a line built so far.
std::string at(std::string line, int column, const std::string& text) {
  if (line.size() < static_cast<size_t>(column - 1)) line.resize(column - 1, ' ');
  return line + text;
}

IncubationSet levelsOf(double maxAmmonium) {
  IncubationSet set{};
  setLevels(set, maxAmmonium);
  return set;
}

}  // namespace

struct WorkedRun {
  const char* what;
  double ammonium;
  StartValues start;
  double urea;
  double tolerance;
};

TEST(UreaCycle, RunsGiveTheWorkedValues) {
  const WorkedRun cases[] = {
      {"control at ammonium 0", 0, StartValues{}, 0.0035, 0.00005},
      {"control at 25", 25, StartValues{}, 4.34, 0.005},
      {"control at 250", 250, StartValues{}, 5.73, 0.005},
      {"arginine 50, set 4, at 25", 25, startValues("Arg", 4, 50), 75.0, 0.05},
      {"ornithine 50, set 4, at 250", 250, startValues("Orn", 4, 50), 203.5, 0.05},
  };
  for (const WorkedRun& c : cases) EXPECT_NEAR(runCycle(c.ammonium, c.start), c.urea, c.tolerance) << c.what;
}

TEST(UreaCycle, StartValuesFollowTheAminoAcidAndTheSet) {
  struct Case {
    const char* aa;
    int set;
    double ornithine, citrulline, arginine, offset;
  };
  const Case cases[] = {
      {"Arg", 1, 1, 0, 0, 0.01},   {"Arg", 2, 1, 0, 12.5, 12.5}, {"Arg", 4, 1, 0, 50, 50},
      {"Cit", 3, 1, 25, 0, 25},    {"Orn", 2, 12.5, 0, 0, 0.01}, {"Orn", 4, 50, 0, 0, 0.01},
      {"Orn", 1, 1, 0, 0, 0.01},   {"Arg", 4, 1, 0, 0, 0},  // an amount of 0 gives an offset of 0
  };
  for (const Case& c : cases) {
    const double max = (c.set == 4 && c.arginine == 0 && std::string(c.aa) == "Arg") ? 0 : 50;
    const StartValues s = startValues(c.aa, c.set, max);
    EXPECT_DOUBLE_EQ(s.ornithine, c.ornithine) << c.aa << c.set;
    EXPECT_DOUBLE_EQ(s.citrulline, c.citrulline) << c.aa << c.set;
    EXPECT_DOUBLE_EQ(s.arginine, c.arginine) << c.aa << c.set;
    EXPECT_DOUBLE_EQ(s.ureaOffset, c.offset) << c.aa << c.set;
  }
}

TEST(UreaCycle, LevelsAreTenthsOfTheMaximumUnrounded) {
  const IncubationSet set = levelsOf(255);
  EXPECT_DOUBLE_EQ(set[0].added, 0);
  EXPECT_DOUBLE_EQ(set[1].added, 25.5);
  EXPECT_DOUBLE_EQ(set[10].added, 255);
}

// The control: cap at A + b, urea noise 0.975 u (1 + 0.05 r1), remaining from the noisy urea, then
// the ammonium consumed measured with the suite's rule from a second draw taken after all eleven.
TEST(UreaIncubation, ControlFollowsItsRulesAndDrawOrder) {
  const IncubationSetup setup{"Arg", 250, 50};
  ScriptedRandom random;
  for (int i = 0; i < kLevels; ++i) random.push(0.01 * i);        // r1 of levels 1..11
  for (int i = 0; i < kLevels; ++i) random.push(0.5 + 0.04 * i);  // r2 of levels 1..11
  IncubationSet rows = levelsOf(250);
  incubateSet(rows, 1, setup, random);
  EXPECT_EQ(random.draws(), 22);
  for (int i = 0; i < kLevels; ++i) {
    const double a = 25.0 * i, b = 0.01;
    double u = runCycle(a, StartValues{});
    if (u > a) u = a + b;
    u = 0.975 * u * (1 + 0.05 * (0.01 * i));
    const double remaining = std::max(0.0, a - u);
    const double consumed = (a - remaining) * (0.975 + 0.05 * (0.5 + 0.04 * i));
    EXPECT_NEAR(rows[i].urea, u + b, 1e-9) << "level " << i + 1;
    EXPECT_NEAR(rows[i].remaining, std::max(0.0, a - consumed), 1e-9) << "level " << i + 1;
  }
}

// Sets 2 to 4: the offset is added (capped at A + b), the remaining ammonium taken before the urea
// noise, then the consumed ammonium gets its own noise.
TEST(UreaIncubation, AminoAcidSetsFollowTheirRules) {
  for (const char* aa : {"Arg", "Orn", "Cit"}) {
    for (int set = 2; set <= 4; ++set) {
      const IncubationSetup setup{aa, 120, 40};
      ScriptedRandom random;
      for (int i = 0; i < kLevels; ++i) random.push(0.09 * i);
      for (int i = 0; i < kLevels; ++i) random.push(0.9 - 0.08 * i);
      IncubationSet rows = levelsOf(120);
      incubateSet(rows, set, setup, random);
      const StartValues start = startValues(aa, set, 40);
      for (int i = 0; i < kLevels; ++i) {
        const double a = 12.0 * i, b = start.ureaOffset;
        const double run = runCycle(a, start);
        const double capped = run > a ? a + b : run + b;
        const double remaining = std::max(0.0, a - capped);
        const double consumed = (a - remaining) * (0.975 + 0.05 * (0.9 - 0.08 * i));
        EXPECT_NEAR(rows[i].urea, 0.975 * capped * (1 + 0.05 * 0.09 * i), 1e-9) << aa << set << " level " << i + 1;
        EXPECT_NEAR(rows[i].remaining, std::max(0.0, a - consumed), 1e-9) << aa << set << " level " << i + 1;
      }
    }
  }
}

// The urea noise tops out at 0.975 x 1.05 = 1.02375 of the urea, not the suite's 1.025; the consumed
// ammonium does use the suite's rule, 0.975 + 0.05 r.
TEST(UreaIncubation, TheTwoNoiseRulesDiffer) {
  const IncubationSetup setup{"Orn", 500, 100};
  ScriptedRandom top{1.0};  // every draw at the very top of its range
  IncubationSet rows = levelsOf(500);
  incubateSet(rows, 4, setup, top);
  const StartValues start = startValues("Orn", 4, 100);
  const Row& last = rows[10];
  const double run = runCycle(500, start);
  ASSERT_LT(run + start.ureaOffset, 500);  // uncapped, so the consumed ammonium is the urea
  const double capped = run + start.ureaOffset;
  EXPECT_NEAR(last.urea, 1.02375 * capped, 1e-9);
  EXPECT_NEAR(500 - last.remaining, 1.025 * capped, 1e-9);
}

TEST(UreaIncubation, NoAmmoniumLeavesNoneAndStoresTheOffsets) {
  ScriptedRandom mid{0.5};
  const IncubationSetup setup{"Arg", 250, 50};
  std::array<IncubationSet, kSets> sets{};
  for (int k = 1; k <= kSets; ++k) {
    sets[k - 1] = levelsOf(250);
    incubateSet(sets[k - 1], k, setup, mid);
    EXPECT_DOUBLE_EQ(sets[k - 1][0].remaining, 0) << "set " << k;
  }
  const double noise = 0.975 * 1.025;
  EXPECT_NEAR(sets[0][0].urea, 0.01 * noise + 0.01, 1e-12);  // about 0.02
  EXPECT_NEAR(sets[1][0].urea, 12.5 * noise, 1e-9);
  EXPECT_NEAR(sets[3][0].urea, 50 * noise, 1e-9);
}

TEST(UreaIncubation, AnExperimentDrawsEightyEightTimesAndEveryStartIsAlike) {
  auto experiment = [](Random& random) {
    const IncubationSetup setup{"Cit", 250, 50};
    std::array<IncubationSet, kSets> sets{};
    for (int k = 1; k <= kSets; ++k) {
      sets[k - 1] = levelsOf(250);
      incubateSet(sets[k - 1], k, setup, random);
    }
    return sets;
  };
  auto same = [](const std::array<IncubationSet, kSets>& a, const std::array<IncubationSet, kSets>& b) {
    for (int k = 0; k < kSets; ++k)
      for (int i = 0; i < kLevels; ++i)
        if (a[k][i].urea != b[k][i].urea || a[k][i].remaining != b[k][i].remaining) return false;
    return true;
  };
  Random firstStart, secondStart;  // never seeded
  const auto first = experiment(firstStart);
  EXPECT_EQ(firstStart.draws(), 88);
  EXPECT_TRUE(same(first, experiment(secondStart)));
  EXPECT_FALSE(same(first, experiment(firstStart)));  // a later experiment continues the sequence
}

TEST(UreaCurve, CapsDifferBetweenTheControlAndTheOtherSets) {
  const IncubationSetup setup{"Arg", 250, 50};
  CurveSet control{}, whole{};
  runCurve(control, 1, setup);
  runCurve(whole, 4, setup);
  EXPECT_DOUBLE_EQ(control[0].added, 0);
  EXPECT_DOUBLE_EQ(control[100].added, 250);
  EXPECT_DOUBLE_EQ(control[1].added, 2.5);
  // At ammonium 0 the control's run passes the cap: urea A + b + b, nothing left.
  EXPECT_NEAR(control[0].urea, 0.02, 1e-12);
  EXPECT_DOUBLE_EQ(control[0].remaining, 0);
  // Set 4 at ammonium 25 (point 11): the run gives 75 > 25, capped at A, plus the offset.
  EXPECT_NEAR(whole[10].urea, 25 + 50, 1e-9);
  EXPECT_DOUBLE_EQ(whole[10].remaining, 0);
  for (const CurveSet* c : {&control, &whole})
    for (const Row& row : *c) {
      EXPECT_GE(row.remaining, 0);
      EXPECT_LE(row.remaining, row.added);
    }
  // Without the cap the remaining ammonium is A - u, the offset left out.
  const double u = runCycle(250, startValues("Arg", 4, 50));
  ASSERT_LT(u, 250);
  EXPECT_NEAR(whole[100].remaining, 250 - u, 1e-9);
  EXPECT_NEAR(whole[100].urea, u + 50, 1e-9);
}

TEST(UreaGraph, ScaleFollowsTheRecordsOfSetFourAndNeverDividesByZero) {
  IncubationSet rising = levelsOf(100);
  double urea = 10;
  for (int i = 0; i < kLevels; ++i, urea *= 1.2) rising[i].urea = urea;  // each over 1.1 x the last
  EXPECT_NEAR(ureaScale(rising), 1.1 * rising[10].urea, 1e-9);

  IncubationSet peak = levelsOf(100);
  for (int i = 0; i < kLevels; ++i) peak[i].urea = i < 3 ? 50 : i == 3 ? 100 : 105;  // 105 < 1.1 x 100
  EXPECT_NEAR(ureaScale(peak), 110, 1e-9);

  IncubationSet none = levelsOf(100);
  EXPECT_DOUBLE_EQ(ureaScale(none), 1);
  EXPECT_DOUBLE_EQ(graphY(0.5, 0), 6372 - 6318 * 0.5);
}

TEST(UreaGraph, ScalesMapOntoTheGrid) {
  EXPECT_DOUBLE_EQ(graphX(0, 250), 395);
  EXPECT_DOUBLE_EQ(graphX(250, 250), 5195);
  EXPECT_DOUBLE_EQ(graphX(125, 250), 2795);
  EXPECT_DOUBLE_EQ(graphY(0, 40), 6372);
  EXPECT_DOUBLE_EQ(graphY(40, 40), 54);
}

TEST(UreaLayout, ColumnDependsOnTheFormattedValue) {
  const std::pair<const char*, int> cases[] = {{"0.0", 7}, {"9.9", 7}, {"10.0", 6}, {"99.9", 6},
                                               {"100.0", 5}, {"250", 5}, {"25", 6}, {"0", 7}};
  for (const auto& [text, column] : cases) EXPECT_EQ(ombrelle::figureColumn(text, 7), column) << text;
}

TEST(UreaPrompts, AnswersAreAcceptedOrRefusedWithTheirMessages) {
  const std::string over = "The highest concentration of ammonium you may use is 500 mmol/L";
  const std::string notAbove0 = "The highest concentration of ammonium must be a number above 0 mmol/L";
  const std::pair<const char*, std::optional<std::string>> ammonium[] = {
      {"500", std::nullopt}, {"250", std::nullopt}, {" 0.5 ", std::nullopt}, {"501", over}, {"5e3", over},
      {"0", notAbove0},      {"-10", notAbove0},    {"abc", notAbove0},      {"", notAbove0}, {"12,5", notAbove0}};
  for (const auto& [typed, refusal] : ammonium) EXPECT_EQ(refuseAmmonium(typed), refusal) << "'" << typed << "'";

  const std::string over100 = "The highest concentration of ornithine you may use is 100 mmol/L";
  const std::string negative = "The highest concentration of ornithine must be a number of 0 mmol/L or more";
  const std::pair<const char*, std::optional<std::string>> amino[] = {
      {"100", std::nullopt}, {"0", std::nullopt}, {"50", std::nullopt}, {"101", over100},
      {"-1", negative},      {"x", negative},     {"", negative}};
  for (const auto& [typed, refusal] : amino) EXPECT_EQ(refuseAminoAcid(typed, "ornithine"), refusal) << typed;
}

class UreaBlock : public ::testing::Test {
 protected:
  std::vector<std::string> block(const std::string& aa, const std::string& maxAmmonium, const std::string& maxAminoAcid) {
    for (IncubationSet& set : sets) set = levelsOf(std::stod(maxAmmonium));
    return blockLines({"ammonium", aa, maxAmmonium, maxAminoAcid, &sets});
  }
  std::array<IncubationSet, kSets> sets{};
};

TEST_F(UreaBlock, HeadingLinesOfTheDefaultArginineExperiment) {
  const std::vector<std::string> lines = block("Arg", "250", "50");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Varying ammonium from  0 to 250 mmol/L : Effect of adding Arg");
  EXPECT_EQ(lines[2], "");
  std::string labels = at("", 9, "Arg = 0");
  labels = at(labels, 27, "Arg = 12.5 mmol /L");
  labels = at(labels, 45, "Arg = 25 mmol /L ");
  labels = at(labels, 63, "Arg =50mmol /L ");
  EXPECT_EQ(lines[3], labels);
  EXPECT_EQ(lines[4], "ammon.  final    urea     final    urea     final    urea     final    urea");
  EXPECT_EQ(lines[5], "added   ammon    formed   ammon    formed   ammon    formed   ammon    formed");
  EXPECT_EQ(lines[17], "");
}

// A half of 12.5 runs line 4's third label up to column 63: the fourth follows after one blank on
// the same line, so the block keeps its 18 lines.
TEST_F(UreaBlock, AWideLabelStaysOnItsLine) {
  const std::vector<std::string> lines = block("Cit", "100", "25");
  ASSERT_EQ(lines.size(), 18u);
  std::string labels = at("", 9, "Cit = 0");
  labels = at(labels, 27, "Cit = 6.25 mmol /L");
  labels = at(labels, 45, "Cit = 12.5 mmol /L ");
  EXPECT_EQ(lines[3], labels + " Cit =25mmol /L ");
  EXPECT_EQ(block("Orn", "500", "0.0125").size(), 18u);  // a quarter of five characters
}

TEST_F(UreaBlock, FiguresEndInTheSameColumnWhateverTheirSize) {
  block("Arg", "250", "50");
  const double values[] = {0, 9.94, 9.96, 10, 55.55, 99.94, 99.96, 123.4, 5, 0.04, 250};
  for (int i = 0; i < kLevels; ++i)
    for (IncubationSet& set : sets) {
      set[i].remaining = values[i];
      set[i].urea = values[kLevels - 1 - i];
    }
  const std::vector<std::string> lines = blockLines({"ammonium", "Arg", "250", "50", &sets});
  ASSERT_EQ(lines.size(), 18u);
  const int lastColumns[] = {3, 13, 22, 31, 40, 49, 58, 67, 76};
  for (int i = 0; i < kLevels; ++i) {
    const std::string& row = lines[6 + i];
    EXPECT_EQ(row.size(), 76u) << row;
    for (int column : lastColumns) {
      EXPECT_NE(row[column - 1], ' ') << "row " << i + 1 << " column " << column << ": " << row;
      if (column < 76) {
        EXPECT_EQ(row[column], ' ') << "row " << i + 1 << " column " << column << ": " << row;
      }
    }
  }
  EXPECT_EQ(lines[6].substr(0, 13), "  0       0.0");  // 0 at column 3, 0.0 ending at column 13
  EXPECT_EQ(lines[8].substr(8, 5), " 10.0");  // 9.96 shows as 10.0, one column left of 9.9
  EXPECT_EQ(lines[7].substr(8, 5), "  9.9");
}

// Answers that once made the model divide by zero (the exerciser traps division by zero and invalid
// operations in every handler). A highest ammonium of 1e-320 is accepted (it is above 0): its pools
// are so small that a product of two of them underflows to 0, which a rate law then divided by. The
// other rows are the ordinary answers of the episode that found it. Every run must stay free of
// those operations and give finite amounts within what was added, and finite graph places.
struct TrappedAnswers {
  const char* name;
  const char* aminoAcid;
  double maxAmmonium;
  double maxAminoAcid;
};

class UreaTrappedAnswers : public ::testing::TestWithParam<TrappedAnswers> {
 protected:
  // The operations the exerciser traps, raised since the last call.
  static int trappedSinceLast() {
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID);
    std::feclearexcept(FE_ALL_EXCEPT);
    return raised;
  }
};

TEST_P(UreaTrappedAnswers, RunWithoutDividingByZeroAndStayFinite) {
  const TrappedAnswers& row = GetParam();
  const IncubationSetup setup{row.aminoAcid, row.maxAmmonium, row.maxAminoAcid};
  std::array<IncubationSet, kSets> sets{};
  ombrelle::Random random;
  trappedSinceLast();
  for (int k = 1; k <= kSets; ++k) {
    setLevels(sets[k - 1], setup.maxAmmonium);
    incubateSet(sets[k - 1], k, setup, random);
    EXPECT_EQ(trappedSinceLast(), 0) << "the incubations of set " << k;
    for (const Row& r : sets[k - 1]) {
      ASSERT_TRUE(std::isfinite(r.urea) && std::isfinite(r.remaining)) << "set " << k << " at " << r.added;
      EXPECT_GE(r.urea, 0) << "set " << k << " at " << r.added;
      EXPECT_GE(r.remaining, 0) << "set " << k << " at " << r.added;
      EXPECT_LE(r.remaining, r.added) << "set " << k << " at " << r.added;
    }
  }
  const double scale = ureaScale(sets[3]);
  EXPECT_EQ(trappedSinceLast(), 0) << "the urea scale";
  ASSERT_TRUE(std::isfinite(scale) && scale > 0);
  for (int k = 1; k <= kSets; ++k) {
    CurveSet curve{};
    runCurve(curve, k, setup);
    EXPECT_EQ(trappedSinceLast(), 0) << "the curve of set " << k;
    for (const Row& r : curve) {
      const double places[] = {graphX(r.added, setup.maxAmmonium), graphY(r.urea, scale),
                               graphY(r.remaining, setup.maxAmmonium)};
      for (double place : places) ASSERT_TRUE(std::isfinite(place)) << "curve of set " << k << " at " << r.added;
    }
    EXPECT_EQ(trappedSinceLast(), 0) << "the graph places of set " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OnceTrapped, UreaTrappedAnswers,
    ::testing::Values(TrappedAnswers{"ammonium 1e-320 ornithine 0", "Orn", 1e-320, 0},
                      TrappedAnswers{"ammonium 1e-320 ornithine 1e-320", "Orn", 1e-320, 1e-320},
                      TrappedAnswers{"ammonium 1e-320 arginine 50", "Arg", 1e-320, 50},
                      TrappedAnswers{"ammonium 1e-320 citrulline 100", "Cit", 1e-320, 100},
                      TrappedAnswers{"ammonium 5e-324 ornithine 0", "Orn", 5e-324, 0},
                      TrappedAnswers{"ammonium 500 ornithine 99", "Orn", 500, 99},
                      TrappedAnswers{"ammonium 499 arginine 49", "Arg", 499, 49},
                      TrappedAnswers{"ammonium 99 ornithine 49", "Orn", 99, 49},
                      TrappedAnswers{"ammonium 99 citrulline 49", "Cit", 99, 49}),
    ombrelle::testing::rowNames<TrappedAnswers>([](const TrappedAnswers& r) { return std::string(r.name); }));
