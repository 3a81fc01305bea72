/*
 * Checks the peptide model. newPeptide draws eight residues under the position rules. The code
 * numbers map each amino acid to a number and back. deriveSitesAndCounts finds the trypsin and
 * chymotrypsin sites and fills the count table of each sample. sampleOffered is checked against
 * the table of offers it shares with the form test. State::count(n, sample) gives how many
 * residues of amino acid n a sample holds.
 */
#include "peptide.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "case_name.h"
#include "offered_samples.h"
#include "peptide_fixture.h"
#include "random.h"

using namespace peptide;
using peptide::testing::drawFor;
using peptide::testing::kOfferCases;
using peptide::testing::OfferCase;
using peptide::testing::offerCaseName;
using peptide::testing::withPeptide;
using peptide::testing::workedPeptide;

namespace {

// Sums one sample column over all amino acids, which gives its length in residues.
int columnSum(const State& s, int sample) {
  int sum = 0;
  for (int n = 1; n <= kAminoAcidCount; ++n) sum += s.count(n, sample);
  return sum;
}

TEST(NewPeptide, ObeysThePositionRulesOverManySeeds) {
  ombrelle::Random random;
  State state;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    newPeptide(state, random);
    ASSERT_TRUE(hasPeptide(state));
    // Only positions 4 and 5 may hold a cleavage residue.
    for (int i : {1, 2, 3, 6, 7, 8}) EXPECT_FALSE(cleavageResidue(state.seq[i])) << "position " << i;
    // The two comparisons of bools mean exactly one of positions 4 and 5 is cut by trypsin, and
    // exactly one by chymotrypsin.
    EXPECT_NE(trypsinCuts(state.seq[4]), trypsinCuts(state.seq[5]));
    EXPECT_NE(chymotrypsinCuts(state.seq[4]), chymotrypsinCuts(state.seq[5]));
    for (int i = 1; i < 8; ++i) EXPECT_NE(state.seq[i], state.seq[i + 1]) << "positions " << i << ", " << i + 1;
    EXPECT_TRUE(state.trypsite == 4 || state.trypsite == 5);
    EXPECT_TRUE(state.chymosite == 4 || state.chymosite == 5);
    EXPECT_NE(state.trypsite, state.chymosite);
    EXPECT_EQ(columnSum(state, kIntact), 8);
    // A fragment 1 runs up to its site and fragment 2 holds the rest. With the site at 4, each has
    // four residues.
    EXPECT_EQ(columnSum(state, kTrypsinFragment1), state.trypsite);
    EXPECT_EQ(columnSum(state, kTrypsinFragment2), 8 - state.trypsite);
    EXPECT_EQ(columnSum(state, kChymotrypsinFragment1), state.chymosite);
    EXPECT_EQ(columnSum(state, kChymotrypsinFragment2), 8 - state.chymosite);
    // Stops at the first bad seed rather than repeating the failure up to 2000 times.
    if (::testing::Test::HasFailure()) break;
  }
}

// Each position redraws until its rule holds and keeps the last draw: the script offers a
// forbidden amino acid first wherever a rule can refuse one.
TEST(NewPeptide, RedrawsRefusedResiduesInPositionOrder) {
  // Counting the draws: 2 + 2 + 2 + 2 + 2 + 1 + 2 + 3 = 16, one for each draw the script offers.
  ombrelle::ScriptedRandom random{
      drawFor(kLys), drawFor(kAsp),             // 1: not a cleavage residue
      drawFor(kAsp), drawFor(kGlu),             // 2: not equal to 1
      drawFor(kTyr), drawFor(kSer),             // 3: not a cleavage residue
      drawFor(kAla), drawFor(kLys),             // 4: a cleavage residue
      drawFor(kArg), drawFor(kPhe),             // 5: chymotrypsin's after trypsin's
      drawFor(kGly),                            // 6
      drawFor(kGly), drawFor(kAla),             // 7: not equal to 6
      drawFor(kPhe), drawFor(kAla), drawFor(kVal),  // 8: neither a cleavage residue nor equal to 7
  };
  State state;
  state.seq[kTrypsinChosen] = 1;
  newPeptide(state, random);
  // The 1 set at kTrypsinChosen comes back in the same slot, so newPeptide rewrites only the
  // residues in 1 to 8.
  EXPECT_EQ(state.seq, (std::array<int, 11>{0, kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal, 1, 0}));
  EXPECT_EQ(random.draws(), 16);
  EXPECT_EQ(state.trypsite, 4);
  EXPECT_EQ(state.chymosite, 5);
}

TEST(NewPeptide, AChymotrypsinResidueAtFourTakesATrypsinResidueAtFive) {
  // Tyr at 4 is chymotrypsin's, so Phe at 5 is refused and Lys, a trypsin residue, is taken. That
  // makes 9 draws, and the sites are swapped from the worked peptide.
  ombrelle::ScriptedRandom random{drawFor(kAsp), drawFor(kGlu), drawFor(kSer), drawFor(kTyr),
                                  drawFor(kPhe), drawFor(kLys), drawFor(kGly), drawFor(kAla), drawFor(kVal)};
  State state;
  newPeptide(state, random);
  EXPECT_EQ(state.seq[5], kLys);
  EXPECT_EQ(state.chymosite, 4);
  EXPECT_EQ(state.trypsite, 5);
}

TEST(CodeNumbers, LineOfTheWorkedPeptide) {
  const std::vector<std::string> lines = codeNumberLines(workedPeptide());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "In case you want to return to the same peptide later to continue your studies,");
  EXPECT_EQ(lines[1], " make a note of this number, which will identify your peptide");
  EXPECT_EQ(lines[2], "");
  // Each residue's number is padded and set between colons. Asp gives 401 and Lys gives 625, as
  // the next test confirms.
  EXPECT_EQ(lines[3], "  :  401  :  404  :  409  :  625  :  596  :  436  :  449  :  500  : ");
}

TEST(CodeNumbers, EachAminoAcidHasItsOwnNumber) {
  for (int n = 1; n <= kAminoAcidCount; ++n) EXPECT_EQ(aminoOfCodeNumber(codeNumber(n)), n);
  EXPECT_EQ(codeNumber(1), 401);
  EXPECT_EQ(codeNumber(15), 625);
  // The numbers next to a code give 0, so a number near a code is not taken as an amino acid.
  EXPECT_EQ(aminoOfCodeNumber(400), 0);
  EXPECT_EQ(aminoOfCodeNumber(402), 0);
}

// The numbers a new peptide shows, entered again, give back its residues, sites and counts, also
// after another peptide has been studied in between.
TEST(CodeNumbers, TakingAPeptideUpAgainRoundTrips) {
  ombrelle::Random random;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    State made;
    newPeptide(made, random);
    std::array<int, 8> codes{};
    for (int i = 1; i <= 8; ++i) codes[i - 1] = codeNumber(made.seq[i]);

    State later;
    // later first gets a peptide of its own, so the test proves deriveSitesAndCounts replaces that
    // peptide's sites and counts instead of adding to them.
    newPeptide(later, random);
    for (int i = 1; i <= 8; ++i) later.seq[i] = aminoOfCodeNumber(codes[i - 1]);
    deriveSitesAndCounts(later);
    EXPECT_EQ(later.seq, made.seq);
    EXPECT_EQ(later.trypsite, made.trypsite);
    EXPECT_EQ(later.chymosite, made.chymosite);
    EXPECT_EQ(later.counts, made.counts);
    if (::testing::Test::HasFailure()) break;
  }
}

struct SiteCase {
  const char* name;
  std::array<int, 8> residues;
  int trypsite;
  int chymosite;
};

class CleavageSites : public ::testing::TestWithParam<SiteCase> {};

// When both positions 4 and 5 hold one enzyme's residues, the site is 5. A site of 0 leaves
// fragment 1 empty and fragment 2 holding all 8 residues.
TEST_P(CleavageSites, LaterPositionWinsAndNoneGivesZero) {
  const SiteCase& c = GetParam();
  const State s = withPeptide(c.residues);
  EXPECT_EQ(s.trypsite, c.trypsite);
  EXPECT_EQ(s.chymosite, c.chymosite);
  EXPECT_EQ(columnSum(s, kIntact), 8);
  EXPECT_EQ(columnSum(s, kTrypsinFragment1), c.trypsite);
  EXPECT_EQ(columnSum(s, kTrypsinFragment2), 8 - c.trypsite);
  EXPECT_EQ(columnSum(s, kChymotrypsinFragment1), c.chymosite);
  EXPECT_EQ(columnSum(s, kChymotrypsinFragment2), 8 - c.chymosite);
}

INSTANTIATE_TEST_SUITE_P(
    Derivation, CleavageSites,
    ::testing::Values(SiteCase{"LysThenPhe", {kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal}, 4, 5},
                      SiteCase{"TyrThenArg", {kAsp, kGlu, kSer, kTyr, kArg, kGly, kAla, kVal}, 5, 4},
                      SiteCase{"LysAndArgBoth", {kAsp, kGlu, kSer, kLys, kArg, kGly, kAla, kVal}, 5, 0},
                      SiteCase{"PheAndTyrBoth", {kAsp, kGlu, kSer, kPhe, kTyr, kGly, kAla, kVal}, 0, 5},
                      SiteCase{"NoCleavageResidues", {kAsp, kGlu, kSer, kHis, kThr, kGly, kAla, kVal}, 0, 0},
                      SiteCase{"CleavageResiduesElsewhere", {kLys, kPhe, kSer, kHis, kThr, kGly, kArg, kTyr}, 0, 0}),
    ombrelle::testing::rowNames<SiteCase>([](const SiteCase& r) { return std::string(r.name); }));

TEST(Derivation, CountsOfTheWorkedPeptideFragments) {
  const State s = workedPeptide();
  // Trypsin cuts after 4, so Lys ends trypsin fragment 1 and Phe opens fragment 2. Chymotrypsin
  // cuts after 5, so Phe ends its fragment 1.
  EXPECT_EQ(s.count(kAsp, kIntact), 1);
  EXPECT_EQ(s.count(kLys, kTrypsinFragment1), 1);
  EXPECT_EQ(s.count(kLys, kTrypsinFragment2), 0);
  EXPECT_EQ(s.count(kPhe, kTrypsinFragment2), 1);
  EXPECT_EQ(s.count(kPhe, kChymotrypsinFragment1), 1);
  EXPECT_EQ(s.count(kVal, kChymotrypsinFragment2), 1);
  EXPECT_EQ(s.count(kLys, kChymotrypsinFragment2), 0);
}

TEST(Derivation, ANewPeptideLeavesNoCountsOfTheOldOne) {
  State s = withPeptide({kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal});
  for (int i = 1; i <= 8; ++i) s.seq[i] = std::array<int, 8>{kMet, kIle, kLeu, kArg, kTyr, kHis, kThr, kSer}[i - 1];
  deriveSitesAndCounts(s);
  // Asp was in the old peptide only; its count has to fall back to 0.
  EXPECT_EQ(s.count(kAsp, kIntact), 0);
  EXPECT_EQ(s.count(kMet, kIntact), 1);
  EXPECT_EQ(columnSum(s, kIntact), 8);
}

TEST(Peptide, NothingReadsOutsideResiduesOneToEight) {
  State s = workedPeptide();
  // seq[0] and the chosen flag hold nonzero values, so a read outside 1 to 8 would show.
  s.seq[0] = kLys;  // never read
  s.seq[kTrypsinChosen] = 1;
  EXPECT_EQ(residue(s, 0), 0);
  EXPECT_EQ(residue(s, 9), 0);
  EXPECT_EQ(residue(s, -1), 0);
  EXPECT_EQ(residue(s, 8), kVal);
  EXPECT_FALSE(hasPeptide(State{}));
}

class FragmentsOffered : public ::testing::TestWithParam<OfferCase> {};

TEST_P(FragmentsOffered, OnlyOnceChosenAndOnlyWhereTheEnzymeCuts) {
  const OfferCase& c = GetParam();
  State s = withPeptide(c.residues);
  s.seq[kTrypsinChosen] = c.trypsinChosen;
  s.seq[kChymotrypsinChosen] = c.chymotrypsinChosen;
  // The intact peptide is offered in every row.
  EXPECT_TRUE(sampleOffered(s, kIntact));
  EXPECT_EQ(sampleOffered(s, kTrypsinFragment1), c.trypsinOffered);
  EXPECT_EQ(sampleOffered(s, kTrypsinFragment2), c.trypsinOffered);
  EXPECT_EQ(sampleOffered(s, kChymotrypsinFragment1), c.chymotrypsinOffered);
  EXPECT_EQ(sampleOffered(s, kChymotrypsinFragment2), c.chymotrypsinOffered);
}

INSTANTIATE_TEST_SUITE_P(Samples, FragmentsOffered, ::testing::ValuesIn(kOfferCases), offerCaseName);

}  // namespace
