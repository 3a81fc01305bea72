// The terminal residues form: the choosing steps in turn and the thin-layer plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "pept4.h"
#include "peptide_forms_fixture.h"
#include "thin_layer.h"

using namespace peptide;
using navigation::FormId;
using peptide::testing::PeptideFormTest;

namespace {

const QColor kStrong(255, 0, 255);
const QColor kFaint(255, 200, 255);

class TerminalForm : public PeptideFormTest {
 protected:
  pept4* open() {
    givePeptide(kWorked);
    return show<pept4>(FormId::Pept4);
  }
  // The option of this spot that names the amino acid (0: none).
  static ombrelle::OptionButton* spotOption(pept4* form, int spot, int amino) {
    for (const thin_layer::SpotChoice& c : thin_layer::kSpotChoices)
      if (c.amino == amino) return form->Option[c.options[spot - 1]];
    return nullptr;
  }
  void chooseSample(pept4* form, int option) {
    press(form->select_sample);
    press(form->Option[option]);
    press(form->Command2);
  }
  void chooseEnzyme(pept4* form, int option) {
    press(form->select_enzyme);
    press(form->Option[option]);
  }
  void chooseStandards(pept4* form, const std::array<int, 8>& standards) {
    press(form->select_standards);
    for (int spot = 1; spot <= 8; ++spot) press(spotOption(form, spot, standards[spot - 1]));
    press(form->usethese);
  }
  void chooseSolvent(pept4* form, int option) {
    press(form->select_solvent);
    press(form->Option[option]);
  }
  // One plate of this sample with carboxypeptidase, eight standards and the first solvent.
  void firstPlate(pept4* form, int sample) {
    chooseSample(form, sample);
    chooseEnzyme(form, 142);
    chooseStandards(form, {kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal});
    chooseSolvent(form, 144);
    press(form->perform_expt);
  }
  // The colour drawn somewhere within two pixels of (x, y) of the plate.
  static bool colourNear(const ombrelle::Canvas* box, double x, double y, const QColor& colour) {
    const QImage& image = box->image();
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (image.pixelColor(static_cast<int>(x) + dx, static_cast<int>(y) + dy) == colour) return true;
    return false;
  }
};

TEST_F(TerminalForm, StepsOpenOneAfterAnotherAndThePlateShowsStandardsAndDigest) {
  pept4* form = open();
  EXPECT_EQ(form->amino, nullptr);
  EXPECT_FALSE(shown(form->checkseq));
  press(form->select_sample);
  EXPECT_FALSE(shown(form->select_sample));
  EXPECT_TRUE(shown(form->Frame[1]));
  EXPECT_EQ(text(form->Option[1]), "The intact peptide");
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(shown(form->Option[k])) << k;  // no enzyme chosen yet
  press(form->Option[1]);
  press(form->Command2);
  EXPECT_FALSE(shown(form->Frame[1]));
  chooseEnzyme(form, 143);
  EXPECT_TRUE(shown(form->Frame[11]));  // stays while the standards are offered
  press(form->select_standards);
  EXPECT_FALSE(shown(form->Frame[11]));
  EXPECT_TRUE(shown(form->Frame[2]));
  const std::array<int, 8> standards{kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal};
  for (int spot = 1; spot <= 8; ++spot) {
    EXPECT_TRUE(shown(form->Frame[spot + 2])) << spot;
    if (spot < 8) {
      EXPECT_FALSE(shown(form->Frame[spot + 3])) << spot + 1;
    }
    EXPECT_FALSE(shown(form->usethese));
    press(spotOption(form, spot, standards[spot - 1]));
  }
  EXPECT_TRUE(shown(form->usethese));
  EXPECT_TRUE(shown(form->Label[3]));
  EXPECT_EQ(text(form->Label[3]),
            "You can change any of the amino acid standards before you press the \"use these\" button");
  const std::vector<QWidget*> stops = ombrelle::tabStops(form);
  EXPECT_NE(std::find(stops.begin(), stops.end(), form->Label[3]), stops.end()) << "Tab reaches the instruction";
  press(form->usethese);
  EXPECT_EQ(text(form->Label[3]), "You can use these amino acids or change any of the standards in future experiments");
  EXPECT_EQ(module.state.standards, (std::array<int, 11>{0, kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal, 0, 0}));
  chooseSolvent(form, 144);
  press(form->perform_expt);

  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame[1], form->Frame[2], form->Frame[11], form->Frame[12],
                                                    form->select_sample, form->select_enzyme, form->select_standards,
                                                    form->select_solvent, form->perform_expt})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  for (QPushButton* b : {form->another_expt, form->hplc, form->cleavage, form->checkseq})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
  EXPECT_TRUE(shown(form->Picture1));
  EXPECT_EQ(form->Picture1->textLines(),
            std::vector<std::string>{"    original peptide  :  solvent = butanol : acetic acid : water"});
  EXPECT_EQ(text(form->Label[5]), "Asp");
  EXPECT_EQ(text(form->Label[12]), "Val");
  EXPECT_EQ(text(form->Label[13]), "5 min");
  EXPECT_EQ(text(form->Label[14]), "10 min");
  EXPECT_EQ(text(form->Label[15]), "with aminopeptidase");

  // Butanol : acetic acid : water: Asp 23, Glu 17. Asp is the amino-terminal residue, Glu the next.
  const double asp = thin_layer::spotY(23), glu = thin_layer::spotY(17);
  EXPECT_TRUE(colourNear(form->Picture1, 60 + 6, asp, kStrong));   // standard 1
  EXPECT_TRUE(colourNear(form->Picture1, 125 + 6, glu, kStrong));  // standard 2
  EXPECT_TRUE(colourNear(form->Picture1, 580 + 6, asp, kStrong));  // 5 min: Asp strong
  EXPECT_TRUE(colourNear(form->Picture1, 580 + 6, glu + 4, kFaint));  // ... Glu faint
  EXPECT_FALSE(colourNear(form->Picture1, 580 + 6, glu + 4, kStrong));
  EXPECT_TRUE(colourNear(form->Picture1, 645 + 6, glu + 4, kStrong));  // 10 min: both strong
  EXPECT_TRUE(colourNear(form->Picture1, 645 + 6, asp, kStrong));
}

// A screen reader hears every frame by its own caption, the eight spot frames as "spot 1" to
// "spot 8" rather than the frame that holds them, and the plate by what it is.
TEST_F(TerminalForm, EveryObjectIsNamedAtEveryStepAndEachSpotByItsOwnCaption) {
  pept4* form = open();
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  press(form->select_sample);
  EXPECT_TRUE(everyObjectNamed()) << "choosing the sample";
  press(form->Option[1]);
  press(form->Command2);
  chooseEnzyme(form, 143);
  EXPECT_TRUE(everyObjectNamed()) << "the enzyme chosen";
  const std::array<int, 8> standards{kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal};
  press(form->select_standards);
  for (int spot = 1; spot <= 8; ++spot) {
    EXPECT_EQ(heardName(form, QString("Frame%1").arg(spot + 2)), "spot " + std::to_string(spot));
    press(spotOption(form, spot, standards[spot - 1]));
  }
  EXPECT_TRUE(everyObjectNamed()) << "the standards chosen";
  press(form->usethese);
  chooseSolvent(form, 144);
  EXPECT_TRUE(everyObjectNamed()) << "the solvent chosen";
  press(form->perform_expt);
  EXPECT_TRUE(everyObjectNamed()) << "the plate";
}

// Carboxypeptidase on trypsin fragment 1 frees Lys, at the cut, then Ser.
TEST_F(TerminalForm, CarboxypeptidaseOnTrypsinFragmentOne) {
  module.state.seq[kTrypsinChosen] = 1;
  pept4* form = open();
  press(form->select_sample);
  EXPECT_TRUE(shown(form->Option[2]));
  EXPECT_TRUE(shown(form->Option[3]));
  EXPECT_FALSE(shown(form->Option[4]));
  press(form->Option[2]);
  press(form->Command2);
  chooseEnzyme(form, 142);
  chooseStandards(form, {kLys, kSer, 0, 0, 0, 0, 0, 0});
  chooseSolvent(form, 145);  // phenol : ethanol : ammonium hydroxide: Lys 57, Ser 22
  press(form->perform_expt);
  EXPECT_EQ(text(form->Label[15]), "with carboxypeptidase");
  EXPECT_EQ(text(form->Label[7]), "");  // "none": no spot, an empty label
  EXPECT_TRUE(colourNear(form->Picture1, 580 + 6, thin_layer::spotY(57), kStrong));
  EXPECT_TRUE(colourNear(form->Picture1, 580 + 6, thin_layer::spotY(22), kFaint));
  EXPECT_FALSE(colourNear(form->Picture1, 190 + 6, thin_layer::spotY(22), kStrong));  // lane 3 empty
}

// After "Another experiment" the choosing buttons come back together; a sample frame opened again
// and left open is taken away by the next plate.
TEST_F(TerminalForm, AnotherExperimentRepeatsWithANewSolventAndNoFrameStaysOverThePlate) {
  pept4* form = open();
  firstPlate(form, 1);
  press(form->another_expt);
  for (QPushButton* b : {form->select_sample, form->select_enzyme, form->select_standards, form->select_solvent})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{form->perform_expt, form->another_expt, form->Picture1, form->hplc,
                                                    form->cleavage, form->checkseq})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(form->Picture1->textLines().empty());

  press(form->select_sample);
  EXPECT_TRUE(form->Option[1]->isChecked());  // the choices keep their state
  chooseSolvent(form, 148);
  press(form->perform_expt);
  EXPECT_FALSE(shown(form->Frame[1]));
  EXPECT_FALSE(shown(form->Frame[12]));
  EXPECT_EQ(form->Picture1->textLines(), std::vector<std::string>{"    original peptide  :  solvent = methanol : pyridine"});
  EXPECT_EQ(text(form->Label[15]), "with carboxypeptidase");
  EXPECT_TRUE(colourNear(form->Picture1, 645 + 6, thin_layer::spotY(65), kStrong));  // Val, the carboxy end
}

// After "Another experiment" the four choosing buttons are offered together, and their frames
// would lie over one another (the solvents over the trypsin fragments, the standards over all).
// In every order of opening, the frame that opens is the only one showing; a frame it closes
// offers its button again and comes back as it was left.
TEST_F(TerminalForm, AfterAnotherExperimentNoChoosingFrameCoversAnother) {
  module.state.seq[kTrypsinChosen] = 1;
  module.state.seq[kChymotrypsinChosen] = 1;
  pept4* form = open();
  firstPlate(form, 3);

  const std::pair<int, QPushButton*> choosers[4] = {
      {1, form->select_sample}, {11, form->select_enzyme}, {2, form->select_standards}, {12, form->select_solvent}};
  const auto showsOnly = [&](int open) {
    std::vector<QWidget*> showing;
    for (const auto& [frame, button] : choosers) {
      if (shown(form->Frame[frame])) showing.push_back(form->Frame[frame]);
      EXPECT_EQ(shown(form->Frame[frame]), frame == open) << "Frame" << frame;
      EXPECT_EQ(shown(button), frame != open) << button->objectName().toStdString();
    }
    for (size_t i = 0; i < showing.size(); ++i)
      for (size_t j = i + 1; j < showing.size(); ++j)
        EXPECT_FALSE(showing[i]->geometry().intersects(showing[j]->geometry()))
            << showing[i]->objectName().toStdString() << " covers " << showing[j]->objectName().toStdString();
  };
  // Without the rule the frames would overlap: the test would catch a second one left open.
  EXPECT_TRUE(form->Frame[12]->geometry().intersects(form->Frame[1]->geometry()));
  EXPECT_TRUE(form->Frame[2]->geometry().intersects(form->Frame[11]->geometry()));

  std::array<int, 4> order{0, 1, 2, 3};
  do {
    SCOPED_TRACE(::testing::Message() << "order " << order[0] << order[1] << order[2] << order[3]);
    press(form->another_expt);
    for (int k : order) {
      press(choosers[k].second);
      showsOnly(choosers[k].first);
    }
    // The first frame opened comes back as it was left.
    press(choosers[order[0]].second);
    showsOnly(choosers[order[0]].first);
    if (choosers[order[0]].first == 1) {
      EXPECT_TRUE(form->Option[3]->isChecked());
      EXPECT_TRUE(shown(form->Command2));
    }
    if (choosers[order[0]].first == 2) {
      for (int spot = 1; spot <= 8; ++spot) EXPECT_TRUE(shown(form->Frame[spot + 2])) << spot;
      EXPECT_TRUE(shown(form->usethese));
    }
    if (!shown(form->Frame[12])) press(form->select_solvent);
    press(form->Option[145]);
    press(form->perform_expt);
    EXPECT_EQ(form->Picture1->textLines(),
              std::vector<std::string>{"    trypsin fragment 2  :  solvent = phenol : ethanol : ammonium hydroxide"});
    EXPECT_EQ(text(form->Label[15]), "with carboxypeptidase");
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
