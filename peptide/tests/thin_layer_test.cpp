/*
 * Tests the thin-layer model: which terminal residues each sample exposes, and what plate() draws
 * for an experiment. terminalResidues returns, for a sample of a State, the amino-terminal residue
 * and the one after it, and the carboxy-terminal residue and the one before it. The experiment
 * helper combines these with the sample name, the exopeptidase, the solvent column and name, and
 * the standards into an Experiment. plate turns that into a list of strokes plus the standard
 * labels, the enzyme label, the time labels and a heading. Stroke order is fixed, so the tests
 * index the picture directly.
 */
#include "thin_layer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "case_name.h"
#include "peptide_fixture.h"

using namespace peptide;
using namespace peptide::thin_layer;
using peptide::testing::withPeptide;
using peptide::testing::workedPeptide;

namespace {

// Solvent numbers start at 6, so solvent 6 reads row 0 of kSolvents and solvent 10 reads row 4.
// Sample numbers are offset by kIntact in the same way.
Experiment experiment(const State& s, int sample, Exopeptidase enzyme, int solvent, std::array<int, 11> standards) {
  return {kSamples[sample - kIntact].name, terminalResidues(s, sample), enzyme, kSolvents[solvent - 6].column,
          kSolvents[solvent - 6].name, standards};
}

struct TerminalCase {
  const char* name;
  int sample;
  // The expected residues, in order: amino-terminal, the next one in, carboxy-terminal, then the
  // one before it.
  TerminalResidues expected;
};

class TerminalResiduesOfSamples : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalResiduesOfSamples, OfTheWorkedPeptide) {
  const TerminalCase& c = GetParam();
  const TerminalResidues t = terminalResidues(workedPeptide(), c.sample);
  EXPECT_EQ(t.aterm1, c.expected.aterm1);
  EXPECT_EQ(t.aterm2, c.expected.aterm2);
  EXPECT_EQ(t.cterm1, c.expected.cterm1);
  EXPECT_EQ(t.cterm2, c.expected.cterm2);
}

// Asp Glu Ser Lys | Phe | Gly Ala Val: trypsin cuts after 4, chymotrypsin after 5.
INSTANTIATE_TEST_SUITE_P(
    Samples, TerminalResiduesOfSamples,
    ::testing::Values(TerminalCase{"Intact", kIntact, {kAsp, kGlu, kVal, kAla}},
                      TerminalCase{"TrypsinFragment1", kTrypsinFragment1, {kAsp, kGlu, kLys, kSer}},
                      TerminalCase{"TrypsinFragment2", kTrypsinFragment2, {kPhe, kGly, kVal, kAla}},
                      TerminalCase{"ChymotrypsinFragment1", kChymotrypsinFragment1, {kAsp, kGlu, kPhe, kLys}},
                      TerminalCase{"ChymotrypsinFragment2", kChymotrypsinFragment2, {kGly, kAla, kVal, kAla}}),
    ombrelle::testing::rowNames<TerminalCase>([](const TerminalCase& r) { return std::string(r.name); }));

TEST(ThinLayer, FragmentOneOfAnEnzymeThatDoesNotCutHasNoResidues) {
  const State s = withPeptide({kAsp, kGlu, kSer, kLys, kArg, kGly, kAla, kVal});
  const TerminalResidues t = terminalResidues(s, kChymotrypsinFragment1);
  EXPECT_EQ(t.aterm1, 0);
  EXPECT_EQ(t.cterm1, 0);
  // With no terminal residues the digest lanes get no spots, and the empty standards add none
  // either, so no Disc may appear.
  const Plate p = plate(experiment(s, kChymotrypsinFragment1, Exopeptidase::Carboxypeptidase, 6, {}));
  for (const Stroke& item : p.picture) EXPECT_NE(item.kind, Stroke::Kind::Disc);
}

// Lane 1 lies at x 60 and each further lane adds 65, so lane 9 is at 580 and lane 10 at 645. The y
// value falls from the origin at 640 by 100 per 19 Rf units; for example, Rf 57 gives 640 - 300 =
// 340.
void expectSpot(const Stroke& item, int lane, int rf, Rgb colour) {
  EXPECT_EQ(item.kind, Stroke::Kind::Disc);
  EXPECT_DOUBLE_EQ(item.x1, 60 + 65 * (lane - 1));
  EXPECT_DOUBLE_EQ(item.y1, 640 - 100.0 * rf / 19);
  EXPECT_EQ(item.radius, 15);
  EXPECT_EQ(item.colour, colour);
}

constexpr Rgb kStrong{255, 0, 255};
constexpr Rgb kFaint{255, 200, 255};

// Carboxypeptidase on trypsin fragment 1 frees Lys (at the cut) first, then Ser.
TEST(ThinLayer, PlateDrawsPlateMarksFrontStandardsThenDigest) {
  const State s = workedPeptide();
  const std::array<int, 11> standards{0, kLys, kSer, 0, kAsp, kGlu, kGly, kAla, kVal, 0, 0};
  const Plate p = plate(experiment(s, kTrypsinFragment1, Exopeptidase::Carboxypeptidase, 7, standards));
  // The picture holds 3 background strokes, 10 lane marks, the solvent front, then one disc for
  // each nonzero standard (7 here, since slot 3 is empty), then the 4 digest discs.
  ASSERT_EQ(p.picture.size(), 3u + 10u + 1u + 7u + 4u);
  EXPECT_EQ(p.picture[0].kind, Stroke::Kind::FilledBox);
  EXPECT_EQ(p.picture[0].colour, (Rgb{200, 200, 200}));
  EXPECT_EQ(p.picture[0].x2, 705);
  EXPECT_EQ(p.picture[1].colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(p.picture[2].kind, Stroke::Kind::Box);
  for (int lane = 1; lane <= 10; ++lane) {
    const Stroke& mark = p.picture[2 + lane];
    EXPECT_EQ(mark.kind, Stroke::Kind::Line);
    EXPECT_DOUBLE_EQ(mark.x1, 60 + 65 * (lane - 1));
    EXPECT_EQ(mark.y1, 650);
    EXPECT_EQ(mark.y2, 640);
  }
  // The solvent front is drawn at the Rf 100 height measured from 620.
  EXPECT_DOUBLE_EQ(p.picture[13].y1, 620 - 10000.0 / 19);
  EXPECT_EQ(p.picture[13].x2, 700);
  // Phenol : ethanol : ammonium hydroxide (column 7): Lys 57, Ser 22, Asp 6, Glu 29, Gly 26, Ala 41, Val 62.
  expectSpot(p.picture[14], 1, 57, kStrong);
  expectSpot(p.picture[15], 2, 22, kStrong);
  // Standard slot 3 is 0 and draws nothing, so the third standard disc belongs to lane 4.
  expectSpot(p.picture[16], 4, 6, kStrong);
  expectSpot(p.picture[20], 8, 62, kStrong);
  // The digest discs come in this order: the next residue faint at 5 min and strong at 10 min,
  // then the terminal residue strong in both lanes. Because the terminal discs are drawn last,
  // they lie on top.
  expectSpot(p.picture[21], 9, 22, kFaint);
  expectSpot(p.picture[22], 10, 22, kStrong);
  expectSpot(p.picture[23], 9, 57, kStrong);
  expectSpot(p.picture[24], 10, 57, kStrong);
  EXPECT_EQ(p.standardLabels[0], "Lys");
  EXPECT_EQ(p.standardLabels[2], "");
  EXPECT_EQ(p.standardLabels[7], "Val");
  EXPECT_EQ(p.enzymeLabel, "with carboxypeptidase");
  EXPECT_EQ(p.fiveMinutes, "5 min");
  EXPECT_EQ(p.tenMinutes, "10 min");
}

TEST(ThinLayer, AminopeptidaseOnTheIntactPeptideWithNoStandards) {
  const State s = workedPeptide();
  const Plate p = plate(experiment(s, kIntact, Exopeptidase::Aminopeptidase, 10, {}));
  // With empty standards, only the 4 digest discs follow the 14 plate strokes, so picture[16] is
  // the first strong disc.
  ASSERT_EQ(p.picture.size(), 3u + 10u + 1u + 4u);
  expectSpot(p.picture[14], 9, 31, kFaint);  // Glu in methanol : pyridine
  expectSpot(p.picture[16], 9, 40, kStrong);  // Asp
  for (const std::string& label : p.standardLabels) EXPECT_EQ(label, "");
  EXPECT_EQ(p.enzymeLabel, "with aminopeptidase");
  // The heading is printed through TextLines, and the last line printed is the one compared.
  ombrelle::TextLines text(ombrelle::PastColumn::NextLine);
  text.print(p.heading);
  EXPECT_EQ(text.lines().back(), "    original peptide  :  solvent = methanol : pyridine");
}

// A sequence taken up again may repeat a residue: the strong terminal spot covers the faint one.
TEST(ThinLayer, SameTerminalAndNextResidueShowOneStrongSpotPerLane) {
  const State s = withPeptide({kAla, kAla, kSer, kLys, kPhe, kGly, kAla, kVal});
  const Plate p = plate(experiment(s, kIntact, Exopeptidase::Aminopeptidase, 6, {}));
  const Stroke& faint = p.picture[14];
  // The strong disc is drawn after the faint one, so when the two residues are the same it covers
  // the faint disc at an identical position.
  const Stroke& strongOver = p.picture[16];
  EXPECT_EQ(faint.colour, kFaint);
  EXPECT_EQ(strongOver.colour, kStrong);
  EXPECT_DOUBLE_EQ(faint.x1, strongOver.x1);
  EXPECT_DOUBLE_EQ(faint.y1, strongOver.y1);
}

TEST(ThinLayer, SpotOptionsNameTheirAminoAcidsOnce) {
  std::set<int> options;
  for (const SpotChoice& c : kSpotChoices) {
    EXPECT_EQ(std::string(c.caption), c.amino == 0 ? std::string("none") : std::string(kAminoAcids[c.amino].abbreviation));
    for (int option : c.options) options.insert(option);
  }
  // 128 distinct option numbers spread over 6 to 141, a range of 136 values, so eight numbers in
  // that range belong to no choice.
  EXPECT_EQ(options.size(), 128u);
  EXPECT_EQ(*options.begin(), 6);
  EXPECT_EQ(*options.rbegin(), 141);
  EXPECT_EQ(options.count(20), 0u);  // the gap between Tyr and Val of spot 1
}

}  // namespace
