// The cleavage form: an enzyme, a pH, and the bands on the gel.
#include <gtest/gtest.h>

#include <cmath>

#include "electrophoresis.h"
#include "pept3.h"
#include "peptide_forms_fixture.h"

using namespace peptide;
using navigation::FormId;
using peptide::testing::PeptideFormTest;

namespace {

// The colour the model draws bands in; bandsAt matches it exactly, so any other shade would find
// no band.
const QColor kBand(205, 0, 205);

class CleavageForm : public PeptideFormTest {
 protected:
  // Any eight residues can be given; the default is the worked peptide.
  pept3* open(const std::array<int, 8>& residues = kWorked) {
    givePeptide(residues);
    return show<pept3>(FormId::Pept3);
  }
  // Finds a pH option by its caption; a caption not found fails the test without stopping it and
  // returns nullptr.
  static ombrelle::OptionButton* phOption(pept3* form, const char* caption) {
    for (ombrelle::OptionButton* o : form->phOptions)
      if (o->text() == caption) return o;
    ADD_FAILURE() << "no pH option " << caption;
    return nullptr;
  }
  // The band colour across the row at y, as x positions of its runs' middles.
  static std::vector<int> bandsAt(const ombrelle::Canvas* box, int y) {
    std::vector<int> middles;
    const QImage& image = box->image();
    int start = -1;
    // The loop runs one step past the last column so that a band touching the right edge is still
    // closed and counted.
    for (int x = 0; x <= image.width(); ++x) {
      // The x < width test keeps pixelColor from reading past the row on that extra step.
      const bool band = x < image.width() && image.pixelColor(x, y) == kBand;
      if (band && start < 0) start = x;
      if (!band && start >= 0) {
        // Middle of the run from start to x-1, by integer division: a run over 255..265 ends at x
        // = 266 and gives (255 + 266 - 1) / 2 = 260.
        middles.push_back((start + x - 1) / 2);
        start = -1;
      }
    }
    return middles;
  }
};

TEST_F(CleavageForm, StartsWithTheEnzymeFrameOnly) {
  pept3* form = open();
  EXPECT_EQ(text(form->Label1), "Partial proteolysis with trypsin or chymotrypsin");
  EXPECT_EQ(form->Frame1->title().toStdString(), "Select the enzyme to cleave the peptide");
  EXPECT_TRUE(shown(form->Frame1));
  EXPECT_FALSE(form->Option1->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame2, form->performelectr, form->another_pH,
                                                    form->another_enz, form->graph1, form->hplc, form->amino,
                                                    form->checkseq})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_EQ(form->cleavage, nullptr);
  // The 44 pH options run Option3 to Option46, in the order phChoices gives.
  ASSERT_EQ(form->phOptions.size(), 44u);
  EXPECT_EQ(form->phOptions[0]->objectName().toStdString(), "Option3");
  EXPECT_EQ(form->phOptions[43]->objectName().toStdString(), "Option46");
}

// pH 7 after trypsin: the intact peptide at x = 260 (charge -1.000), fragment 1 likewise, fragment
// 2 just left of the origin (-0.007).
// A screen reader hears every object of the cleavage form by name, the electrophoresis too.
TEST_F(CleavageForm, EveryObjectIsNamedAtEveryStep) {
  pept3* form = open();
  EXPECT_TRUE(everyObjectNamed()) << "choosing the enzyme";
  // Option1 is trypsin: it sets seq[kTrypsinChosen] and brings up the pH frame.
  press(form->Option1);
  EXPECT_TRUE(everyObjectNamed()) << "choosing the pH";
  press(phOption(form, "7.0"));
  press(form->performelectr);
  EXPECT_TRUE(everyObjectNamed()) << "the electrophoresis";
}

TEST_F(CleavageForm, ElectrophoresisAtPhSevenAfterTrypsin) {
  pept3* form = open();
  press(form->Option1);
  EXPECT_EQ(module.state.seq[kTrypsinChosen], 1);
  EXPECT_EQ(module.state.seq[kChymotrypsinChosen], 0);
  EXPECT_TRUE(shown(form->Frame2));
  // Perform stays hidden until a pH is chosen as well as an enzyme.
  EXPECT_FALSE(shown(form->performelectr));
  press(phOption(form, "7.0"));
  press(form->performelectr);
  EXPECT_EQ(text(form->Label5), "after trypsin digestion");
  EXPECT_EQ(text(form->Label4), "original peptide");
  // The heading starts with an empty line, and a whole pH is printed without decimals.
  EXPECT_EQ(form->graph1->textLines(),
            (std::vector<std::string>{"", "  Electrophoresis at pH 7 after partial proteolysis with trypsin"}));
  EXPECT_TRUE(shown(form->graph1));
  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame1, form->Frame2, form->performelectr})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  for (QPushButton* b : {form->another_enz, form->another_pH, form->hplc, form->amino, form->checkseq})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();

  // Row 115 crosses the intact band (y 90..140) and row 175 the fragment bands (y 150..200), the
  // rows that perform draws.
  const std::vector<int> intact = bandsAt(form->graph1, 115);
  ASSERT_EQ(intact.size(), 1u);
  EXPECT_NEAR(intact[0], 260, 1);
  const std::vector<int> fragments = bandsAt(form->graph1, 175);
  ASSERT_EQ(fragments.size(), 2u);
  // Fragment 1 carries -1.000 at pH 7, like the intact peptide, so it sits at 360 - 100 = 260.
  // Fragment 2 at -0.007 lands at 360 - 0.7, found as 359.
  EXPECT_NEAR(fragments[0], 260, 1);
  EXPECT_NEAR(fragments[1], 359, 1);
  // The gel: white, with its origin line between the rows.
  EXPECT_EQ(form->graph1->image().pixelColor(500, 145), QColor(255, 255, 255));
  // x = 360 is where bandCentre puts charge 0, so the grey origin line shows there between the
  // rows.
  EXPECT_EQ(form->graph1->image().pixelColor(360, 145), QColor(200, 200, 200));
}

TEST_F(CleavageForm, PhSixAndAHalfAfterChymotrypsin) {
  pept3* form = open();
  press(form->Option2);
  press(phOption(form, "6.5"));
  press(form->performelectr);
  EXPECT_EQ(form->graph1->textLines().back(),
            "  Electrophoresis at pH 6.5 after partial proteolysis with chymotrypsin");
  EXPECT_EQ(text(form->Label5), "after chymotrypsin digestion");
  const State& s = module.state;
  // The expected positions come from the model's own charge and band functions, so this checks the
  // drawing; bandsAt reads left to right, so the smaller charge comes first.
  const double z1 = electrophoresis::netCharge(s, stretchOf(s, kChymotrypsinFragment1), 6.5);
  const double z2 = electrophoresis::netCharge(s, stretchOf(s, kChymotrypsinFragment2), 6.5);
  const std::vector<int> fragments = bandsAt(form->graph1, 175);
  ASSERT_EQ(fragments.size(), 2u);
  EXPECT_NEAR(fragments[0], electrophoresis::bandCentre(std::min(z1, z2)), 1);
  EXPECT_NEAR(fragments[1], electrophoresis::bandCentre(std::max(z1, z2)), 1);
}

// Taken up from code numbers without a chymotrypsin residue at 4 or 5: nothing is cut, and the
// fragment row shows the whole peptide where the intact one lies.
TEST_F(CleavageForm, AnEnzymeThatDoesNotCutShowsOneFragmentBand) {
  pept3* form = open({kAsp, kGlu, kSer, kLys, kArg, kGly, kAla, kVal});
  press(form->Option2);
  press(phOption(form, "2.0"));
  press(form->performelectr);
  const std::vector<int> intact = bandsAt(form->graph1, 115);
  const std::vector<int> fragments = bandsAt(form->graph1, 175);
  ASSERT_EQ(intact.size(), 1u);
  ASSERT_EQ(fragments.size(), 1u);
  // The single fragment band is the whole uncut peptide, so it lies exactly over the intact band.
  EXPECT_EQ(fragments[0], intact[0]);
}

TEST_F(CleavageForm, AnotherPhKeepsTheEnzymeAndClearsThePicture) {
  pept3* form = open();
  press(form->Option1);
  press(phOption(form, "7.0"));
  press(form->performelectr);
  // another_pH keeps the enzyme but clears the heading lines, hides the picture and the later
  // study buttons, and unchecks every pH option.
  press(form->another_pH);
  for (QWidget* w : std::initializer_list<QWidget*>{form->hplc, form->amino, form->checkseq, form->graph1})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(form->graph1->textLines().empty());
  EXPECT_TRUE(shown(form->Frame2));
  for (ombrelle::OptionButton* o : form->phOptions) EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
  press(phOption(form, "12.75"));
  press(form->performelectr);
  EXPECT_EQ(form->graph1->textLines(),
            (std::vector<std::string>{"", "  Electrophoresis at pH 12.75 after partial proteolysis with trypsin"}));
  // At pH 12.75 the intact charge of -2.99 gives 360 - 299 = 61.
  EXPECT_NEAR(bandsAt(form->graph1, 115).at(0), 61, 1);  // charge -2.99
}

// "another enzyme" takes the pH away as well: nothing to perform until both are chosen again.
TEST_F(CleavageForm, AnotherEnzymeHidesPerformElectrophoresis) {
  pept3* form = open();
  press(form->Option1);
  press(phOption(form, "7.0"));
  press(form->performelectr);
  press(form->another_pH);
  // A pH is chosen again so that perform is shown before another_enz is pressed.
  press(phOption(form, "3.0"));
  ASSERT_TRUE(shown(form->performelectr));
  press(form->another_enz);
  EXPECT_FALSE(shown(form->performelectr));
  EXPECT_FALSE(shown(form->Frame2));
  EXPECT_TRUE(shown(form->Frame1));
  EXPECT_FALSE(form->Option1->isChecked());
  EXPECT_FALSE(shown(form->graph1));
  for (QWidget* w : std::initializer_list<QWidget*>{form->hplc, form->amino, form->checkseq})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(shown(form->another_enz));
  EXPECT_TRUE(shown(form->another_pH));
}

TEST_F(CleavageForm, ChoosingAnEnzymeClearsThePh) {
  pept3* form = open();
  press(form->Option1);
  press(phOption(form, "9.25"));
  ASSERT_TRUE(shown(form->performelectr));
  // Choosing chymotrypsin after trypsin sets its own flag, unchecks every pH option and hides
  // perform again.
  press(form->Option2);
  EXPECT_EQ(module.state.seq[kChymotrypsinChosen], 1);
  for (ombrelle::OptionButton* o : form->phOptions) EXPECT_FALSE(o->isChecked());
  EXPECT_FALSE(shown(form->performelectr));
}

}  // namespace
