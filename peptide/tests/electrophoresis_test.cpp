/*
 * Checks the electrophoresis model against fixed peptides. It covers the net charge and band
 * position of the worked peptide's samples at several pH values, and side chain charges by kind,
 * histidine and tyrosine included. It also checks the heading and caption of a result, the order
 * and geometry of the strokes in its picture, the case where the enzyme does not cut, and the
 * table of pH choices. Band positions follow bandCentre, 360 plus 100 per unit of charge.
 */
#include "electrophoresis.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "peptide_fixture.h"

using namespace peptide;
using namespace peptide::electrophoresis;
using peptide::testing::withPeptide;
using peptide::testing::workedPeptide;

namespace {

struct ChargeCase {
  const char* name;
  double pH;
  int sample;
  double charge;
  // For example 0.0005 for a charge given as -1.000 and 0.005 for one given as 1.15.
  double tolerance;  // half a unit of the last decimal given
  double bandX;
};

class WorkedCharges : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(WorkedCharges, OfTheWorkedPeptide) {
  const ChargeCase& c = GetParam();
  const State s = workedPeptide();
  const double z = netCharge(s, stretchOf(s, c.sample), c.pH);
  EXPECT_NEAR(z, c.charge, c.tolerance);
  // The band tolerance is the charge tolerance times 100 pixels per unit plus half a pixel of
  // rounding: 0.0005 allows 0.55 and 0.005 allows 1.0.
  EXPECT_NEAR(bandCentre(z), c.bandX, 100 * c.tolerance + 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    AspGluSerLysPheGlyAlaVal, WorkedCharges,
    ::testing::Values(ChargeCase{"pH7Intact", 7.0, kIntact, -1.000, 0.0005, 260},
                      ChargeCase{"pH7TrypsinFragment1", 7.0, kTrypsinFragment1, -1.000, 0.0005, 260},
                      ChargeCase{"pH7TrypsinFragment2", 7.0, kTrypsinFragment2, -0.007, 0.0005, 359},
                      ChargeCase{"pH2Intact", 2.0, kIntact, 1.15, 0.005, 475},
                      ChargeCase{"pH12_75Intact", 12.75, kIntact, -2.99, 0.005, 61}),
    ombrelle::testing::rowNames<ChargeCase>([](const ChargeCase& r) { return std::string(r.name); }));

// Histidine's side chain is a base and tyrosine's an acid, whichever side of 7 their pK lies:
// at its own pK each is half charged, with its kind's sign.
struct SideChainCase {
  const char* name;
  int amino;
  double pH;
  double charge;
};

class SideChains : public ::testing::TestWithParam<SideChainCase> {};

TEST_P(SideChains, ChargeByKind) {
  const SideChainCase& c = GetParam();
  // 5e-4 covers the four or five decimals to which the expected charges are given.
  EXPECT_NEAR(sideChainCharge(c.amino, c.pH), c.charge, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SideChains,
    ::testing::Values(SideChainCase{"HistidineAtItsPk", kHis, 6.04, 0.5},
                      SideChainCase{"HistidineAtPh2", kHis, 2.0, 1.0},
                      SideChainCase{"HistidineAtPh12", kHis, 12.0, 0.0},
                      SideChainCase{"TyrosineAtItsPk", kTyr, 10.13, -0.5},
                      SideChainCase{"TyrosineAtPh7", kTyr, 7.0, -0.00074},
                      SideChainCase{"TyrosineAtPh12_75", kTyr, 12.75, -0.99760},
                      SideChainCase{"LysineAtItsPk", kLys, 10.79, 0.5},
                      SideChainCase{"ArginineAtItsPk", kArg, 12.48, 0.5},
                      SideChainCase{"AspartateAtItsStoredPk", kAsp, 1.99, -0.5},
                      SideChainCase{"GlutamateAtItsPk", kGlu, 4.07, -0.5},
                      SideChainCase{"SerineUncharged", kSer, 7.0, 0.0},
                      SideChainCase{"NoAminoAcid", 0, 7.0, 0.0}),
    ombrelle::testing::rowNames<SideChainCase>([](const SideChainCase& r) { return std::string(r.name); }));

// A peptide with histidine and tyrosine: each moves the net charge its own way.
TEST(Electrophoresis, HistidineAndTyrosineInAPeptide) {
  const State s = withPeptide({kHis, kGlu, kSer, kLys, kTyr, kGly, kAla, kVal});
  const State withoutThem = withPeptide({kSer, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal});
  // Ser and Phe have amino and carboxyl pK of their own; compare side chains alone.
  for (double pH : {2.0, 6.04, 7.0, 10.13, 12.75}) {
    SCOPED_TRACE("pH " + std::to_string(pH));
    double sides = 0;
    double sidesWithout = 0;
    for (int i = 1; i <= 8; ++i) {
      sides += sideChainCharge(s.seq[i], pH);
      sidesWithout += sideChainCharge(withoutThem.seq[i], pH);
    }
    // The two peptides differ only at positions 1 and 5, so the difference of their side chain
    // sums is histidine's charge plus tyrosine's, to rounding.
    EXPECT_NEAR(sides - sidesWithout, sideChainCharge(kHis, pH) + sideChainCharge(kTyr, pH), 1e-12);
  }
  // Histidine alone at its pK: side chain +0.5, amino group +1, carboxyl group -1.
  EXPECT_NEAR(netCharge(s, {1, 1}, 6.04), 0.4999, 5e-4);
  // Tyrosine at 5 alone at its pK: side chain -0.5, carboxyl -1.0, and +0.0872 left on its amino
  // group.
  EXPECT_NEAR(netCharge(s, {5, 5}, 10.13), -0.5 + 0.0872 - 1.0, 5e-4);
}

// Prints the items into fresh text lines and returns the last line, where the heading's text ends.
std::string printed(const std::vector<ombrelle::PrintItem>& items) {
  ombrelle::TextLines text(ombrelle::PastColumn::NextLine);
  text.print(items);
  return text.lines().back();
}

TEST(Electrophoresis, HeadingAndCaption) {
  const State s = workedPeptide();
  const Result atSeven = perform(s, Enzyme::Trypsin, 7.0);
  // A whole pH prints as 7, and 2.25 keeps both its decimals.
  EXPECT_EQ(printed(atSeven.heading), "  Electrophoresis at pH 7 after partial proteolysis with trypsin");
  EXPECT_EQ(atSeven.fragmentsCaption, "after trypsin digestion");
  const Result quarter = perform(s, Enzyme::Chymotrypsin, 2.25);
  EXPECT_EQ(printed(quarter.heading), "  Electrophoresis at pH 2.25 after partial proteolysis with chymotrypsin");
  EXPECT_EQ(quarter.fragmentsCaption, "after chymotrypsin digestion");
}

TEST(Electrophoresis, GelThenBandsInOrder) {
  const State s = workedPeptide();
  const Result r = perform(s, Enzyme::Trypsin, 7.0);
  // Seven strokes in order: shadow, white gel, its outline, the origin line at x = 360, then the
  // intact band and the two fragment bands.
  ASSERT_EQ(r.picture.size(), 7u);
  const Stroke& shadow = r.picture[0];
  EXPECT_EQ(shadow.kind, Stroke::Kind::FilledBox);
  EXPECT_EQ(shadow.colour, (Rgb{100, 100, 100}));
  EXPECT_EQ(shadow.x2, 700);
  EXPECT_EQ(r.picture[1].colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(r.picture[2].kind, Stroke::Kind::Box);
  EXPECT_EQ(r.picture[3].kind, Stroke::Kind::Line);
  EXPECT_EQ(r.picture[3].x1, 360);
  const double bands[3][3] = {{r.intactCharge, 90, 140}, {r.fragment1Charge, 150, 200}, {r.fragment2Charge, 150, 200}};
  for (int i = 0; i < 3; ++i) {
    const Stroke& band = r.picture[4 + i];
    EXPECT_EQ(band.kind, Stroke::Kind::FilledBox);
    EXPECT_EQ(band.colour, (Rgb{205, 0, 205}));
    // Each band is 10 pixels wide and centred at 360 + 100 * charge.
    EXPECT_DOUBLE_EQ((band.x1 + band.x2) / 2, 360 + 100 * bands[i][0]);
    EXPECT_DOUBLE_EQ(band.x2 - band.x1, 10);
    EXPECT_EQ(band.y1, bands[i][1]);
    EXPECT_EQ(band.y2, bands[i][2]);
  }
  EXPECT_TRUE(r.cut);
}

// A peptide taken up again may hold no residue of an enzyme at 4 or 5: nothing is cut, so the
// fragment row shows one band, the whole peptide, and fragment 1 reads no residue.
TEST(Electrophoresis, AnEnzymeThatDoesNotCutLeavesTheWholePeptide) {
  const State s = withPeptide({kAsp, kGlu, kSer, kLys, kArg, kGly, kAla, kVal});
  ASSERT_EQ(s.chymosite, 0);
  const Result r = perform(s, Enzyme::Chymotrypsin, 6.5);
  EXPECT_FALSE(r.cut);
  // Six strokes: the same four gel strokes and intact band, then one fragment band for the uncut
  // peptide.
  ASSERT_EQ(r.picture.size(), 6u);
  // Fragment 1 holds no residue, so its charge reads 0, and fragment 2 is the whole peptide.
  EXPECT_EQ(r.fragment1Charge, 0);
  EXPECT_DOUBLE_EQ(r.fragment2Charge, r.intactCharge);
  EXPECT_EQ(r.picture[5].y1, 150);
  EXPECT_DOUBLE_EQ((r.picture[5].x1 + r.picture[5].x2) / 2, bandCentre(r.intactCharge));
}

TEST(Electrophoresis, FortyFourPhChoices) {
  const std::vector<PhChoice>& c = phChoices();
  ASSERT_EQ(c.size(), 44u);
  // The table is four runs of eleven, each from 2 to 12 by 1: whole values, then .25, .5 and .75,
  // ending at 12.75.
  EXPECT_EQ(std::string(c[0].option), "Option3");
  EXPECT_EQ(std::string(c[0].caption), "2.0");
  EXPECT_EQ(c[0].value, 2);
  EXPECT_EQ(std::string(c[10].caption), "12.0");
  EXPECT_EQ(std::string(c[11].option), "Option14");
  EXPECT_EQ(std::string(c[11].caption), "2.25");
  EXPECT_EQ(c[11].x, 1800);
  EXPECT_EQ(std::string(c[26].caption), "6.5");
  EXPECT_EQ(c[26].value, 6.5);
  // 6.5 is index 22 + 4, the fifth of the .5 run; its rows are 360 apart from 480.
  EXPECT_EQ(c[26].y, 480 + 360 * 4);
  EXPECT_EQ(std::string(c[43].option), "Option46");
  EXPECT_EQ(std::string(c[43].caption), "12.75");
  EXPECT_EQ(c[43].value, 12.75);
  EXPECT_EQ(c[43].x, 4440);
  EXPECT_EQ(c[43].y, 4080);
  // Every caption parses to its own value, so the caption shown and the pH used cannot disagree.
  for (const PhChoice& p : c) EXPECT_EQ(std::stod(p.caption), p.value) << p.option;
}

}  // namespace
