// The check form: each position answered and marked at once.
#include <gtest/gtest.h>

#include <QAccessible>

#include "pept5.h"
#include "sequence_check.h"
#include "peptide_forms_fixture.h"
#include "symbol_marks.h"

using namespace peptide;
using navigation::FormId;
using peptide::testing::PeptideFormTest;

namespace {

// Each test gives the module the worked peptide and shows the check form, pept5, through the
// FormSet, as navigation would.
class CheckForm : public PeptideFormTest {
 protected:
  pept5* open() {
    givePeptide(kWorked);
    return show<pept5>(FormId::Pept5);
  }
  // The option whose amino acid is n (0: "Don't know").
  static int optionFor(int amino) {
    // Option k is entry k-1 of check::kChoices. For example alanine, amino acid 7, is the first
    // entry and so option 1, while amino 0 finds option 16, "Don't know".
    for (int k = 1; k <= 16; ++k)
      if (check::kChoices[k - 1].amino == amino) return k;
    return 0;
  }
  // Walks one whole answer: the position button opens Frame2 with OK hidden until an option is
  // checked, and OK closes the frame and marks the answer.
  void answer(pept5* form, int position, int amino) {
    press(form->Command[position]);
    EXPECT_TRUE(shown(form->Frame2));
    EXPECT_FALSE(shown(form->OK));
    press(form->Option[optionFor(amino)]);
    press(form->OK);
    EXPECT_FALSE(shown(form->Frame2));
  }
  // The mark's colour is read as the label's text colour; kRightColour is blue and kWrongColour
  // red.
  static QColor textColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

// A screen reader hears the answer boxes and their marks by their positions, never as the frame
// that holds them, before and after they are filled.
TEST_F(CheckForm, EveryObjectIsNamedAtEveryStep) {
  pept5* form = open();
  EXPECT_TRUE(everyObjectNamed()) << "nothing answered";
  EXPECT_EQ(heardName(form, "Label3"), "your answer for amino acid no 3");
  press(form->Command[3]);
  EXPECT_TRUE(everyObjectNamed()) << "choosing an amino acid";
  answer(form, 3, kArg);
  EXPECT_TRUE(everyObjectNamed()) << "a wrong answer with its correction";
  // Once answered, the spoken name is the position caption followed by the label's text, so the
  // answer is heard with its place.
  EXPECT_EQ(heardName(form, "Label3"), "your answer for amino acid no 3 " + text(form->Label[3]));
  for (int p = 1; p <= 8; ++p) answer(form, p, kWorked[p - 1]);
  EXPECT_TRUE(everyObjectNamed()) << "every answer marked";
}

TEST_F(CheckForm, ASequenceWithOneWrongResidue) {
  pept5* form = open();
  EXPECT_EQ(text(form->Command[1]), "amino terminal");
  EXPECT_EQ(text(form->Command[8]), "carboxy terminal");
  EXPECT_EQ(form->checkseq, nullptr);
  for (QPushButton* b : {form->newpep, form->oldpep, form->hplc, form->cleavage, form->amino, form->quitbutton})
    EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
  // Label[30 + p] is the mark and Label[10 + p] the correction for position p; none is shown
  // before an answer.
  EXPECT_FALSE(shown(form->Label[31]));
  EXPECT_FALSE(shown(form->Label[32]));

  // This sequence differs from the worked peptide only at 4, Arg for Lys, so only position 4 is
  // marked wrong and only Label[14] carries a correction.
  const std::array<int, 8> deduced{kAsp, kGlu, kSer, kArg, kPhe, kGly, kAla, kVal};  // Arg for Lys at 4
  for (int p = 1; p <= 8; ++p) answer(form, p, deduced[p - 1]);
  for (int p = 1; p <= 8; ++p) {
    SCOPED_TRACE("position " + std::to_string(p));
    EXPECT_EQ(text(form->Label[p]), kAminoAcids[deduced[p - 1]].abbreviation);
    EXPECT_TRUE(shown(form->Label[30 + p]));
    const bool right = p != 4;
    EXPECT_EQ(text(form->Label[30 + p]), right ? ombrelle::rightMark() : ombrelle::wrongMark());
    EXPECT_EQ(textColour(form->Label[30 + p]), right ? QColor(0, 0, 255) : QColor(255, 0, 0));
    EXPECT_EQ(form->Label[30 + p]->accessibleName().toStdString(), right ? "right" : "wrong");
    // A correction is shown exactly beside a wrong mark.
    EXPECT_EQ(shown(form->Label[10 + p]), !right);
  }
  EXPECT_EQ(text(form->Label[14]), "The correct answer is Lys");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Label[14])->role(), QAccessible::Notification)
      << "the correction is spoken as it appears";

  // Answered again, rightly: the correction goes.
  answer(form, 4, kLys);
  EXPECT_EQ(text(form->Label[4]), "Lys");
  EXPECT_EQ(text(form->Label[34]), ombrelle::rightMark());
  // A right answer hides the correction left by an earlier wrong one at the same position.
  EXPECT_FALSE(shown(form->Label[14]));
}

TEST_F(CheckForm, DontKnowIsMarkedWrongWithTheRightAnswer) {
  pept5* form = open();
  // Amino 0 picks "Don't know": mark gives an empty answer that is never right, and still names
  // the true residue, Phe at 5.
  answer(form, 5, 0);
  EXPECT_EQ(text(form->Label[5]), "");
  EXPECT_EQ(text(form->Label[35]), ombrelle::wrongMark());
  EXPECT_EQ(textColour(form->Label[35]), QColor(255, 0, 0));
  EXPECT_EQ(text(form->Label[15]), "The correct answer is Phe");
  EXPECT_EQ(text(form->Option[16]), "Don't know");
}

TEST_F(CheckForm, OpeningAnotherPositionDiscardsAChoiceNotConfirmed) {
  pept5* form = open();
  press(form->Command[2]);
  press(form->Option[optionFor(kGlu)]);
  EXPECT_TRUE(shown(form->OK));
  // Opening position 3 before OK was pressed unchecks every option and leaves position 2
  // unanswered.
  press(form->Command[3]);
  EXPECT_FALSE(shown(form->OK));
  for (int k = 1; k <= 16; ++k) EXPECT_FALSE(form->Option[k]->isChecked()) << k;
  EXPECT_EQ(text(form->Label[2]), "");
}

// The marks are figures that the marks' face draws.
TEST_F(CheckForm, TheMarksFaceHasAllFourFigures) {
  // Every code point of both marks must be in the mark face, so that neither is drawn from a
  // fallback font.
  const QFontMetrics metrics(QFont(ombrelle::kSymbolMarkFace));
  for (const std::string& mark : {ombrelle::rightMark(), ombrelle::wrongMark()}) {
    for (const uint codePoint : QString::fromStdString(mark).toUcs4())
      EXPECT_TRUE(metrics.inFontUcs4(codePoint)) << std::hex << codePoint;
  }
}

}  // namespace
