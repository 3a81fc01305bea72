/*
 * Drives the mutation exercise's three forms through their widgets in a Qt test application,
 * checking what each step shows, hides, names for a screen reader and takes from the scripted
 * random source. The MutateForms fixture queues every draw in SetUp: first the exon's codons from
 * kExon, then a codon and a base position for each strain from kPicks, then twenty zeros for
 * colony places, so every test sees the same exon and the same mutants. Tests reach later screens
 * through helpers called in order: start builds Form1, screen answers both quizzes correctly and
 * presses mutate to get the plates, and sequenceColony picks a colony and opens its strain form.
 * Parameterised suites repeat the naming check for both editions and the ending check for each
 * form and each way of closing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <random>

#include "amino_acids.h"
#include "case_name.h"
#include "exon_fixture.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "plates.h"
#include "program_fixture.h"

using namespace mutation;
using mutation::testing::drawFor;
using mutation::testing::scriptCodons;
using ombrelle::Program;
using ombrelle::testing::ProgramFixture;

namespace {

// Ala Lys Asp Trp His Gly Ser Thr: charge +1.
const std::array<const char*, kCodons> kExon = {"GCU", "AAA", "GAU", "UGG", "CAU", "GGG", "UCA", "ACU"};

// The ten strains' codon and position: 1 Asp->Ala (0), 2 His->Asp (0), 3 silent Ala (1),
// 4 Trp->Leu (0.5), 5 to 10 Thr at position 1, which comes back as Thr (1).
const int kPicks[kStrains][2] = {{3, 2}, {5, 1}, {1, 3}, {4, 2}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}};

// Returns the canvas's printed lines, so tests compare whole lines including their spacing, as in
// "charge =  1 ".
std::vector<std::string> texts(const ombrelle::Canvas* box) { return box->textLines(); }

// Fixture for every test here. The draws queued in SetUp are used up in the order the helpers
// press buttons, so a test that skips or reorders steps sees different mutants.
class MutateForms : public ProgramFixture {
 protected:
  // Whether Tab stops at the control on its form, as the student moves through it.
  static bool isTabStop(QWidget* form, QWidget* control) {
    // Tab stops are collected on each call, so the answer reflects which controls are visible at
    // that moment of the exercise.
    const std::vector<QWidget*> stops = ombrelle::tabStops(form);
    return std::find(stops.begin(), stops.end(), control) != stops.end();
  }

  void SetUp() override {
    ProgramFixture::SetUp();
    // The current folder is saved so TearDown can restore it; the forms find pictures by bare file
    // name, which makes the temporary folder the only place they look.
    oldFolder = QDir::currentPath();
    // The working folder holds every amino acid's picture but Trp's, and none lies beside this
    // test program.
    QDir::setCurrent(QString::fromStdString(temp));
    // Writes one 20 by 10 dark green bitmap for each amino acid, named by its three-letter name.
    // Skipping Trp leaves codon 4 (UGG) with no file, which the sequencing test expects to see
    // reported as "Trp.bmp is missing".
    for (const AminoAcid& a : kAminoAcids) {
      if (a.name == "Trp") continue;
      QImage image(20, 10, QImage::Format_RGB32);
      image.fill(Qt::darkGreen);
      // Only the first three characters of the name form the file name; the ASSERT stops SetUp if
      // a file cannot be written.
      ASSERT_TRUE(image.save(QString::fromUtf8(a.name.data(), 3) + ".bmp", "BMP"));
    }
    // The exon's draws must come first because sequencing uses them up (24 draws); the strains'
    // picks and colony places stay queued until mutate is pressed.
    scriptCodons(*random, kExon);
    // Each kPicks row is a 1-based codon number and a base position out of 3. For example strain
    // 2's {5, 1} changes the first base of codon 5, CAU, giving GAU (His to Asp), and strain 3's
    // {1, 3} turns GCU into the silent GCG.
    for (const auto& pick : kPicks) {
      random->push(drawFor(pick[0], kCodons));
      random->push(drawFor(pick[1], 3));
    }
    // Together with the two draws per strain above, these twenty zeros are the 40 draws that
    // screening takes, bringing the total to 64.
    for (int i = 0; i < 2 * kStrains; ++i) random->push(0.0);  // colonies at their base places
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    // Restores the folder saved in SetUp, so the next test does not start inside this test's
    // temporary folder.
    QDir::setCurrent(oldFolder);
  }

  // Every test starts here; the edition decides whether pictures are loaded, and the Pelloric test
  // expects none.
  void start(const Edition& edition) {
    form1 = new Form1(state, edition);  // the fixture deletes the windows
    form1->showForm();
  }
  static void choose(ExonQuiz* quiz, const std::string& aminoAcid) {
    // Option numbers are the amino acid's list index plus one. Clicking marks the choice at once:
    // "try again" or "correct" shows with no OK needed.
    quiz->Option[aminoAcidIndex(aminoAcid) + 1]->click();
  }
  static void chooseCharge(ExonQuiz* quiz, double value) {
    // Scans the charge options for an exact value; the values passed here (1, 1.5, -1, -3 and the
    // state's charge) compare exactly as doubles. FAIL() returns only from this helper, so the
    // calling test records the failure and carries on.
    for (int n = kChargeOptionFirst; n <= kChargeOptionLast; ++n) {
      if (chargeOption(n).value == value) {
        quiz->Option[n]->click();
        return;
      }
    }
    FAIL() << "no option for " << value;
  }
  void nameEveryCodon() {
    // Answers codons 1 to 8 in order, reading each right answer from state.exon; it must follow
    // selectagene, which fills the exon and opens the quiz at codon 1.
    for (int c = 1; c <= kCodons; ++c) {
      choose(form1->quiz, state.exon[c].aminoAcid);
      form1->quiz->OK->click();
    }
  }
  // Through Form1 to the plates.
  Form2* screen() {
    form1->selectagene->click();
    nameEveryCodon();
    // state.charge holds the wild type's charge here, +1 for kExon, so the charge quiz is passed
    // on the first try.
    chooseCharge(form1->quiz, state.charge);
    form1->quiz->chargeOK->click();
    // mutate uses the remaining 40 queued draws and builds the plates, which plates() then
    // returns.
    form1->mutate->click();
    return form1->plates();
  }
  form3* sequenceColony(Form2* plates, int k) {
    // Emits the colony's clicked signal directly instead of simulating a mouse click, then presses
    // sequence. k counts from 1, matching the colony arrays.
    plates->colony[k]->clicked();
    plates->sequence->click();
    return plates->strainForm();
  }

  // Shared with the forms; tests read exon, charge, colonyno and mutants from it to learn what the
  // forms decided.
  State state;
  Form1* form1 = nullptr;
  QString oldFolder;
};

TEST_F(MutateForms, StartsWithOnlyTheSequenceButtonAndEnd) {
  start(mutateEdition());
  for (QWidget* w : std::initializer_list<QWidget*>{form1->title1, form1->logo, form1->Shape1, form1->selectagene,
                                                    form1->end})
    EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
  // Codon labels and pictures are indexed from 1 to kCodons, so index 0 is never checked.
  std::vector<QWidget*> hidden = {form1->Label9, form1->quiz->Frame1, form1->quiz->Frame2, form1->Picture9,
                                  form1->Picture10, form1->mutate};
  for (int c = 1; c <= kCodons; ++c) {
    hidden.push_back(form1->Label[c]);
    hidden.push_back(form1->Picture[c]);
  }
  for (QWidget* w : hidden) EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_EQ(form1->windowTitle(), "Ombrelle: Mutations in an exon.");
  EXPECT_EQ(form1->title1->text(), "Mutations in an exon");
  EXPECT_EQ(random->draws(), 0) << "nothing is drawn before the exon is sequenced";
}

TEST_F(MutateForms, SequencingShowsTheCodonsAndOpensTheQuizAtCodonOne) {
  start(mutateEdition());
  form1->selectagene->click();
  // The 24 draws are the exon's; the strains' picks stay queued until mutate.
  EXPECT_EQ(random->draws(), 24);
  for (int c = 1; c <= kCodons; ++c) {
    // kExon is 0-based while the labels start at 1, hence c - 1.
    EXPECT_EQ(form1->Label[c]->text().toStdString(), kExon[c - 1]);
    EXPECT_TRUE(shown(form1->Label[c]));
    EXPECT_TRUE(isTabStop(form1, form1->Label[c])) << "codon " << c;
    EXPECT_FALSE(shown(form1->Picture[c])) << "pictures wait for the quiz";
  }
  // Pictures are loaded during sequencing while still hidden; their accessible names give the full
  // amino acid name (Alanine, Aspartate) rather than the three-letter code.
  EXPECT_TRUE(form1->Picture[1]->hasPicture());
  EXPECT_EQ(form1->Picture[1]->accessibleName().toStdString(), "Alanine");
  EXPECT_EQ(form1->Picture[3]->accessibleName().toStdString(), "Aspartate");
  EXPECT_FALSE(form1->Picture[4]->hasPicture()) << "Trp.bmp is in no folder";
  EXPECT_EQ(form1->Picture[4]->missingText(), "Trp.bmp is missing") << "the box names the file it lacks";
  EXPECT_EQ(form1->Picture[4]->accessibleDescription(), "Trp.bmp is missing");
  EXPECT_TRUE(shown(form1->Label9));
  EXPECT_TRUE(isTabStop(form1, form1->Label9));
  EXPECT_FALSE(shown(form1->selectagene));
  EXPECT_TRUE(shown(form1->quiz->Frame1));
  EXPECT_EQ(form1->quiz->Frame1->title(), "which is amino acid no 1");
  EXPECT_EQ(form1->quiz->Frame1->accessibleName(), "which is amino acid no 1, codon " + form1->Label[1]->text())
      << "a screen reader hears the codon the question asks about";
  // Picture9 holds the trace: the sequence and the charge worked out during sequencing. It stays
  // hidden, and the random walk test asserts it is never shown.
  EXPECT_EQ(texts(form1->Picture9), (std::vector<std::string>{"Ala : Lys : Asp : Trp : His : Gly : Ser : Thr : ",
                                                              "charge =  1 "}));
  EXPECT_FALSE(shown(form1->Picture9));
}

TEST_F(MutateForms, TheAminoAcidQuizMarksEachChoiceAndRevealsTheCodon) {
  start(mutateEdition());
  form1->selectagene->click();
  ExonQuiz* quiz = form1->quiz;
  choose(quiz, "Gly");
  EXPECT_TRUE(shown(quiz->tryagain));
  EXPECT_FALSE(shown(quiz->OK));
  choose(quiz, "Ala");
  EXPECT_TRUE(shown(quiz->correct));
  EXPECT_TRUE(shown(quiz->OK));
  EXPECT_FALSE(shown(quiz->tryagain));
  // Choosing Arg after Ala shows that OK follows the current choice, not the best choice made so
  // far.
  choose(quiz, "Arg");
  EXPECT_FALSE(shown(quiz->OK)) << "a wrong choice after the right one takes OK away";
  choose(quiz, "Ala");
  quiz->OK->click();
  EXPECT_EQ(form1->Label[1]->text(), "GCU=Ala");
  EXPECT_TRUE(shown(form1->Picture[1]));
  // OK moves codonno on to 2, which retitles the frame and clears the options.
  EXPECT_EQ(state.codonno, 2);
  EXPECT_EQ(quiz->Frame1->title(), "which is amino acid no 2");
  EXPECT_TRUE(shown(quiz->Frame1));
  EXPECT_FALSE(shown(quiz->correct));
  EXPECT_FALSE(quiz->Option[1]->isChecked()) << "the options start unselected for the next codon";

  for (int c = 2; c <= kCodons; ++c) {
    choose(quiz, state.exon[c].aminoAcid);
    quiz->OK->click();
  }
  EXPECT_FALSE(shown(quiz->Frame1)) << "after codon 8 the amino acid quiz does not open again";
  EXPECT_TRUE(shown(quiz->Frame2));
  EXPECT_EQ(form1->Label[8]->text(), "ACU=Thr");
  // Codon 4's picture box is shown even though its file is missing, carrying the missing-file
  // text.
  EXPECT_TRUE(shown(form1->Picture[4])) << "shown, naming the file it lacks";
}

TEST_F(MutateForms, TheChargeQuizWaitsForAChoiceAndConfirmsTheRightCharge) {
  start(mutateEdition());
  form1->selectagene->click();
  nameEveryCodon();
  ExonQuiz* quiz = form1->quiz;
  EXPECT_FALSE(shown(quiz->chargeOK)) << "no guess to judge yet";
  // The charge options end at Option[51], with +8 and -8 as the last two.
  EXPECT_EQ(quiz->Option[50]->text(), "+8");
  EXPECT_EQ(quiz->Option[51]->text(), "-8");

  // 1.5 is a wrong guess for +1: the wrong verdict Label19 appears and chargeOK hides until a new
  // choice is made.
  chooseCharge(quiz, 1.5);
  EXPECT_TRUE(shown(quiz->chargeOK));
  quiz->chargeOK->click();
  EXPECT_TRUE(shown(quiz->Label19));
  EXPECT_FALSE(shown(quiz->chargeOK));
  EXPECT_FALSE(shown(form1->mutate));

  // A new choice clears the wrong verdict before OK is pressed again.
  chooseCharge(quiz, 1);
  EXPECT_FALSE(shown(quiz->Label19));
  quiz->chargeOK->click();
  EXPECT_FALSE(shown(quiz->Frame2));
  EXPECT_TRUE(shown(form1->Picture10));
  EXPECT_EQ(texts(form1->Picture10),
            (std::vector<std::string>{"", " Correct: the charge on the wild-type peptide =  1 "}));
  EXPECT_TRUE(shown(form1->mutate));
  EXPECT_EQ(form1->mutate->text(), "screen mutations");
}

TEST_F(MutateForms, ScreeningShowsThePlateAndBlottingGrowsEachStrainByItsActivity) {
  start(mutateEdition());
  Form2* plates = screen();
  ASSERT_NE(plates, nullptr);
  // 64 is the 24 draws from sequencing plus the 40 queued in SetUp for the ten strains and their
  // colony places.
  EXPECT_EQ(random->draws(), 64);
  EXPECT_TRUE(shown(plates));
  // One trace line per strain; the first, "Asp : Ala :  0 ", is strain 1's change with its value 0
  // from kPicks.
  EXPECT_EQ(texts(form1->Picture9).size(), 10u);
  EXPECT_EQ(texts(form1->Picture9)[0], "Asp : Ala :  0 ");
  for (int k = 1; k <= kStrains; ++k) {
    EXPECT_TRUE(shown(plates->colony[k]));
    EXPECT_EQ(plates->colony[k]->pos(), QPoint(kColonyBases[k].left, kColonyBases[k].top));
    // Each full replica sits 392 pixels to the right of its colony, at the same top.
    EXPECT_EQ(plates->fullReplica[k]->pos(), QPoint(kColonyBases[k].left + 392, kColonyBases[k].top));
    EXPECT_FALSE(shown(plates->circled[k]));
  }
  EXPECT_FALSE(shown(plates->Shape3));
  EXPECT_TRUE(shown(plates->blot));
  EXPECT_FALSE(shown(plates->sequence));

  plates->blot->click();
  EXPECT_FALSE(shown(plates->blot));
  EXPECT_TRUE(shown(plates->Shape3));
  EXPECT_TRUE(shown(plates->Label3));
  // The table follows the values given for kPicks: 0 gives an empty ring (strains 1 and 2), 0.5 a
  // small colony (strain 4, Trp to Leu), and 1 a full one (the silent strain 3 and the Thr
  // strains).
  const char* grown[kStrains + 1] = {"", "ring", "ring", "full", "small", "full", "full", "full", "full", "full", "full"};
  for (int k = 1; k <= kStrains; ++k) {
    const std::string g = grown[k];
    EXPECT_EQ(shown(plates->emptyRing[k]), g == "ring") << "strain " << k;
    EXPECT_EQ(shown(plates->smallReplica[k]), g == "small") << "strain " << k;
    EXPECT_EQ(shown(plates->fullReplica[k]), g == "full") << "strain " << k;
  }
  EXPECT_EQ(plates->emptyRing[1]->accessibleName(), "colony 1 on minimal medium: no growth: empty ring");
  EXPECT_EQ(plates->emptyRing[1]->accessibleDescription(), "no growth: empty ring");
  EXPECT_EQ(plates->colony[1]->accessibleName(), "colony 1");
  EXPECT_EQ(texts(plates->Picture22), (std::vector<std::string>{"Click on a colony from the plate with ",
                                                                 "supplemented medium to analyse the gene"}));
}

TEST_F(MutateForms, ASecondScreenClickRemakesNothing) {
  start(mutateEdition());
  Form2* plates = screen();
  const std::string strain2 = state.mutants[2].codonText;
  form3* strain = sequenceColony(plates, 2);
  // The draw count is taken after the strain form opens, so any draw made by the second mutate
  // click would show up as a difference.
  const long draws = random->draws();
  form1->mutate->click();
  EXPECT_EQ(random->draws(), draws);
  EXPECT_EQ(state.mutants[2].codonText, strain2);
  EXPECT_EQ(form1->plates(), plates);
  // The form pointer must be the very same object, proving that neither the plates nor the strain
  // form was rebuilt.
  EXPECT_EQ(plates->strainForm(), strain) << "the open strain stays open";
  EXPECT_TRUE(shown(strain));
  EXPECT_FALSE(shown(plates)) << "the plates stay behind the open strain";
}

TEST_F(MutateForms, AColonyIsCircledSelectedAndSequenced) {
  start(mutateEdition());
  Form2* plates = screen();
  plates->colony[2]->clicked();
  // Clicking a second colony does not uncircle the first; colonyno takes the last click.
  plates->colony[5]->clicked();  // a second colony before sequencing: both circled, the second chosen
  EXPECT_TRUE(shown(plates->circled[2]));
  EXPECT_FALSE(shown(plates->colony[2]));
  EXPECT_TRUE(shown(plates->circled[5]));
  // A circled colony stays a tab stop, and its heard name marks it as chosen.
  EXPECT_TRUE(isTabStop(plates, plates->circled[2])) << "a circled colony is still read";
  EXPECT_EQ(heardName(plates, "Picture2a"), "colony 2, chosen");
  EXPECT_EQ(state.colonyno, 5);
  EXPECT_EQ(texts(plates->Picture23), (std::vector<std::string>{"You have selected colony no  5 "}));
  EXPECT_TRUE(shown(plates->sequence));

  plates->sequence->click();
  form3* strain = plates->strainForm();
  ASSERT_NE(strain, nullptr);
  EXPECT_TRUE(shown(strain));
  // Label[10] is the header naming the strain that was sequenced.
  EXPECT_EQ(strain->Label[10]->text(), "   The change in mutant strain 5 is shown below");
  EXPECT_FALSE(shown(plates));
  EXPECT_FALSE(shown(plates->Picture23));
  EXPECT_TRUE(shown(plates->Picture22)) << "shown, blank before blotting";
  // Picture22's instruction is written only by blotting, which this test skips, so it is shown but
  // empty.
  EXPECT_TRUE(texts(plates->Picture22).empty());
  EXPECT_FALSE(shown(plates->sequence));
}

TEST_F(MutateForms, TheChosenStrainShowsItsChangeAndItsQuizzes) {
  start(mutateEdition());
  Form2* plates = screen();
  form3* strain = sequenceColony(plates, 2);  // His -> Asp at codon 5
  ASSERT_NE(strain, nullptr);
  EXPECT_EQ(strain->Label[10]->text(), "   The change in mutant strain 2 is shown below");
  EXPECT_TRUE(isTabStop(strain, strain->Label[10]));
  EXPECT_EQ(heardName(strain, "Label10"), "The change in mutant strain 2 is shown below");
  // Label[5] keeps the wild-type codon with its amino acid; Label[15], which is 10 plus codon 5,
  // holds the mutant codon without a name until the quiz is answered.
  EXPECT_EQ(strain->Label[5]->text(), "CAU=His");
  EXPECT_EQ(strain->Label[15]->text(), "GAU");
  for (QLabel* read : {strain->Label9, strain->Label[5], strain->Label[15]})
    EXPECT_TRUE(isTabStop(strain, read)) << read->objectName().toStdString();
  EXPECT_EQ(heardName(strain, "Label15"), "changed codon GAU");
  EXPECT_TRUE(shown(strain->Label[15]));
  // Only the changed codon's lower label shows; codon 4 is unchanged, so Label[14] stays hidden.
  EXPECT_FALSE(shown(strain->Label[14]));
  EXPECT_FALSE(shown(strain->Picture[5])) << "a gap under the changed codon";
  EXPECT_TRUE(shown(strain->Picture[4]));
  EXPECT_TRUE(strain->Picture[5]->hasPicture()) << "the mutant's picture waits in the gap";
  EXPECT_EQ(strain->Picture[5]->accessibleName().toStdString(), "Aspartate");
  EXPECT_EQ(strain->Picture[4]->accessibleName().toStdString(), "Tryptophan");
  // Sequencing the strain recomputes the charge: His to Asp lowers the wild type's +1 by 2, to -1.
  EXPECT_EQ(state.charge, -1);
  EXPECT_TRUE(shown(strain->identify));
  EXPECT_FALSE(shown(strain->mutate));

  strain->identify->click();
  EXPECT_EQ(strain->quiz->Frame1->title(), "Enter new amino acid no 5");
  EXPECT_FALSE(shown(strain->identify));
  // His, the wild type's amino acid, is wrong here because the quiz asks about the mutant's codon
  // GAU.
  choose(strain->quiz, "His");
  EXPECT_TRUE(shown(strain->quiz->tryagain));
  choose(strain->quiz, "Asp");
  strain->quiz->OK->click();
  EXPECT_EQ(strain->Label[15]->text(), "GAU=Asp");
  EXPECT_TRUE(shown(strain->Picture[5]));
  // The border marks the changed codon's picture once it is named; unchanged pictures stay
  // unbordered.
  EXPECT_TRUE(strain->Picture[5]->border());
  EXPECT_FALSE(strain->Picture[4]->border());
  EXPECT_TRUE(shown(strain->quiz->Frame2));
  // The strain's charge quiz starts with no guess, so the Form1 guess is not carried over.
  EXPECT_FALSE(shown(strain->quiz->chargeOK)) << "the last quiz's guess is not judged again";

  chooseCharge(strain->quiz, -1);
  strain->quiz->chargeOK->click();
  EXPECT_EQ(texts(strain->Picture10),
            (std::vector<std::string>{"", " Correct: the charge on peptide from mutant strain  2  = -1 "}));
  EXPECT_TRUE(shown(strain->mutate));

  strain->mutate->click();
  // The strain form is removed by deferred deletion, which happens only once posted DeferredDelete
  // events are sent; after that strainForm() returns null.
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(plates->strainForm(), nullptr) << "form3 is unloaded";
  EXPECT_TRUE(shown(plates));

  // Another strain starts from the form's design: nothing bordered, both frames closed.
  form3* silent = sequenceColony(plates, 3);
  ASSERT_NE(silent, nullptr);
  // Strain 3's change to the third base of codon 1 turns GCU into GCG, which still codes Ala.
  EXPECT_EQ(silent->Label[11]->text(), "GCG");
  EXPECT_EQ(state.charge, 1) << "a silent change keeps the wild type's charge";
  EXPECT_TRUE(shown(silent->identify));
  EXPECT_FALSE(shown(silent->mutate));
  EXPECT_FALSE(shown(silent->quiz->Frame1));
  EXPECT_FALSE(shown(silent->quiz->Frame2));
  for (int k = 1; k <= kCodons; ++k) EXPECT_FALSE(silent->Picture[k]->border());
  silent->identify->click();
  choose(silent->quiz, "Ala");
  // For a silent change the wild type's own amino acid is the right answer, so OK appears.
  EXPECT_TRUE(shown(silent->quiz->OK)) << "the wild type's own name is right for a silent change";
}

// Pelloric: the same draws give the same exercise, and no picture anywhere.
TEST_F(MutateForms, PelloricRunsTheSameExerciseWithoutPictures) {
  start(pelloricEdition());
  Form2* plates = screen();
  for (int c = 1; c <= kCodons; ++c) {
    EXPECT_FALSE(form1->Picture[c]->hasPicture()) << "codon " << c;
    // An empty missing text shows that this edition never looked for a file.
    EXPECT_EQ(form1->Picture[c]->missingText(), "") << "Pelloric looks for no file, and misses none";
    EXPECT_TRUE(shown(form1->Picture[c])) << "the named codon's box is shown, empty";
  }
  EXPECT_EQ(texts(form1->Picture9)[0], "Asp : Ala :  0 ");
  EXPECT_EQ(state.picfile, "");
  form3* strain = sequenceColony(plates, 2);
  EXPECT_EQ(strain->Label[15]->text(), "GAU");
  for (int k = 1; k <= kCodons; ++k) EXPECT_FALSE(strain->Picture[k]->hasPicture());
  strain->identify->click();
  choose(strain->quiz, "Asp");
  strain->quiz->OK->click();
  EXPECT_EQ(strain->Label[15]->text(), "GAU=Asp");
  // With no picture to show, the changed codon's box stays hidden and is never bordered.
  EXPECT_FALSE(shown(strain->Picture[5])) << "the changed codon's box stays hidden";
  EXPECT_FALSE(strain->Picture[5]->border());
  EXPECT_TRUE(shown(strain->quiz->Frame2));
  EXPECT_EQ(state.charge, -1);
}

// A screen reader hears every object of every form by a name a student would use, at every step
// of the exercise: the codons' pictures by their amino acids, the plates, the colonies, the
// verdicts, never a design's code name or the outline of the window.
class HeardForms : public MutateForms, public ::testing::WithParamInterface<bool> {};

TEST_P(HeardForms, EveryObjectIsNamedThroughTheExercise) {
  // The parameter picks the edition: true runs Pelloric, false runs mutate.
  start(GetParam() ? pelloricEdition() : mutateEdition());
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  form1->selectagene->click();
  // A wrong choice is checked too, since the try-again text must be named as well.
  choose(form1->quiz, "Gly");
  EXPECT_TRUE(everyObjectNamed()) << "a wrong amino acid";
  nameEveryCodon();
  EXPECT_TRUE(everyObjectNamed()) << "the charge quiz";
  EXPECT_EQ(form1->Picture[1]->accessibleName().toStdString(), "Alanine");
  chooseCharge(form1->quiz, state.charge);
  form1->quiz->chargeOK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the verdict";
  form1->mutate->click();
  Form2* plates = form1->plates();
  EXPECT_TRUE(everyObjectNamed()) << "the plate";
  plates->blot->click();
  EXPECT_TRUE(everyObjectNamed()) << "the replica plate";
  plates->colony[2]->clicked();
  EXPECT_TRUE(everyObjectNamed()) << "a colony chosen";
  plates->sequence->click();
  form3* strain = plates->strainForm();
  ASSERT_NE(strain, nullptr);
  EXPECT_TRUE(everyObjectNamed()) << "the strain";
  strain->identify->click();
  choose(strain->quiz, "Asp");
  strain->quiz->OK->click();
  // Naming is checked again after each action that shows or hides controls, through to the
  // strain's verdict.
  EXPECT_TRUE(everyObjectNamed()) << "the strain's charge quiz";
  EXPECT_EQ(strain->Picture[5]->accessibleName().toStdString(), "Aspartate");
  chooseCharge(strain->quiz, state.charge);
  strain->quiz->chargeOK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the strain's verdict";
}

INSTANTIATE_TEST_SUITE_P(Editions, HeardForms, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Gives the two instances readable names instead of 0 and 1.
                           return info.param ? "Pelloric" : "mutate";
                         });

// A keyboard user hears what each step showed, and Return pressed again acts on nothing: the
// verdicts keep the focus, and the plates open on what they show.
TEST_F(MutateForms, TheFocusFollowsTheSteps) {
  start(mutateEdition());
  form1->selectagene->click();
  ExonQuiz* quiz = form1->quiz;
  for (int c = 1; c <= kCodons; ++c) {
    choose(quiz, state.exon[c].aminoAcid);
    quiz->OK->click();
  }
  // A wrong guess first means the right one is judged after a wrong verdict has been shown.
  chooseCharge(quiz, -3);
  quiz->chargeOK->click();
  chooseCharge(quiz, 1);
  // Key events reach the focused widget only in the active window, so the window is activated
  // before focus is set.
  QApplication::setActiveWindow(form1);
  quiz->chargeOK->setFocus();
  QTest::keyClick(quiz->chargeOK, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_TRUE(shown(form1->mutate));
  EXPECT_EQ(QApplication::focusWidget(), form1->Picture10) << "the verdict";
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "Return must reach a control or the form";
  // Return goes to whatever holds the focus; if the focus were on mutate, this would screen.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(state.screened) << "a second Return screens nothing";

  // The plates open on what they show, not on the blot's button, which a second Return would press.
  QApplication::setActiveWindow(form1);
  form1->mutate->setFocus();
  QTest::keyClick(form1->mutate, Qt::Key_Return);
  QApplication::processEvents();
  Form2* plates = form1->plates();
  QApplication::setActiveWindow(plates);
  // The plates window itself holds the focus, so a Return here would not press the blot button.
  EXPECT_EQ(QApplication::focusWidget(), plates) << "the plates hold the focus; the blot is the student's to tab to";
  plates->blot->setFocus();
  QTest::keyClick(plates->blot, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(plates->focusWidget(), plates->Picture22) << "the blot's instruction, read first";
  // Space on the instruction chooses nothing, so colonyno stays 0.
  QTest::keyClick(plates->focusWidget(), Qt::Key_Space);
  EXPECT_EQ(state.colonyno, 0);
  plates->colony[1]->setFocus();
  QTest::keyClick(plates->colony[1], Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(state.colonyno, 1) << "Space chooses a colony";
  EXPECT_EQ(plates->focusWidget(), plates->Picture23) << "You have selected colony no 1";
  plates->sequence->setFocus();
  QTest::keyClick(plates->sequence, Qt::Key_Return);
  QApplication::processEvents();

  // The strain's verdict stays on show: Return pressed again after it does not close the form.
  form3* strain = plates->strainForm();
  strain->identify->click();
  // state.mutaa is the mutant's amino acid, the right answer for the strain's quiz.
  choose(strain->quiz, state.mutaa);
  strain->quiz->OK->click();
  chooseCharge(strain->quiz, state.charge);
  QApplication::setActiveWindow(strain);
  strain->quiz->chargeOK->setFocus();
  QTest::keyClick(strain->quiz->chargeOK, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_TRUE(shown(strain->mutate));
  EXPECT_EQ(QApplication::focusWidget(), strain->Picture10) << "the verdict";
  EXPECT_NE(QApplication::focusWidget(), strain->mutate);
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "Return must reach a control or the form";
  // If Return reached the strain's mutate button, the strain form would close.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(shown(strain)) << "the strain's form is still open";
}

// How each strain grew without the supplement is the clue to which one to sequence: Tab reaches
// every colony of the minimal plate, heard with its number and growth, and no key on one chooses
// it (the supplemented plate's colonies are the choices).
TEST_F(MutateForms, TabReadsTheMinimalPlateAndNoKeyChoosesFromIt) {
  start(mutateEdition());
  Form2* plates = screen();
  plates->blot->click();
  for (int k = 1; k <= kStrains; ++k) {
    // Exactly one of the three replica kinds should show per strain after blotting; the last shown
    // one is kept for the checks.
    ombrelle::PictureBox* grown = nullptr;
    for (ombrelle::PictureBox* replica : {plates->fullReplica[k], plates->smallReplica[k], plates->emptyRing[k]})
      if (shown(replica)) grown = replica;
    ASSERT_NE(grown, nullptr) << "strain " << k;
    EXPECT_TRUE(isTabStop(plates, grown)) << "strain " << k;
  }
  // The heard names come from colony 4's small replica and colony 3's full one, matching the grown
  // table in the screening test.
  EXPECT_EQ(heardName(plates, "Picture14a"), "colony 4 on minimal medium: small colony");
  EXPECT_EQ(heardName(plates, "Picture13"), "colony 3 on minimal medium: full colony");

  plates->smallReplica[4]->setFocus(Qt::TabFocusReason);
  // Return, Space and Enter all leave the minimal plate's colony unchosen, and sequencing stays
  // hidden.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) QTest::keyClick(plates->smallReplica[4], key);
  EXPECT_EQ(state.colonyno, 0);
  EXPECT_FALSE(shown(plates->sequence));
  EXPECT_FALSE(shown(plates->circled[4]));
}

// A student who knows the answers half the time clicks anything on any open form, in any order,
// many times over: the display stays whole (one replica per strain once blotted, each colony
// plain or circled, the plates hidden behind an open strain, the trace never shown).
TEST_F(MutateForms, AStudentClickingAnywhereKeepsTheDisplayWhole) {
  // A fixed seed makes the walk the same on every run, so a failing episode and action can be
  // replayed.
  std::mt19937 dice(20261212);
  int strainsShown = 0;
  for (int episode = 0; episode < 30; ++episode) {
    // Deleting every top-level window clears the last episode's forms before start makes a new
    // Form1.
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    state = State();
    // 64 draws are enough for a full exercise, as the screening test's count shows.
    for (int i = 0; i < 64; ++i) random->push(std::uniform_real_distribution<double>(0, 1)(dice));
    start(episode % 2 ? pelloricEdition() : mutateEdition());
    for (int action = 0; action < 300; ++action) {
      std::vector<QAbstractButton*> buttons;
      std::vector<ombrelle::PictureBox*> boxes;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
          if (b->isVisible() && b->isEnabled() && b->objectName() != "end") buttons.push_back(b);
        for (ombrelle::PictureBox* b : window->findChildren<ombrelle::PictureBox*>())
          if (b->isVisible() && b->clickable()) boxes.push_back(b);
      }
      // Half the time the right answer of an open quiz.
      ExonQuiz* quiz = nullptr;
      // The last quiz found on Form1 is used, unless a strain form is open, in which case its quiz
      // takes over.
      for (ExonQuiz* q : form1->findChildren<ExonQuiz*>()) quiz = q;
      if (Form2* plates = form1->plates(); plates && plates->strainForm() && plates->strainForm()->isVisible())
        quiz = plates->strainForm()->quiz;
      // The dice are rolled only when a quiz exists, and the quiz frame's window must also be
      // visible so a quiz behind a hidden form is not answered.
      if (quiz && dice() % 2 && quiz->Frame1->isVisible() && quiz->Frame1->window()->isVisible()) {
        if (quiz->OK->isVisible()) {
          quiz->OK->click();
        } else {
          // The right answer is chosen now; a later step may press OK once it shows.
          choose(quiz, quiz->expected());
        }
      } else if (quiz && dice() % 2 && quiz->Frame2->isVisible() && quiz->Frame2->window()->isVisible()) {
        // chargeOK is pressed only when the right charge is already chosen; otherwise the right
        // charge is chosen first.
        if (quiz->chargeOK->isVisible() && state.chargeguess == state.charge) {
          quiz->chargeOK->click();
        } else {
          chooseCharge(quiz, state.charge);
        }
      } else {
        // Otherwise any visible enabled button or clickable picture box is equally likely to be
        // clicked.
        const size_t pick = dice() % (buttons.size() + boxes.size());
        if (pick < buttons.size()) {
          buttons[pick]->click();
        } else {
          emit boxes[pick - buttons.size()]->clicked();
        }
      }
      // Deferred deletions are sent after each action so that a strain form unloaded by mutate is
      // gone before the checks.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

      ASSERT_FALSE(shown(form1->Picture9));
      if (Form2* plates = form1->plates()) {
        // The hidden blot button marks that blotting has happened, after which each strain shows
        // exactly one replica.
        const bool blotted = plates->blot->isHidden();
        for (int k = 1; k <= kStrains; ++k) {
          const int replicas = shown(plates->fullReplica[k]) + shown(plates->smallReplica[k]) + shown(plates->emptyRing[k]);
          ASSERT_EQ(replicas, blotted ? 1 : 0) << "episode " << episode << " action " << action << " strain " << k;
          // Each colony shows as plain or circled, never both and never neither.
          ASSERT_NE(shown(plates->colony[k]), shown(plates->circled[k])) << "episode " << episode << " colony " << k;
        }
        if (form3* strain = plates->strainForm(); strain && strain->isVisible()) {
          ++strainsShown;
          ASSERT_FALSE(plates->isVisible()) << "episode " << episode << " action " << action;
          // The mutant codon's label, at position 10 plus mutpos, must show whenever the strain
          // form is open.
          ASSERT_TRUE(shown(strain->Label[state.mutpos + 10]));
        }
      }
    }
  }
  // Over 1000 action steps with the strain form open shows that the walk reaches deep into the
  // exercise.
  EXPECT_GT(strainsShown, 1000) << "the walk should spend time on the strains' form";
}

struct EndCase {
  const char* name;
  int form;  // 1, 2 or 3
  // True closes the form's window instead of pressing its end button.
  bool closeBox;
};

class EndingMutate : public MutateForms, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingMutate, EndsTheProgramAtOnce) {
  start(mutateEdition());
  ombrelle::Form* form = form1;
  QPushButton* end = form1->end;
  // Forms 2 and 3 are reached by the same helpers as the other tests, with colony 1 sequenced for
  // form 3.
  if (GetParam().form >= 2) {
    Form2* plates = screen();
    form = plates;
    end = plates->end;
    if (GetParam().form == 3) {
      form3* strain = sequenceColony(plates, 1);
      form = strain;
      end = strain->end;
    }
  }
  EXPECT_FALSE(ended);
  if (GetParam().closeBox) {
    form->close();
  } else {
    end->click();
  }
  // ended must become true straight after the click or close, with no further events processed.
  EXPECT_TRUE(ended);
}

// Each row's name becomes its test name, so failures show which form and way of closing was used.
INSTANTIATE_TEST_SUITE_P(Forms, EndingMutate,
                         ::testing::Values(EndCase{"Form1_end", 1, false}, EndCase{"Form2_end", 2, false},
                                           EndCase{"form3_end", 3, false}, EndCase{"Form1_close_box", 1, true},
                                           EndCase{"Form2_close_box", 2, true}, EndCase{"form3_close_box", 3, true}),
                         ombrelle::testing::rowNames<EndCase>([](const EndCase& r) { return std::string(r.name); }));

}  // namespace
