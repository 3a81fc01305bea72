/*
 * Lets the student answer each of the eight positions and marks every answer at once. A position
 * button records posit_ and opens the chooser of sixteen amino acids, where a click records
 * chosen_ and reveals OK. OK_Click asks check::mark to judge the choice against state_ and fills
 * three labels for that position: the answer, a right or wrong mark, and, for a wrong answer, a
 * spoken correction. The labels share one array, offset 0, 10 and 30 for answer, correction and
 * mark.
 */
#include "pept5.h"

#include "assistive.h"
#include "sequence_check.h"
#include "symbol_marks.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::FormId;

namespace {
// Top of the mark for position k; index 0 is unused. Positions 1 to 7 match the answer rows (40 +
// 48(k - 1)), while position 8 sits at 368 rather than 376.
constexpr int kMarkTop[9] = {0, 40, 88, 136, 184, 232, 280, 328, 368};

// What a screen reader calls the answer box of position k, before and after it is filled.
QString answerCaption(int k) { return QString("your answer for %1").arg(check::kPositionCaptions[k - 1]); }
}  // namespace

pept5::pept5(Module& module)
    : PeptideForm(module, FormId::Pept5, "pept5", furniture(false), "Picture1", "Label9") {
  Picture1 = furnished().logo;
  Label9 = furnished().titles[0];

  newpep = addButton("newpep", "Select a new peptide", {744, 176, 273, 33});
  connect(newpep, &QPushButton::clicked, this, &pept5::newpep_Click);
  oldpep = addButton("oldpep", "Continue with a peptide used before", {744, 224, 273, 33});
  connect(oldpep, &QPushButton::clicked, this, &pept5::oldpep_Click);

  Frame1 = addFrame("Frame1", "Click to enter an amino acid", {8, 64, 209, 433}, QColor(192, 255, 255));
  for (int k = 1; k <= 8; ++k) {
    const int left = (k == 5 || k == 8) ? 32 : 33;
    Command[k] = addButton(QString("Command%1").arg(k), check::kPositionCaptions[k - 1], {left, 40 + 48 * (k - 1), 133, 25},
                           Frame1);
    connect(Command[k], &QPushButton::clicked, this, [this, k] { Command_Click(k); });
  }

  Frame3 = addFrame("Frame3", "Your deduced sequence", {216, 64, 329, 433}, colour::paleYellow);
  for (int k = 1; k <= 8; ++k) {
    QLabel* answer = addLabel(QString("Label%1").arg(k), "", {16, 40 + 48 * (k - 1), k == 2 ? 48 : 49, 25}, Frame3);
    ombrelle::setBackColor(answer, colour::white);
    ombrelle::setTextColor(answer, colour::blue);
    ombrelle::setBorder(answer, true);
    answer->setAlignment(Qt::AlignCenter);
    ombrelle::showValue(answer, answerCaption(k), "");
    ombrelle::markReadable(answer, answerCaption(k));
    Label[k] = answer;

    QLabel* mark = addLabel(QString("Label%1").arg(30 + k), "", {64, kMarkTop[k], 41, 25}, Frame3);
    ombrelle::setBackColor(mark, colour::paleYellow);
    ombrelle::setFontOf(mark, ombrelle::kSymbolMarkFace, 15.75, true);
    mark->setWordWrap(false);
    mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mark->setAccessibleName("not yet marked");
    ombrelle::speakWhenShown(mark);
    ombrelle::markReadable(mark);  // a stop once it marks an answer
    // The marks for positions 1 and 2 start hidden; OK_Click passes each mark to showAndSpeak once
    // it has been set.
    if (k <= 2) mark->hide();
    mark->stackUnder(answer);  // the answer box keeps its whole border
    Label[30 + k] = mark;

    QLabel* correction = addLabel(QString("Label%1").arg(10 + k), "", {120, 40 + 48 * (k - 1), 201, 25}, Frame3);
    ombrelle::setBackColor(correction, colour::paleYellow);
    ombrelle::setTextColor(correction, colour::red);
    ombrelle::setBorder(correction, true);
    correction->setWordWrap(false);
    ombrelle::markReadable(correction);
    // A correction stays hidden until an answer at its position is marked wrong.
    correction->hide();
    Label[10 + k] = correction;
  }

  Frame2 = addFrame("Frame2", "Choose an amino acid", {552, 32, 185, 625}, colour::lightYellow);
  for (int k = 1; k <= 16; ++k) {
    const check::Choice& c = check::kChoices[k - 1];
    // The first fifteen choices are 32 apart; the sixteenth sits lower at 536 and is captioned in
    // red.
    Option[k] = addOption(c.option, c.caption, {15, k <= 15 ? 40 + 32 * (k - 1) : 536, 133, 23}, Frame2,
                          colour::lightYellow);
    ombrelle::setFontOf(Option[k], "Arial", 9.75, true);
    ombrelle::setTextColor(Option[k], k == 16 ? colour::red : colour::black);
    Option[k]->onClick = [this, k] { Option_Click(k); };
  }
  OK = addButton("OK", "OK", {80, 576, 89, 33}, Frame2);
  ombrelle::setFontOf(OK, "MS Sans Serif", 8.25, true);
  OK->hide();
  connect(OK, &QPushButton::clicked, this, &pept5::OK_Click);
  Frame2->hide();

  addNavigation({512, 552, 592, 0});
  showStudies(true);
}

void pept5::Command_Click(int k) {
  posit_ = k;
  // Choices are cleared and OK hidden, so every opening of the chooser needs a fresh click.
  // Clicking another position while the chooser is open only changes posit_.
  for (int n = 1; n <= 16; ++n) Option[n]->clear();
  OK->hide();
  Frame2->show();
}

void pept5::Option_Click(int k) {
  // chosen_ holds the choice's amino acid, not its option number.
  chosen_ = check::kChoices[k - 1].amino;
  OK->show();
}

void pept5::OK_Click() {
  const int p = posit_;
  Frame2->hide();
  // p is copied before the chooser hides, and the answer box, mark and correction all use this one
  // position.
  const check::Marked marked = check::mark(state_, p, chosen_);
  ombrelle::showValue(Label[p], answerCaption(p), QString::fromStdString(marked.answer));
  Label[p]->show();
  QLabel* mark = Label[30 + p];
  mark->setText(QString::fromStdString(marked.right ? ombrelle::rightMark() : ombrelle::wrongMark()));
  mark->setAccessibleName(ombrelle::markDescription(marked.right));
  ombrelle::setTextColor(mark, ombrelle::toQColor(marked.right ? check::kRightColour : check::kWrongColour));
  ombrelle::showAndSpeak(mark);
  QLabel* correction = Label[10 + p];
  if (marked.right) {
    // Hiding here removes a correction left by an earlier wrong answer at the same position.
    correction->hide();
  } else {
    // Spoken after the mark, so a student who cannot see the screen hears the right answer too.
    ombrelle::say(correction, QString::fromStdString(marked.correction));
  }
}

}  // namespace peptide
