// The start-up form, taking a peptide up again, and moving between the forms.
#include <gtest/gtest.h>

#include <set>

#include <QPointer>

#include "case_name.h"
#include "pept1.h"
#include "pept2.h"
#include "pept3.h"
#include "pept4.h"
#include "pept5.h"
#include "pept6.h"
#include "peptide_forms_fixture.h"

using namespace peptide;
using navigation::FormId;
using peptide::testing::PeptideFormTest;

namespace {

class StartUp : public PeptideFormTest {
 protected:
  pept1* start() {
    auto* form = new pept1(module);
    form->showForm();
    return form;
  }
};

TEST_F(StartUp, OffersANewPeptideOrOneUsedBeforeAndNothingToCheckYet) {
  pept1* form = start();
  EXPECT_EQ(form->windowTitle().toStdString(), "Ombrelle:  Peptide sequence.");
  EXPECT_EQ(text(form->Label4), "Peptide Sequence ");
  EXPECT_TRUE(shown(form->newpep));
  EXPECT_TRUE(shown(form->oldpep));
  EXPECT_TRUE(shown(form->quitbutton));
  // No peptide yet: checking would read residues that do not exist.
  EXPECT_FALSE(shown(form->checkseq));
  for (QWidget* w : std::initializer_list<QWidget*>{form->hplc, form->cleavage, form->amino, form->OK,
                                                    form->Picture2, form->Picture3})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
}

TEST_F(StartUp, ANewPeptideShowsItsCodeNumbersThenTheStudies) {
  pept1* form = start();
  scriptPeptide(kWorked);
  press(form->newpep);
  EXPECT_EQ(module.state.seq, (std::array<int, 11>{0, kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal, 0, 0}));
  EXPECT_EQ(form->Picture2->textLines(),
            (std::vector<std::string>{"In case you want to return to the same peptide later to continue your studies,",
                                      " make a note of this number, which will identify your peptide", "",
                                      "  :  401  :  404  :  409  :  625  :  596  :  436  :  449  :  500  : "}));
  EXPECT_TRUE(shown(form->Picture2));
  EXPECT_TRUE(shown(form->OK));
  EXPECT_EQ(text(form->OK), "Continue");
  EXPECT_TRUE(shown(form->checkseq));
  EXPECT_FALSE(shown(form->newpep));
  EXPECT_FALSE(shown(form->oldpep));
  EXPECT_FALSE(shown(form->hplc));

  press(form->OK);
  EXPECT_FALSE(shown(form->Picture2));
  EXPECT_FALSE(shown(form->OK));
  for (QPushButton* b : {form->hplc, form->cleavage, form->amino, form->checkseq, form->quitbutton})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
  EXPECT_EQ(text(form->hplc), "Amino acid composition by hplc");
  EXPECT_EQ(text(form->cleavage), "Cleavage to smaller peptides");
  EXPECT_EQ(text(form->amino), "Terminal amino acids");
}

TEST_F(StartUp, HplcLeavesTheStartUpFormLoadedBehindWithItsHeading) {
  pept1* form = start();
  scriptPeptide(kWorked);
  press(form->newpep);
  press(form->OK);
  press(form->hplc);
  settle();
  ASSERT_EQ(loaded<pept1>(FormId::Pept1), form);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->Picture3->textLines(), std::vector<std::string>{"Determination of amino acids by hplc"});
  EXPECT_FALSE(shown(form->hplc));
  EXPECT_FALSE(shown(form->cleavage));
  EXPECT_FALSE(shown(form->amino));
  ASSERT_NE(loaded<pept2>(FormId::Pept2), nullptr);
  EXPECT_TRUE(loaded<pept2>(FormId::Pept2)->isVisible());
}

// A screen reader hears every object of the start form by name: the code numbers, the heading.
TEST_F(StartUp, EveryObjectIsNamedOnTheStartForm) {
  pept1* form = start();
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  scriptPeptide(kWorked);
  press(form->newpep);
  EXPECT_TRUE(everyObjectNamed()) << "the code numbers";
  press(form->OK);
  EXPECT_TRUE(everyObjectNamed()) << "the studies offered";
}

// The boxes of the code numbers are heard by the position beside them, empty or filled.
TEST_F(StartUp, EveryObjectIsNamedOnTheEntryOfCodeNumbers) {
  pept1* form = start();
  press(form->oldpep);
  settle();
  auto* entry = loaded<pept6>(FormId::Pept6);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(everyObjectNamed()) << "nothing entered";
  EXPECT_EQ(heardName(entry, "Label1"), "code number for amino acid no1");
  press(entry->Command[1]);
  EXPECT_EQ(heardName(entry, "Frame2"), "Choose the code number for amino acid no1") << "the position it is for";
  press(entry->Command[3]);
  EXPECT_EQ(heardName(entry, "Frame2"), "Choose the code number for amino acid no 3");
  press(entry->Command[1]);
  press(entry->Option[kAsp]);
  EXPECT_TRUE(everyObjectNamed()) << "a code number chosen";
  press(entry->OK);
  EXPECT_TRUE(everyObjectNamed()) << "one entered";
  EXPECT_EQ(heardName(entry, "Label1"), "code number for amino acid no1 " + std::to_string(codeNumber(kAsp)));
}

// The code numbers of a peptide taken up again in a new run give back its residues, sites and counts.
TEST_F(StartUp, APeptideIsTakenUpAgainFromItsCodeNumbers) {
  State made;
  for (int i = 0; i < 8; ++i) made.seq[i + 1] = kWorked[i];
  deriveSitesAndCounts(made);

  pept1* form = start();
  module.state.seq[kChymotrypsinChosen] = 1;  // an enzyme chosen earlier in the run stays chosen
  press(form->oldpep);
  settle();
  auto* entry = loaded<pept6>(FormId::Pept6);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(text(entry->Label9),
            "Enter the code numbers for the amino acid sequence of a peptide you have worked with before");
  EXPECT_EQ(text(entry->Command[1]), "amino acid no1");
  EXPECT_EQ(text(entry->Option[7]), "449");
  EXPECT_FALSE(shown(entry->hplc));

  // Position 3 is entered twice: the later number stands.
  const std::pair<int, int> entries[9] = {{3, kTyr}, {1, kAsp}, {2, kGlu}, {3, kSer}, {4, kLys},
                                          {5, kPhe}, {6, kGly}, {7, kAla}, {8, kVal}};
  std::set<int> entered;
  for (const auto& [position, amino] : entries) {
    press(entry->Command[position]);
    // A position entered before opens on its number, which OK takes again; a new one waits for one.
    EXPECT_EQ(shown(entry->OK), entered.count(position) == 1);
    entered.insert(position);
    press(entry->Option[amino]);
    press(entry->OK);
    EXPECT_EQ(text(entry->Label[position]), std::to_string(codeNumber(amino)));
    EXPECT_EQ(shown(entry->Ret), position == 8);
  }
  press(entry->Ret);
  EXPECT_EQ(module.state.seq, (std::array<int, 11>{0, kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal, 0, 1}));
  EXPECT_EQ(module.state.trypsite, made.trypsite);
  EXPECT_EQ(module.state.chymosite, made.chymosite);
  EXPECT_EQ(module.state.counts, made.counts);
  for (QWidget* w : std::initializer_list<QWidget*>{entry->Frame1, entry->Frame2, entry->Frame3, entry->Label9, entry->Ret})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  for (QPushButton* b : {entry->hplc, entry->cleavage, entry->amino}) EXPECT_TRUE(shown(b));
  EXPECT_FALSE(shown(entry->checkseq));

  press(entry->hplc);
  settle();
  EXPECT_EQ(module.state.hplcflag, 1);
  EXPECT_EQ(loaded<pept6>(FormId::Pept6), nullptr);
  EXPECT_TRUE(loaded<pept2>(FormId::Pept2)->isVisible());
}

// Showing the entry form gives the current peptide up at once.
TEST_F(StartUp, TheEntryFormEmptiesTheResiduesWhenItLoads) {
  givePeptide(kWorked);
  show<pept5>(FormId::Pept5);
  auto* check = loaded<pept5>(FormId::Pept5);
  press(check->oldpep);
  settle();
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(module.state.seq[i], 0);
  EXPECT_EQ(loaded<pept5>(FormId::Pept5), nullptr);
}

// The first "Terminal amino acids" from the hplc form, before any hplc run from the check form,
// leaves the hplc form unloaded: it comes back freshly loaded.
TEST_F(StartUp, AFormOnlyUnloadedComesBackAsItsLoadLeavesIt) {
  givePeptide(kWorked);
  auto* hplcForm = show<pept2>(FormId::Pept2);
  QPointer<pept2> first = hplcForm;
  hplcForm->amino_Click();
  settle();
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(module.state.termflag, 1);
  EXPECT_TRUE(loaded<pept4>(FormId::Pept4)->isVisible());
  auto* terminal = loaded<pept4>(FormId::Pept4);
  terminal->hplc_Click();
  settle();
  auto* again = loaded<pept2>(FormId::Pept2);
  EXPECT_TRUE(shown(again->Command1));
  EXPECT_FALSE(shown(again->checkseq));
}

// After an hplc study started from the check form, leaving the hplc form for the terminal residues
// makes it again, hidden, already offering "Check your sequence" for the next visit.
TEST_F(StartUp, AFormMadeAgainHiddenKeepsCheckseqUntilShown) {
  givePeptide(kWorked);
  auto* check = show<pept5>(FormId::Pept5);
  press(check->hplc);
  settle();
  EXPECT_EQ(module.state.hplcflag, 1);
  // The check form was made again without its study buttons.
  auto* checkAgain = loaded<pept5>(FormId::Pept5);
  ASSERT_NE(checkAgain, nullptr);
  EXPECT_FALSE(checkAgain->isVisible());
  EXPECT_FALSE(shown(checkAgain->hplc));
  EXPECT_FALSE(shown(checkAgain->cleavage));
  EXPECT_FALSE(shown(checkAgain->amino));
  EXPECT_TRUE(shown(checkAgain->newpep));

  auto* hplcForm = loaded<pept2>(FormId::Pept2);
  hplcForm->amino_Click();
  settle();
  auto* remade = loaded<pept2>(FormId::Pept2);
  ASSERT_NE(remade, nullptr);
  EXPECT_NE(remade, hplcForm);
  EXPECT_FALSE(remade->isVisible());
  EXPECT_TRUE(shown(remade->checkseq));

  // Back to the hplc form (here without a plate first): the hidden form is shown as it was made.
  loaded<pept4>(FormId::Pept4)->hplc_Click();
  settle();
  EXPECT_EQ(loaded<pept2>(FormId::Pept2), remade);
  EXPECT_TRUE(remade->isVisible());
  EXPECT_TRUE(shown(remade->checkseq));
  EXPECT_TRUE(shown(remade->Command1));
}

struct EndCase {
  const char* name;
  FormId form;
};
class EndButton : public PeptideFormTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndButton, EndsTheProgramAtOnce) {
  givePeptide(kWorked);
  PeptideForm* form = module.forms.show(GetParam().form);
  EXPECT_EQ(text(form->quitbutton), "END");
  press(form->quitbutton);
  EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(Forms, EndButton,
                         ::testing::Values(EndCase{"pept1", FormId::Pept1}, EndCase{"pept2", FormId::Pept2},
                                           EndCase{"pept3", FormId::Pept3}, EndCase{"pept4", FormId::Pept4},
                                           EndCase{"pept5", FormId::Pept5}, EndCase{"pept6", FormId::Pept6}),
                         ombrelle::testing::rowNames<EndCase>([](const EndCase& r) { return std::string(r.name); }));

}  // namespace
