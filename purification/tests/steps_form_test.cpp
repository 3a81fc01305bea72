/*
 * Tests the run of each step form: ammonium sulphate fractionation, ion exchange, affinity, gel
 * filtration and the SDS gel. Each test reaches its step through the fixture helpers, which first
 * drive every earlier step, then clicks the step's buttons. It checks the figures the result boxes
 * print, which buttons show, how many random draws the run used, and the pixel colours drawn on
 * the charts. The chart checks use anyPixel over small rectangles, often a one-pixel-wide column
 * through a fraction slot built by slotMiddle from the chart's slot edges.
 */
#include <gtest/gtest.h>

#include "cavolde_fixture.h"
#include "chart.h"

using namespace cavolde;

namespace {

// These are pure colours, because anyPixel compares the rendered image's pixels against them
// exactly.
const QColor kRedPixel(255, 0, 0);
const QColor kBluePixel(0, 0, 255);
const QColor kWhitePixel(255, 255, 255);

// The column of a fraction slot's middle, and a band of the chart above the low bars.
QRect slotMiddle(int n, int top, int bottom) {
  // x is the slot's midpoint, cut to an integer. A QRect built from two corner points includes
  // both, so this is one column wide and runs from top to bottom inclusive.
  const int x = static_cast<int>((chart::slotLeft(n) + chart::slotRight(n)) / 2);
  return QRect(QPoint(x, top), QPoint(x, bottom));
}

using Fractionation = CavoldeRun;

// OK (Command1) appears only once both an initial and a final saturation are chosen.
TEST_F(Fractionation, OkShowsTheSupernatantAndThePrecipitateBetweenTheTwoSaturations) {
  Form2* f2 = openForm2();
  EXPECT_TRUE(f2->Command1->isHidden());
  f2->Option[5]->click();   // initial 40 %
  EXPECT_TRUE(f2->Command1->isHidden());
  f2->Option[14]->click();  // final 60 %
  EXPECT_FALSE(f2->Command1->isHidden());
  f2->Command1->click();
  EXPECT_TRUE(f2->Frame1->isHidden());
  EXPECT_EQ(f2->resbox1->textLines(), (std::vector<std::string>{"Original liver supernatant fraction", "",
                                                                  "         volume =  100  mL",
                                                                  "         activity =  100  µmol /min /mL",
                                                                  "         protein =  186  mg / mL "}));
  // The shown protein is rounded, since the figure works out to about 47.4.
  EXPECT_EQ(f2->resbox2->textLines(),
            (std::vector<std::string>{"Dialysed ammonium sulphate precipitate, 40  to  60 % saturation", "",
                                      "         volume =  112  mL", "         activity =  80  µmol /min /mL",
                                      "         protein =  47  mg / mL "}));  // 37200 / 7 / 112
  EXPECT_FALSE(f2->amso4->isHidden());
  EXPECT_EQ(f2->amso4->text(), "another ammonium sulphate range");
  EXPECT_FALSE(f2->ionx->isHidden());
}

// Choosing an initial saturation at or above the chosen final hides that final and unchecks it. It
// also resets satfinal to 0, so OK disappears until a new final is picked.
TEST_F(Fractionation, AnInitialThatHidesTheChosenFinalClearsItAndHidesOk) {
  Form2* f2 = openForm2();
  f2->Option[11]->click();  // final 30 %
  EXPECT_FALSE(f2->Command1->isHidden());
  f2->Option[5]->click();   // initial 40 %
  EXPECT_TRUE(f2->Option[11]->isHidden());
  EXPECT_FALSE(f2->Option[11]->value());
  EXPECT_TRUE(f2->Command1->isHidden());
  EXPECT_EQ(state.satfinal, 0);
}

// "another ammonium sulphate range" clears the form's choices and result boxes, but the earlier
// initial saturation still counts in state.
TEST_F(Fractionation, AnotherRangeBringsTheChoiceBackWithoutOk) {
  Form2* f2 = openForm2();
  f2->Option[6]->click();   // 50 %
  f2->Option[15]->click();  // 70 %
  f2->Command1->click();
  f2->amso4->click();
  EXPECT_TRUE(f2->amso4->isHidden());
  EXPECT_TRUE(f2->resbox1->isHidden());
  EXPECT_TRUE(f2->resbox2->isHidden());
  EXPECT_TRUE(f2->resbox2->textLines().empty());
  EXPECT_FALSE(f2->Frame1->isHidden());
  EXPECT_FALSE(f2->ionx->isHidden());
  EXPECT_TRUE(f2->Command1->isHidden());
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(f2->Option[n]->value()) << "Option" << n;
  f2->Option[16]->click();  // 80 %, from the 50 % still chosen
  f2->Command1->click();
  EXPECT_EQ(f2->resbox2->textLines().at(0), "Dialysed ammonium sulphate precipitate, 50  to  80 % saturation");
}

using IonExchange = CavoldeRun;

// A pH at or below the pI gives the red void-volume message. Only "another" is offered, since
// there is nothing to pool.
TEST_F(IonExchange, APhAtOrBelowThePiElutesTheEnzymeAndAnotherPhCanBeTried) {
  Form3* f3 = throughFractionation();
  f3->Option[7]->click();  // pH 5.0, below pI 5.3
  EXPECT_FALSE(f3->OK->isHidden());
  f3->OK->click();
  EXPECT_EQ(f3->Picture1->textLines(), std::vector<std::string>{"Enzyme eluted in void volume"});
  EXPECT_EQ(f3->Picture1->foreColor(), kRedPixel);
  EXPECT_TRUE(f3->usethis->isHidden());
  EXPECT_FALSE(f3->another->isHidden());
  EXPECT_TRUE(f3->Frame1->isHidden());
  f3->another->click();
  EXPECT_FALSE(f3->Frame1->isHidden());
  EXPECT_TRUE(f3->Picture1->isHidden());
  EXPECT_TRUE(f3->OK->isHidden());
  // Trying another pH clears all sixteen pH options.
  for (int k = 1; k <= 16; ++k) EXPECT_FALSE(f3->Option[k]->value()) << "Option" << k;
}

TEST_F(IonExchange, UseThisPhDrawsTheChromatogramAndShowsThePooledFractions) {
  Form3* f3 = throughFractionation();
  random->push(0.5);  // five bars; the script repeats its last value
  f3->Option[9]->click();  // pH 6.0: peak in fraction 5
  f3->OK->click();
  EXPECT_EQ(f3->Picture1->textLines(), std::vector<std::string>{"No enzyme eluted in void volume"});
  EXPECT_EQ(f3->Picture1->foreColor(), kBluePixel);
  ASSERT_FALSE(f3->usethis->isHidden());
  f3->usethis->click();
  // Drawing the chromatogram takes five draws on top of the 13 from loading.
  EXPECT_EQ(random->draws(), 13 + 5);
  // The protein line works out to about 1.181 and is shown as 1.18.
  EXPECT_EQ(f3->Picture2->textLines(),
            (std::vector<std::string>{"Fractions  3  to  5 ", "", "         volume =  30  mL",
                                      "         activity = 225 µmol /min /mL",  // 0.75 x 9000 / 30
                                      "         protein =  1.18  mg /mL"}));   // 37200 / 7 / 150 / 30
  EXPECT_EQ(f3->legend->textLines(), std::vector<std::string>{chart::fractionLegend()});
  EXPECT_FALSE(f3->Label2->isHidden());
  EXPECT_FALSE(f3->Label3->isHidden());
  // Rows 60 to 240 above slot 5 catch the peak bar, and slot 6 has nothing that tall.
  EXPECT_TRUE(anyPixel(f3->graph1, slotMiddle(5, 60, 240), kRedPixel));  // the tall bar
  EXPECT_FALSE(anyPixel(f3->graph1, slotMiddle(6, 60, 240), kRedPixel));
  // Rows 334 to 336, near the baseline, catch slot 3's low bar. Slot 8 shows no red anywhere from
  // 300 down, so it has no bar at all.
  EXPECT_TRUE(anyPixel(f3->graph1, slotMiddle(3, 334, 336), kRedPixel));
  EXPECT_FALSE(anyPixel(f3->graph1, slotMiddle(8, 300, 336), kRedPixel));
  EXPECT_TRUE(f3->Frame1->isHidden());
  EXPECT_TRUE(f3->Picture1->isHidden());
  // After the pooled fractions are used, the form offers affinity, another ammonium sulphate
  // range, and End.
  EXPECT_EQ(shownButtons(f3), (std::vector<std::string>{"affinity", "amso4", "end"}));
}

using Affinity = CavoldeRun;

// The affinity peak must land in slot 12, the fraction the result box names. Its neighbours 11 and
// 13 show only low bars near the baseline.
TEST_F(Affinity, TheTallBarStandsInTheFractionTheFiguresName) {
  Form4* f4 = throughIonExchange();
  f4->Command1->click();
  // The activity works out to 607.5 and is shown as 607.
  EXPECT_EQ(f4->Picture2->textLines(),
            (std::vector<std::string>{"Fraction  12 ", "", "         volume =  10  mL",
                                      "         activity = 607 µmol /min /mL",  // 0.9 x 6750 / 10
                                      "         protein =  0.23  mg /mL"}));    // 37200 / 7 / 150 / 15 / 10
  EXPECT_TRUE(anyPixel(f4->graph1, slotMiddle(12, 100, 250), kRedPixel));
  EXPECT_FALSE(anyPixel(f4->graph1, slotMiddle(13, 100, 250), kRedPixel));
  EXPECT_FALSE(anyPixel(f4->graph1, slotMiddle(11, 100, 250), kRedPixel));
  EXPECT_TRUE(anyPixel(f4->graph1, slotMiddle(11, 334, 336), kRedPixel));
  EXPECT_TRUE(anyPixel(f4->graph1, slotMiddle(13, 334, 336), kRedPixel));
  EXPECT_EQ(f4->legend->textLines(), std::vector<std::string>{chart::fractionLegend()});
  // Command1 hides after the run, so the affinity step cannot be run twice on the same form.
  EXPECT_TRUE(f4->Command1->isHidden());
}

using GelFiltration = CavoldeRun;

TEST_F(GelFiltration, TwoTracesWithTheSamplePeakAndTheExplanations) {
  Form5* f5 = throughAffinity();
  // Picture3 is visible from the start but empty until the run fills in the marker text.
  EXPECT_FALSE(f5->Picture3->isHidden());  // shown from the start, empty
  EXPECT_TRUE(f5->Picture3->textLines().empty());
  const long before = random->draws();
  f5->Command2->click();
  // The two gel-filtration traces use exactly 1122 draws.
  EXPECT_EQ(random->draws() - before, 1122);
  // 115 k: index 470, topping out at x = 333.
  EXPECT_TRUE(anyPixel(f5->graph1, QRect(330, 40, 4, 60), kRedPixel));
  // This is the blue marker trace, in the band at x 372 to 375.
  EXPECT_TRUE(anyPixel(f5->graph1, QRect(372, 190, 4, 30), kBluePixel));  // the 100 k marker
  const std::vector<std::string> sample = f5->Picture2->textLines();
  ASSERT_EQ(sample.size(), 4u);
  EXPECT_EQ(sample[3], "    The enzyme appears to have been purified to homogeneity.");
  const std::vector<std::string> markers = f5->Picture3->textLines();
  ASSERT_EQ(markers.size(), 5u);
  EXPECT_EQ(markers[4], "    From this information you should be able to estimate the molecular mass of the enzyme");
  for (QLabel* l : {f5->Label2, f5->Label3, f5->Label4, f5->Label5}) EXPECT_FALSE(l->isHidden());
}

using SdsGel = CavoldeRun;

TEST_F(SdsGel, OneSampleBandForThreeEqualSubunitsBesideTheMarkers) {
  Form6* f6 = throughGelFiltration();
  EXPECT_TRUE(f6->gel->isHidden());
  const long before = random->draws();
  f6->Command2->click();
  // Drawing the gel takes no random draws, so the band depends only on state.
  EXPECT_EQ(random->draws(), before);
  EXPECT_FALSE(f6->gel->isHidden());
  EXPECT_EQ(f6->Picture1->textLines(), (std::vector<std::string>{"  The left channel shows molecular mass markers:",
                                                                  "  15, 25, 50, 75, 100, 125, 150, 175 and 200k"}));
  // 115 / 3 k: d = 236, a band from y = 467 to 472.
  EXPECT_TRUE(anyPixel(f6->gel, QRect(227, 469, 1, 2), kBluePixel));
  // The sample column is free of blue above and below the band, which proves there is a single
  // band.
  EXPECT_FALSE(anyPixel(f6->gel, QRect(227, 100, 1, 360), kBluePixel));
  EXPECT_FALSE(anyPixel(f6->gel, QRect(227, 480, 1, 240), kBluePixel));
  // The 15 k marker lies lowest in the marker lane, at x 85.
  EXPECT_TRUE(anyPixel(f6->gel, QRect(85, 657, 1, 2), kBluePixel));  // the 15 k marker
  EXPECT_EQ(f6->Label3->text(), "Mr standards                       sample");
  EXPECT_FALSE(f6->Label2->isHidden());
}

}  // namespace
