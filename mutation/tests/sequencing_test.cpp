/*
 * Tests sequencing, screening and the order in which they use the random numbers. sequenceExon
 * takes 24 draws, one per base of eight codons. It replaces some drawn codons, translates them,
 * counts the charge into the state and returns a trace. screenMutations then makes ten mutant
 * strains from two draws each, codon then position, and placeColonies uses the next 20. Traces are
 * printed through TextLines so that the tests compare the exact text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"
#include "exon_fixture.h"
#include "plates.h"
#include "print_line.h"
#include "screening.h"
#include "sequencing.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

using mutation::testing::operator<<;

// Lines past their column wrap to the next line (PastColumn::NextLine), so each PrintLine becomes
// the text the form would show.
std::vector<std::string> printed(const Trace& trace) {
  ombrelle::TextLines lines(ombrelle::PastColumn::NextLine);
  for (const PrintLine& line : trace) lines.print(line);
  return lines.lines();
}

TEST(Sequencing, CorrectsTheDrawnCodonsAndTranslatesThem) {
  ombrelle::ScriptedRandom random;
  // The test expects CCG, UAA, UGA and UAG to come out as UCG, UAC, CGA and UCG; the other four
  // codons are kept.
  scriptCodons(random, {"CCG", "UAA", "UGA", "UAG", "GAU", "AAA", "CAU", "GGG"});
  State state;
  const Trace trace = sequenceExon(state, random);

  const char* codons[] = {"UCG", "UAC", "CGA", "UCG", "GAU", "AAA", "CAU", "GGG"};
  const char* names[] = {"Ser", "Tyr", "Arg", "Ser", "Asp", "Lys", "His", "Gly"};
  for (int c = 1; c <= kCodons; ++c) {
    EXPECT_EQ(state.exon[c].codon, codons[c - 1]) << "codon " << c;
    EXPECT_EQ(state.exon[c].aminoAcid, names[c - 1]) << "codon " << c;
    EXPECT_EQ(codonText(state.wildTypeCodon(c)), codons[c - 1]) << "bases of codon " << c;
  }
  // Arg, Lys and His count +1 each and Asp counts -1, so 3 - 1 = 2.
  EXPECT_EQ(state.charge, 2);
  EXPECT_EQ(state.codonno, 1);
  EXPECT_EQ(state.aaname, "Gly");
  EXPECT_EQ(printed(trace), (std::vector<std::string>{"Ser : Tyr : Arg : Ser : Asp : Lys : His : Gly : ", "charge =  2 "}));
}

struct ChargeCase {
  const char* name;
  std::array<const char*, kCodons> codons;
  int charge;
  const char* traceLine;
};

class WildTypeCharge : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(WildTypeCharge, CountsTheChargedResidues) {
  const ChargeCase& c = GetParam();
  ombrelle::ScriptedRandom random;
  scriptCodons(random, c.codons);
  State state;
  const Trace trace = sequenceExon(state, random);
  EXPECT_EQ(state.charge, c.charge);
  EXPECT_EQ(printed(trace).at(1), c.traceLine);
}

// eight_positive ends in the drawn UGA, which sequencing turns into CGA, an Arg. That is why it
// reaches 8. mixed_negative is -1 - 1 + 1 = -1.
INSTANTIATE_TEST_SUITE_P(
    Exons, WildTypeCharge,
    ::testing::Values(
        ChargeCase{"uncharged", {"GCU", "GGU", "UUU", "UGG", "AUG", "ACU", "GUU", "CUU"}, 0, "charge =  0 "},
        ChargeCase{"eight_positive", {"CGU", "AAA", "CAU", "AGA", "AAG", "CAC", "CGG", "UGA"}, 8, "charge =  8 "},
        ChargeCase{"eight_negative", {"GAU", "GAC", "GAA", "GAG", "GAU", "GAU", "GAA", "GAA"}, -8, "charge = -8 "},
        ChargeCase{"mixed_negative", {"GAU", "GAC", "AAA", "GCU", "GCU", "GCU", "GCU", "GCU"}, -1, "charge = -1 "}),
    ombrelle::testing::rowNames<ChargeCase>([](const ChargeCase& r) { return std::string(r.name); }));

// Sequencing draws 24 numbers, screening the next 20 (codon then position, strain by strain) and
// the plate the last 20 (left then top, colony by colony).
TEST(DrawOrder, TwentyFourBasesThenTwentyForTheStrainsThenTwentyForThePlaces) {
  ombrelle::ScriptedRandom random;
  scriptCodons(random, {"GCU", "GGU", "UUU", "UGG", "AUG", "ACU", "GUU", "CUU"});
  for (int k = 1; k <= kStrains; ++k) {
    // Codons cycle 1..8 and then 1, 2; positions cycle 2, 3, 1, ... through the ten strains.
    random.push(drawFor((k - 1) % kCodons + 1, kCodons));
    random.push(drawFor(k % 3 + 1, 3));
  }
  for (int k = 1; k <= kStrains; ++k) {
    // k/25 scales to 0.4·k px, which lround makes whole: k = 1 gives 0. For k = 2, 0.8 gives 1.
    // The top's 9.5 rounds half away from zero to 10.
    random.push(k / 25.0);  // left offset 0.4 k px
    random.push(0.95);      // top offset 9.5 px, rounded to 10
  }

  State state;
  sequenceExon(state, random);
  // draws() counts every draw so far, so 24, 44 and 64 are running totals.
  EXPECT_EQ(random.draws(), 24);
  screenMutations(state, random);
  EXPECT_EQ(random.draws(), 44);
  const auto places = placeColonies(random);
  EXPECT_EQ(random.draws(), 64);

  EXPECT_EQ(state.exon[4].codon, "UGG") << "the bases came from the first 24 draws";
  for (int k = 1; k <= kStrains; ++k) {
    EXPECT_EQ(state.mutants[k].codon, (k - 1) % kCodons + 1) << "strain " << k;
    EXPECT_EQ(state.mutants[k].position, k % 3 + 1) << "strain " << k;
    EXPECT_EQ(places[k].left, kColonyBases[k].left + static_cast<int>(std::lround(0.4 * k))) << "colony " << k;
    EXPECT_EQ(places[k].top, kColonyBases[k].top + 10) << "colony " << k;
  }
}

TEST(Screening, MakesTenStrainsFromTheWildTypeWithoutChangingIt) {
  State state = exonOf({"UGG", "GCU", "CAU", "GGA", "UCA", "UAU", "ACU", "AGA"});
  ombrelle::ScriptedRandom random;
  const int picks[kStrains][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 2}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {8, 3}};
  for (const auto& pick : picks) {
    random.push(drawFor(pick[0], kCodons));
    random.push(drawFor(pick[1], 3));
  }
  // The copy lets the test show afterwards that screening left the wild-type bases untouched.
  const State before = state;
  const Trace trace = screenMutations(state, random);

  struct Expected {
    const char* codon;
    const char* aminoAcid;
    double activity;
  };
  // Strain 1 changes base 1 of UGG, giving GGG (Gly). Strain 4 changes base 3 of GCU, giving GCG,
  // still Ala, with activity 1.
  const Expected expected[kStrains] = {{"GGG", "Gly", 0},   {"UUG", "Leu", 0.5}, {"UGU", "Cys", 0}, {"GCG", "Ala", 1},
                                       {"ACU", "Thr", 0},   {"UGC", "Cys", 0},   {"UGC", "Cys", 0.5},
                                       {"UAC", "Tyr", 1},   {"ACU", "Thr", 1},   {"AGC", "Ser", 0}};
  for (int k = 1; k <= kStrains; ++k) {
    EXPECT_EQ(state.mutants[k].codon, picks[k - 1][0]);
    EXPECT_EQ(state.mutants[k].position, picks[k - 1][1]);
    EXPECT_EQ(state.mutants[k].codonText, expected[k - 1].codon) << "strain " << k;
    EXPECT_EQ(state.mutants[k].aminoAcid, expected[k - 1].aminoAcid) << "strain " << k;
    EXPECT_EQ(state.mutants[k].activity, expected[k - 1].activity) << "strain " << k;
  }
  for (int c = 1; c <= kCodons; ++c) {
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(state.bases[c][p], before.bases[c][p]);
  }
  EXPECT_EQ(state.mutaa, "Ser") << "strain 10's amino acid stays in mutaa";
  EXPECT_TRUE(state.screened);
  const auto lines = printed(trace);
  ASSERT_EQ(lines.size(), 10u);
  // Each screening line is wild-type amino acid : mutant amino acid : activity.
  EXPECT_EQ(lines[0], "Trp : Gly :  0 ");
  EXPECT_EQ(lines[1], "Trp : Leu :  0.5 ");
  EXPECT_EQ(lines[3], "Ala : Ala :  1 ");
}

}  // namespace
