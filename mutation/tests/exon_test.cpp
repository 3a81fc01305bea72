/*
 * Checks the pure pieces beneath the exercise: turning a uniform draw into a base or a whole
 * number, the genetic code table, the correction that keeps proline and stop codons out of the
 * wild type, single-base mutants and the activity table. Parameterised suites hold one named row
 * per case; rowNames turns the row's name into the test name, and the fixture's streaming operator
 * prints it on failure. The exhaustive mutant test walks all 64 drawn codons, so any change to
 * correction or mutation that adds or removes a pair shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "activity_table.h"
#include "amino_acids.h"
#include "exon.h"
#include "case_name.h"
#include "exon_fixture.h"
#include "genetic_code.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

using mutation::testing::operator<<;

// The largest doubles below 0.25 and 1 probe the upper edge of each share. A draw just under a
// boundary must stay in the lower value, and a draw just under 1 must not yield n + 1.
const double justBelowQuarter = std::nextafter(0.25, 0.0);
const double justBelowOne = std::nextafter(1.0, 0.0);

struct DrawCase {
  const char* name;
  double r;
  int n;
  int expected;
};

class WholeFromDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WholeFromDraw, FallsInItsShareOfTheUnitInterval) {
  const DrawCase& c = GetParam();
  // Only the four-way rows check baseFromDraw, but every row checks oneToN. The base rows
  // therefore also confirm that A to U are numbered 1 to 4 as oneToN counts them.
  if (c.n == 4) {
    EXPECT_EQ(baseFromDraw(c.r), c.expected);
  }
  EXPECT_EQ(oneToN(c.r, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, WholeFromDraw,
    ::testing::Values(DrawCase{"base_at_0_is_A", 0.0, 4, A}, DrawCase{"base_just_below_a_quarter_is_A", justBelowQuarter, 4, A},
                      DrawCase{"base_at_a_quarter_is_C", 0.25, 4, C}, DrawCase{"base_at_a_half_is_G", 0.5, 4, G},
                      DrawCase{"base_at_three_quarters_is_U", 0.75, 4, U},
                      DrawCase{"base_just_below_1_is_U", justBelowOne, 4, U},
                      DrawCase{"codon_at_0_is_1", 0.0, 8, 1}, DrawCase{"codon_just_below_1_is_8", justBelowOne, 8, 8},
                      DrawCase{"position_at_0_is_1", 0.0, 3, 1},
                      DrawCase{"position_just_below_a_third_is_1", std::nextafter(1.0 / 3, 0.0), 3, 1},
                      DrawCase{"position_just_below_1_is_3", justBelowOne, 3, 3}),
    ombrelle::testing::rowNames<DrawCase>([](const DrawCase& r) { return std::string(r.name); }));

TEST(GeneticCode, HasSixtyOneSenseCodonsWithTheirDegeneracy) {
  std::map<std::string, int> codons;
  std::set<std::string> texts;
  for (const CodonMeaning& row : kGeneticCode) {
    texts.insert(std::string(row.codon));
    codons[std::string(row.aminoAcid)] += 1;
  }
  EXPECT_EQ(texts.size(), 64u);
  // All 64 texts are distinct. The three stop codons translate to the empty name, so "" counts 3
  // and the twenty names account for the other 61.
  const std::map<std::string, int> expected = {
      {"", 3},    {"Ala", 4}, {"Arg", 6}, {"Asn", 2}, {"Asp", 2}, {"Cys", 2}, {"Gln", 2},
      {"Glu", 2}, {"Gly", 4}, {"His", 2}, {"Ile", 3}, {"Leu", 6}, {"Lys", 2}, {"Met", 1},
      {"Phe", 2}, {"Pro", 4}, {"Ser", 6}, {"Thr", 4}, {"Trp", 1}, {"Tyr", 2}, {"Val", 4}};
  EXPECT_EQ(codons, expected);
  EXPECT_EQ(geneticcode("UAA"), "");
  EXPECT_EQ(geneticcode("UGA"), "");
  EXPECT_EQ(geneticcode("UAG"), "");
  EXPECT_EQ(geneticcode("AUG"), "Met");
  // An unknown text returns the same empty name as a stop codon, so the result alone cannot tell
  // the two apart.
  EXPECT_EQ(geneticcode("gcu"), "") << "codon texts are upper-case";
}

struct CorrectionCase {
  const char* name;
  const char* drawn;
  const char* exon;
};

class WildTypeCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(WildTypeCorrection, KeepsProlineAndStopOutOfTheExon) {
  // Each row runs a drawn codon through correctedWildType and compares the resulting text. CCU to
  // UCU shows the proline prefix CC becoming UC while the third base stays.
  EXPECT_EQ(codonText(correctedWildType(codonOf(GetParam().drawn))), GetParam().exon);
}

INSTANTIATE_TEST_SUITE_P(Codons, WildTypeCorrection,
                         ::testing::Values(CorrectionCase{"CCA_becomes_serine_UCA", "CCA", "UCA"},
                                           CorrectionCase{"CCU_keeps_its_third_base", "CCU", "UCU"},
                                           CorrectionCase{"UAA_becomes_UAC", "UAA", "UAC"},
                                           CorrectionCase{"UGA_becomes_CGA", "UGA", "CGA"},
                                           CorrectionCase{"UAG_becomes_UCG", "UAG", "UCG"},
                                           CorrectionCase{"UGG_stays", "UGG", "UGG"},
                                           CorrectionCase{"GCU_stays", "GCU", "GCU"}),
                         ombrelle::testing::rowNames<CorrectionCase>([](const CorrectionCase& r) { return std::string(r.name); }));

struct MutantCase {
  const char* name;
  const char* wildType;
  int position;
  const char* mutant;
  const char* aminoAcid;
  double activity;
};

class MutantOfCodon : public ::testing::TestWithParam<MutantCase> {};

TEST_P(MutantOfCodon, ChangesOneBaseAndKeepsProlineAndStopOut) {
  const MutantCase& c = GetParam();
  const std::string mutant = codonText(mutantCodon(codonOf(c.wildType), c.position));
  EXPECT_EQ(mutant, c.mutant);
  EXPECT_EQ(geneticcode(mutant), c.aminoAcid);
  // The activity is looked up by the names geneticcode gives, wild type as row and mutant as
  // column. It is compared exactly because the table's cells are 0, 0.5 or 1.
  EXPECT_EQ(activity(geneticcode(c.wildType), geneticcode(mutant)), c.activity);
}

// The ACU row shows that a mutant can come back as the wild-type codon itself, so a strain may
// carry no change at all and keep full activity.
INSTANTIATE_TEST_SUITE_P(
    Codons, MutantOfCodon,
    ::testing::Values(MutantCase{"silent_GCU_at_3", "GCU", 3, "GCG", "Ala", 1},
                      MutantCase{"threonine_ACU_at_1_comes_back", "ACU", 1, "ACU", "Thr", 1},
                      MutantCase{"histidine_CAU_at_2_turns_threonine", "CAU", 2, "ACU", "Thr", 0},
                      MutantCase{"glycine_GGA_at_1_avoids_UGA", "GGA", 1, "UGC", "Cys", 0},
                      MutantCase{"serine_UCA_at_2_avoids_UGA", "UCA", 2, "UGC", "Cys", 0.5},
                      MutantCase{"tyrosine_UAC_at_3_avoids_UAG", "UAC", 3, "UAC", "Tyr", 1},
                      MutantCase{"tyrosine_UAU_at_3_avoids_UAG", "UAU", 3, "UAC", "Tyr", 1},
                      MutantCase{"tryptophan_UGG_at_1", "UGG", 1, "GGG", "Gly", 0},
                      MutantCase{"tryptophan_UGG_at_2", "UGG", 2, "UUG", "Leu", 0.5},
                      MutantCase{"tryptophan_UGG_at_3_U_turns_G_not_A", "UGG", 3, "UGU", "Cys", 0},
                      MutantCase{"arginine_CGA_at_3", "CGA", 3, "CGC", "Arg", 1}),
    ombrelle::testing::rowNames<MutantCase>([](const MutantCase& r) { return std::string(r.name); }));

// Every codon that sequencing can put into the exon, mutated at every position.
TEST(Mutants, OfEveryReachableWildTypeCodonGiveOnlyTheKnownPairs) {
  using Pair = std::pair<std::string, std::string>;
  // Every reachable pair of wild-type and mutant names, with its activity. Comparing the whole map
  // fails both when a new pair appears and when a listed pair can no longer arise.
  const std::map<Pair, double> known = {
      {{"Ala", "Ala"}, 1}, {{"Ala", "Gly"}, 1}, {{"Ala", "Ser"}, 0.5},
      {{"Arg", "Arg"}, 1}, {{"Arg", "Gly"}, 0}, {{"Arg", "Ile"}, 0}, {{"Arg", "Leu"}, 0}, {{"Arg", "Met"}, 0}, {{"Arg", "Ser"}, 0},
      {{"Asn", "His"}, 0}, {{"Asn", "Lys"}, 0}, {{"Asn", "Thr"}, 0.5},
      {{"Asp", "Ala"}, 0}, {{"Asp", "Glu"}, 1}, {{"Asp", "Tyr"}, 0},
      {{"Cys", "Gly"}, 0}, {{"Cys", "Phe"}, 0}, {{"Cys", "Trp"}, 0.5},
      {{"Gln", "Glu"}, 0}, {{"Gln", "His"}, 0}, {{"Gln", "Thr"}, 0.5},
      {{"Glu", "Ala"}, 0}, {{"Glu", "Asp"}, 1}, {{"Glu", "Tyr"}, 0},
      {{"Gly", "Cys"}, 0}, {{"Gly", "Gly"}, 1}, {{"Gly", "Trp"}, 0}, {{"Gly", "Val"}, 0.5},
      {{"His", "Asp"}, 0}, {{"His", "Gln"}, 0}, {{"His", "Thr"}, 0},
      {{"Ile", "Arg"}, 0}, {{"Ile", "Ile"}, 1}, {{"Ile", "Leu"}, 1}, {{"Ile", "Met"}, 1}, {{"Ile", "Ser"}, 0},
      {{"Leu", "Arg"}, 0}, {{"Leu", "Cys"}, 0}, {{"Leu", "Leu"}, 1}, {{"Leu", "Phe"}, 0.5}, {{"Leu", "Trp"}, 0}, {{"Leu", "Val"}, 1},
      {{"Lys", "Asn"}, 0}, {{"Lys", "Gln"}, 0}, {{"Lys", "Thr"}, 0},
      {{"Met", "Arg"}, 0}, {{"Met", "Ile"}, 1}, {{"Met", "Leu"}, 1},
      {{"Phe", "Cys"}, 0}, {{"Phe", "Leu"}, 1}, {{"Phe", "Val"}, 1},
      {{"Ser", "Ala"}, 0}, {{"Ser", "Arg"}, 0}, {{"Ser", "Cys"}, 0.5}, {{"Ser", "Ile"}, 0}, {{"Ser", "Ser"}, 1}, {{"Ser", "Trp"}, 0},
      {{"Thr", "Arg"}, 0}, {{"Thr", "Ser"}, 1}, {{"Thr", "Thr"}, 1},
      {{"Trp", "Cys"}, 0}, {{"Trp", "Gly"}, 0}, {{"Trp", "Leu"}, 0.5},
      {{"Tyr", "Asp"}, 0}, {{"Tyr", "Ser"}, 1}, {{"Tyr", "Tyr"}, 1},
      {{"Val", "Gly"}, 0.5}, {{"Val", "Leu"}, 1}, {{"Val", "Phe"}, 1}, {{"Val", "Val"}, 1},
  };

  std::map<Pair, double> found;
  for (int b1 = 1; b1 <= 4; ++b1) {
    for (int b2 = 1; b2 <= 4; ++b2) {
      for (int b3 = 1; b3 <= 4; ++b3) {
        // The 64 raw triples stand for every possible set of three draws, so these corrected
        // codons are exactly the ones sequencing can produce.
        const Codon wild = correctedWildType({b1, b2, b3});
        const std::string wildName = geneticcode(codonText(wild));
        ASSERT_NE(wildName, "") << codonText(wild) << " is a stop codon";
        ASSERT_NE(wildName, "Pro") << codonText(wild);
        for (int p = 1; p <= 3; ++p) {
          const std::string mutant = codonText(mutantCodon(wild, p));
          const std::string mutantName = geneticcode(mutant);
          ASSERT_NE(mutantName, "") << codonText(wild) << " at " << p << " gives the stop " << mutant;
          ASSERT_NE(mutantName, "Pro") << codonText(wild) << " at " << p;
          // Besides the name checks, no mutant text may start with CC, the prefix of every proline
          // codon.
          ASSERT_NE(mutant.substr(0, 2), "CC");
          // Codons that give the same name pair overwrite one another here. The activity depends
          // only on the names, so the stored value does not change.
          found[{wildName, mutantName}] = activity(wildName, mutantName);
        }
      }
    }
  }
  EXPECT_EQ(found, known);
}

TEST(ActivityTable, ReadsByWildTypeRowAndMutantColumn) {
  EXPECT_EQ(activity("Ile", "Ala"), 1);
  // The table is not symmetric: Ile to Ala keeps full activity, but Ala to Ile keeps half, so
  // swapping the arguments changes the result.
  EXPECT_EQ(activity("Ala", "Ile"), 0.5);
  EXPECT_EQ(activity("Ala", "Asn"), 0.5);
  EXPECT_EQ(activity("Asn", "Ala"), 0);
  EXPECT_EQ(activity("Val", "Val"), 1);
  // A name that does not match exactly yields 0, the same activity as a damaging change, rather
  // than an error.
  EXPECT_EQ(activity("val", "Val"), 0) << "names are exact";
  // Every cell must be one of the three levels growthOf recognises, because any other value would
  // show as no growth on minimal medium.
  for (const auto& row : kActivity) {
    for (double cell : row) EXPECT_TRUE(cell == 0 || cell == 0.5 || cell == 1) << cell;
  }
}

}  // namespace
