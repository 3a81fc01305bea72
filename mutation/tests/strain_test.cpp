/*
 * Tests takeStrain. A fixed exon is screened with every strain given the same codon and position.
 * A colony is then chosen, and takeStrain must copy that strain's changed position, codon and
 * amino acid and recount the charge. The wild-type charge is counted first, so each case states
 * only the change in charge.
 */
#include "strain.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "exon_fixture.h"
#include "screening.h"
#include "sequencing.h"

using namespace mutation;
using namespace mutation::testing;

namespace {

using mutation::testing::operator<<;

struct StrainCase {
  const char* name;
  std::array<const char*, kCodons> exon;
  int codon;     // the changed codon
  int position;  // the changed position
  int colony;
  const char* mutcodon;
  const char* mutaa;
  int chargeChange;  // mutant charge minus wild-type charge
};

class ChosenStrain : public ::testing::TestWithParam<StrainCase> {};

TEST_P(ChosenStrain, TakesItsRowAndCountsTheMutantsCharge) {
  const StrainCase& c = GetParam();
  State state = exonOf(c.exon);
  countWildTypeCharge(state);
  const int wildTypeCharge = state.charge;
  ombrelle::ScriptedRandom random;
  // All ten strains carry the same change, so whatever colony a case names, its row holds that
  // change.
  for (int k = 1; k <= kStrains; ++k) {
    random.push(drawFor(c.codon, kCodons));
    random.push(drawFor(c.position, 3));
  }
  screenMutations(state, random);
  // colonyno chooses which strain's row takeStrain reads.
  state.colonyno = c.colony;
  takeStrain(state);
  EXPECT_EQ(state.mutpos, c.codon);
  EXPECT_EQ(state.mutcodon, c.mutcodon);
  EXPECT_EQ(state.mutaa, c.mutaa);
  // For example, Asp (-1) becoming Ala (0) changes the charge by +1, and His (+1) becoming Asp
  // (-1) changes it by -2.
  EXPECT_EQ(state.charge - wildTypeCharge, c.chargeChange);
  // After taking a strain, codonno is expected to be 9, one past the eighth codon.
  EXPECT_EQ(state.codonno, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Strains, ChosenStrain,
    ::testing::Values(
        StrainCase{"silent_alanine", {"GCU", "AAA", "GAU", "GCU", "GCU", "GCU", "GCU", "GCU"}, 1, 3, 1, "GCG", "Ala", 0},
        StrainCase{"aspartate_to_alanine_first_codon", {"GAU", "AAA", "GAU", "GCU", "GCU", "GCU", "GCU", "GCU"}, 1, 2, 4,
                   "GCU", "Ala", +1},
        StrainCase{"histidine_to_aspartate_last_codon", {"GCU", "AAA", "GAU", "GCU", "GCU", "GCU", "GCU", "CAU"}, 8, 1,
                   10, "GAU", "Asp", -2},
        StrainCase{"lysine_to_threonine", {"AAA", "AAA", "AAA", "AAA", "AAA", "AAA", "AAA", "AAA"}, 5, 2, 7, "ACA",
                   "Thr", -1}),
    ombrelle::testing::rowNames<StrainCase>([](const StrainCase& r) { return std::string(r.name); }));

// Unlike PrintLine numbers, the strain number here gets no blanks around it.
TEST(StrainLine, NamesTheStrainUnpadded) {
  EXPECT_EQ(strainLine(3), "   The change in mutant strain 3 is shown below");
  EXPECT_EQ(strainLine(10), "   The change in mutant strain 10 is shown below");
}

}  // namespace
