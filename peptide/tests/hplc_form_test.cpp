// The hplc form: choosing a sample and the two traces drawn step by step on the program's clock.
#include <gtest/gtest.h>

#include "hplc.h"
#include "offered_samples.h"
#include "pept2.h"
#include "peptide_forms_fixture.h"

using namespace peptide;
using navigation::FormId;
using peptide::testing::kOfferCases;
using peptide::testing::OfferCase;
using peptide::testing::offerCaseName;
using peptide::testing::PeptideFormTest;

namespace {

// Waits in a whole run: 15 for the standards, 376 for the sample, 15 ms each.
constexpr double kRunMs = (15 + 376) * 15;

class HplcForm : public PeptideFormTest {
 protected:
  pept2* open() {
    givePeptide(kWorked);
    return show<pept2>(FormId::Pept2);
  }
  void runSample(pept2* form, int option) {
    press(form->Command1);
    press(form->Option[option]);
    press(form->performhplc);
  }
  // Something of the trace colour drawn onto the screen near (x, y) of the box.
  static bool traceNear(const ombrelle::Canvas* box, int x, int y, const QColor& colour) {
    const QImage& screen = box->screenImage();
    for (int dx = -3; dx <= 3; ++dx)
      for (int dy = -3; dy <= 3; ++dy)
        if (screen.valid(x + dx, y + dy) && screen.pixelColor(x + dx, y + dy) == colour) return true;
    return false;
  }
};

TEST_F(HplcForm, OffersOnlyTheIntactPeptideBeforeAnyCleavage) {
  pept2* form = open();
  EXPECT_EQ(form->windowTitle().toStdString(), "Kestrany: Peptide sequence.");
  EXPECT_EQ(text(form->title), "hplc of amino acids");
  EXPECT_EQ(form->hplc, nullptr);  // a form never offers its own study
  EXPECT_FALSE(shown(form->another_sample));
  press(form->Command1);
  EXPECT_FALSE(shown(form->Command1));
  EXPECT_TRUE(shown(form->Frame1));
  EXPECT_TRUE(shown(form->Option[1]));
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(shown(form->Option[k])) << k;
  EXPECT_EQ(text(form->Option[1]), "the intact peptide");
}

class HplcOffers : public HplcForm, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(HplcOffers, FragmentsOfAnEnzymeChosenThatCutsThisPeptide) {
  const OfferCase& c = GetParam();
  givePeptide(c.residues);
  module.state.seq[kTrypsinChosen] = c.trypsinChosen;
  module.state.seq[kChymotrypsinChosen] = c.chymotrypsinChosen;
  auto* form = show<pept2>(FormId::Pept2);
  press(form->Command1);
  EXPECT_EQ(shown(form->Option[2]), c.trypsinOffered);
  EXPECT_EQ(shown(form->Option[3]), c.trypsinOffered);
  EXPECT_EQ(shown(form->Option[4]), c.chymotrypsinOffered);
  EXPECT_EQ(shown(form->Option[5]), c.chymotrypsinOffered);
}

// The model's own table: the options shown are the samples the model offers, row for row.
INSTANTIATE_TEST_SUITE_P(Samples, HplcOffers, ::testing::ValuesIn(kOfferCases), offerCaseName);

// A screen reader hears both chromatograms by what they show, during the run and after it.
TEST_F(HplcForm, EveryObjectIsNamedAtEveryStep) {
  pept2* form = open();
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  press(form->Command1);
  EXPECT_TRUE(everyObjectNamed()) << "choosing a sample";
  random->push(0.5);
  press(form->Option[1]);
  press(form->performhplc);
  EXPECT_TRUE(everyObjectNamed()) << "during the run";
  clock->advance(kRunMs);
  EXPECT_TRUE(everyObjectNamed()) << "the chromatograms";
}

TEST_F(HplcForm, TracesGrowOnTheClockAndOnlyTheTitlesAndGridsAreKept) {
  pept2* form = open();
  module.state.seq[kTrypsinChosen] = 1;
  random->push(0.5);
  const long before = random->draws();
  runSample(form, 2);  // trypsin fragment 1: Asp Glu Ser Lys
  EXPECT_EQ(random->draws() - before, 390 + 390);
  EXPECT_EQ(module.state.delay, 0.015);
  EXPECT_EQ(module.state.hplcsample, "trypsin fragment 1");
  EXPECT_FALSE(shown(form->performhplc));
  EXPECT_FALSE(shown(form->Frame1));
  EXPECT_TRUE(shown(form->graph1));
  EXPECT_TRUE(shown(form->graph2));

  const std::vector<std::string> standards = form->graph1->textLines();
  ASSERT_EQ(standards.size(), 16u);
  EXPECT_EQ(standards.front(), "  chromatogram of standard amino acids");
  EXPECT_EQ(standards[1], " Asp");
  EXPECT_EQ(standards.back(), " Lys");
  EXPECT_EQ(form->graph2->textLines(), std::vector<std::string>{"  trypsin fragment 1"});

  const QColor red(255, 0, 0), blue(0, 0, 255);
  // Nothing is drawn inside the handler: the first step comes from the clock.
  EXPECT_FALSE(traceNear(form->graph1, 59, 60, red));
  clock->advance(14);  // the noise up to Asp's peak and its rising edge need no wait
  EXPECT_TRUE(traceNear(form->graph1, 255, 110, red));
  EXPECT_FALSE(traceNear(form->graph1, 150, 112, red));  // Asp's falling edge waits 15 ms
  clock->advance(225 - 14);
  EXPECT_TRUE(traceNear(form->graph1, 255, 600, red));  // the last standard, Lys at 55 min
  EXPECT_FALSE(traceNear(form->graph2, 60, 60, blue));
  // The sample's Lys peak (one residue: x = 161) is the last; the run ends with the noise after it.
  clock->advance(kRunMs - 225 - 1);
  EXPECT_TRUE(traceNear(form->graph2, 161, 600, blue));
  EXPECT_FALSE(shown(form->another_sample));
  EXPECT_TRUE(form->run->running());
  clock->advance(1);
  EXPECT_FALSE(form->run->running());
  EXPECT_TRUE(traceNear(form->graph2, 60, 648, blue));
  // An amino acid the sample lacks still has its short path at its retention time.
  EXPECT_FALSE(traceNear(form->graph2, 160, 390, blue));  // Val at 34 min: no peak
  for (QPushButton* b : {form->another_sample, form->amino, form->cleavage, form->checkseq})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
  // The kept drawing holds the grid but no trace.
  EXPECT_EQ(form->graph1->image().pixelColor(60 + 150, 600), QColor(200, 200, 200));
  EXPECT_EQ(form->graph1->image().pixelColor(255, 110), QColor(255, 255, 255));
}

TEST_F(HplcForm, AnotherSampleClearsBothBoxesAndOffersTheSamplesAgain) {
  pept2* form = open();
  runSample(form, 1);
  clock->advance(kRunMs);
  press(form->another_sample);
  for (QWidget* w : std::initializer_list<QWidget*>{form->cleavage, form->amino, form->checkseq, form->graph1,
                                                    form->graph2, form->another_sample})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(shown(form->Frame1));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(form->Option[k]->isChecked());
  EXPECT_TRUE(form->graph1->textLines().empty());
  EXPECT_TRUE(form->graph2->screenImage().pixelColor(161, 600).alpha() == 0);
  press(form->Option[1]);
  press(form->performhplc);
  clock->advance(kRunMs);
  EXPECT_TRUE(shown(form->another_sample));
}

// During a run only END and the close box can leave; either stops the run cleanly.
TEST_F(HplcForm, TheCloseBoxStopsARunAndEndsTheProgram) {
  pept2* form = open();
  form->checkseq->show();  // as a form made again for the next visit
  press(form->Command1);
  press(form->Option[1]);
  press(form->performhplc);
  EXPECT_FALSE(shown(form->checkseq));
  clock->advance(1000);
  EXPECT_TRUE(form->run->running());
  form->close();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(form->run->running());
  clock->advance(kRunMs);
  EXPECT_FALSE(shown(form->another_sample));
}

}  // namespace
