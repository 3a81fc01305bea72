/*
 * Checks ion exchange. bindingTest decides from pH and pI whether the enzyme binds, and optionPh
 * maps the form's options to pH values. chromatography places five red bars around a peak
 * fraction, draws a blue gradient, and fills ionxact and ionxprot with the pooled figures.
 */
#include "ion_exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "random.h"
#include "test_support.h"

using namespace cavolde;
using namespace cavolde::ion_exchange;

namespace {

struct PeakCase {
  const char* name;
  double pI, pH;
  int peak;
};

class IonExchangePeaks : public ::testing::TestWithParam<PeakCase> {};

TEST_P(IonExchangePeaks, FiveBarsAroundThePeakAndThreeFractionsPooled) {
  const PeakCase& c = GetParam();
  State s;
  s.pI = c.pI;
  s.chosenpH = c.pH;
  s.ionxvol = 30;
  s.ionxfactor = 150;
  // Every case has pH above pI, so the enzyme binds before any peak is read.
  EXPECT_TRUE(bindingTest(c.pH, c.pI).binds);
  ombrelle::ScriptedRandom random;
  const Chromatogram run = chromatography(s, random);
  EXPECT_EQ(run.peak, c.peak);
  ASSERT_EQ(run.bars.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(run.bars[k].kind, Stroke::Kind::FilledBox);
    // Bars fill slots peak − 2 to peak + 2. The lowest peak here, 3, starts them at slot 1.
    EXPECT_EQ(run.bars[k].x1, chart::slotLeft(c.peak - 2 + k)) << "bar " << k;
    EXPECT_EQ(run.bars[k].x2, chart::slotRight(c.peak - 2 + k)) << "bar " << k;
  }
  // The three fractions from peak − 2 up to the peak are the ones pooled.
  EXPECT_EQ(shownLines(run.figures)[0],
            "Fractions  " + std::to_string(c.peak - 2) + "  to  " + std::to_string(c.peak) + " ");
}

INSTANTIATE_TEST_SUITE_P(Table, IonExchangePeaks,
                         ::testing::Values(PeakCase{"pI5_3_pH5_5", 5.3, 5.5, 3}, PeakCase{"pI5_3_pH6_0", 5.3, 6.0, 5},
                                           PeakCase{"pI4_1_pH9_5", 4.1, 9.5, 19},
                                           PeakCase{"pI7_9_pH8_0", 7.9, 8.0, 3}),
                         byName<PeakCase>);

struct BindingCase {
  const char* name;
  double pI, pH;
  bool binds;
};

class IonExchangeBinding : public ::testing::TestWithParam<BindingCase> {};

TEST_P(IonExchangeBinding, OnlyAbovePiTheEnzymeBinds) {
  const BindingCase& c = GetParam();
  const Binding b = bindingTest(c.pH, c.pI);
  EXPECT_EQ(b.binds, c.binds);
  // Binding needs pH strictly above pI. At equal values the enzyme elutes in the void volume, and
  // the message is red.
  EXPECT_EQ(b.message, c.binds ? "No enzyme eluted in void volume" : "Enzyme eluted in void volume");
  EXPECT_EQ(b.colour, c.binds ? kBlue : kRed);
}

INSTANTIATE_TEST_SUITE_P(Table, IonExchangeBinding,
                         ::testing::Values(BindingCase{"below", 5.3, 5.0, false}, BindingCase{"atPi", 5.5, 5.5, false},
                                           BindingCase{"above", 5.3, 5.5, true}),
                         byName<BindingCase>);

TEST(IonExchange, OptionsRunFromPh2To9AndAHalf) {
  // Option n maps to pH 1.5 + 0.5n, so option 9 is 6.0.
  EXPECT_EQ(optionPh(1), 2.0);
  EXPECT_EQ(optionPh(8), 5.5);
  EXPECT_EQ(optionPh(9), 6.0);
  EXPECT_EQ(optionPh(16), 9.5);
}

TEST(IonExchange, OneDrawPerBarInSlotOrderThenTheGradient) {
  State s;
  s.pI = 5.3;
  s.chosenpH = 6.0;  // peak 5
  s.ionxvol = 30;
  s.ionxfactor = 150;
  // Five draws, one for each bar from the left; the gradient takes none.
  ombrelle::ScriptedRandom random{0.2, 0.4, 0.6, 0.8, 1.0 / 8};
  const Chromatogram run = chromatography(s, random);
  EXPECT_EQ(random.draws(), 5);
  // The middle bar, drawn from 0.6, reaches y 53. The outer two stay just above the base line.
  const double tops[5] = {331, 255.4, 53, 254, 330.625};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(run.bars[k].y2, tops[k]) << "bar " << k;
    EXPECT_EQ(run.bars[k].y1, chart::kBaseLine) << "bar " << k;
    EXPECT_EQ(run.bars[k].colour, kRed);
  }
  ASSERT_EQ(run.gradient.size(), 2u);
  // The first gradient stroke starts at (90, 320). The second runs from (190, 320) up to (640,
  // 50).
  EXPECT_EQ(run.gradient[0].x1, 90);
  EXPECT_EQ(run.gradient[0].y1, 320);
  EXPECT_EQ(run.gradient[1].x1, 190);
  EXPECT_EQ(run.gradient[1].y1, 320);
  EXPECT_EQ(run.gradient[1].x2, 640);
  EXPECT_EQ(run.gradient[1].y2, 50);
  EXPECT_EQ(run.gradient[1].colour, kBlue);
}

struct FiguresCase {
  const char* name;
  double amso4act, amso4prot;
  std::string activity, protein;
};

class IonExchangeFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(IonExchangeFigures, ActivityFlooredProteinTruncatedToTwoDecimals) {
  const FiguresCase& c = GetParam();
  State s;
  s.pI = 5.3;
  s.chosenpH = 5.5;
  s.ionxvol = 30;
  s.ionxyield = 75;
  s.ionxfactor = 150;
  s.amso4act = c.amso4act;
  s.amso4prot = c.amso4prot;
  ombrelle::ScriptedRandom random;
  const std::vector<std::string> lines = shownLines(chromatography(s, random).figures);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "         volume =  30  mL");
  EXPECT_EQ(lines[3], "         activity = " + c.activity + " µmol /min /mL");
  EXPECT_EQ(lines[4], "         protein =  " + c.protein + "  mg /mL");
  // 8500 × 0.75 = 6375 units over 30 mL is 212.5, shown as 212. 5000 / 150 = 33.3 mg over 30 mL is
  // 1.111, shown as 1.11.
  EXPECT_DOUBLE_EQ(s.ionxact, 0.75 * c.amso4act);
  EXPECT_DOUBLE_EQ(s.ionxprot, c.amso4prot / 150);
}

// When no activity is carried over, the activity line shows 0, and protein is figured the same way
// as with activity.
INSTANTIATE_TEST_SUITE_P(Table, IonExchangeFigures,
                         ::testing::Values(FiguresCase{"worked212and1_11", 8500, 5000, "212", "1.11"},
                                           FiguresCase{"missedEnzymeShowsNoActivity", 0, 5000, "0", "1.11"}),
                         byName<FiguresCase>);

}  // namespace
