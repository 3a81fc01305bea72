#include "exon_quiz.h"

#include "assistive.h"
#include "keyboard_focus.h"
#include "mutate_program.h"

namespace mutation {

namespace {

// A verdict of a quiz: yellow on its colour, single border, centred; spoken as it shows, and a
// stop of Tab in its place while it shows.
QLabel* addMark(ombrelle::Form& form, const char* name, const char* caption, const QColor& back, QRect at,
                QWidget* frame) {
  QLabel* mark = form.addLabel(name, caption, at, frame);
  ombrelle::setBackColor(mark, back);
  ombrelle::setTextColor(mark, ombrelle::colour::yellow);
  ombrelle::setBorder(mark, true);
  mark->setAlignment(Qt::AlignCenter);
  mark->hide();
  ombrelle::speakWhenShown(mark);
  ombrelle::markReadable(mark);
  return mark;
}

}  // namespace

ExonQuiz::ExonQuiz(ombrelle::Form& form, State& state, ombrelle::Canvas* verdictBox)
    : QObject(&form), state_(state), verdictBox_(verdictBox) {
  ombrelle::speakWhenShown(verdictBox_);
  Frame1 = form.addFrame("Frame1", "", {8, 312, 217, 409}, ombrelle::colour::lightYellow);
  for (int n = kAminoOptionFirst; n <= kAminoOptionLast; ++n) {
    const OptionPlace at = aminoOptionPlace(n);
    Option[n] = form.addOption(QString("Option%1").arg(n), QString::fromUtf8(aminoOptionCaption(n).data(), 3),
                               QRect(ombrelle::twips(at.left, at.top), QSize(57, 25)), Frame1);
    Option[n]->onClick = [this, n] { Option_Click(n); };
  }
  correct = addMark(form, "correct", "Correct", colour::green, {8, 368, 97, 25}, Frame1);
  tryagain = addMark(form, "tryagain", "Try again", ombrelle::colour::red, {8, 368, 97, 25}, Frame1);
  OK = form.addButton("OK", "OK", {120, 368, 89, 25}, Frame1);
  OK->hide();
  connect(OK, &QPushButton::clicked, this, &ExonQuiz::OK_Click);
  Frame1->hide();

  Frame2 = form.addFrame("Frame2", "What will be the charge on this peptide around pH 7?", {232, 320, 465, 273},
                         ombrelle::colour::paleYellow);
  // In the order a student reads them: the positive row, zero with +8 and -8, the negative rows.
  for (int n : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 21, 50, 51,
                36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}) {
    const ChargeOption& row = chargeOption(n);
    Option[n] = form.addOption(QString("Option%1").arg(n), QString::fromUtf8(row.caption.data(), row.caption.size()),
                               QRect(ombrelle::twips(row.left, row.top), QSize(57, 25)), Frame2);
    Option[n]->onClick = [this, n] { Option_Click(n); };
  }
  Label19 = addMark(form, "Label19", "Try again", ombrelle::colour::red, {216, 224, 121, 25}, Frame2);
  chargeOK = form.addButton("chargeOK", "OK", {352, 224, 97, 25}, Frame2);
  connect(chargeOK, &QPushButton::clicked, this, &ExonQuiz::chargeOK_Click);
  Frame2->hide();
  showChargeMarks();
}

void ExonQuiz::askAminoAcid(const std::string& question, const std::string& codon) {
  ombrelle::setFrameCaption(Frame1, QString::fromStdString(question));
  // The codon to translate shows above the frame; a screen reader hears it with the question.
  Frame1->setAccessibleName(QString::fromStdString(question + ", codon " + codon));
  Frame1->show();
}

void ExonQuiz::askCharge() {
  charge_.open();
  showChargeMarks();
  Frame2->show();
}

void ExonQuiz::Option_Click(int number) {
  if (number <= kAminoOptionLast) {
    const AminoQuizMarks marks = chooseAminoAcid(state_, aminoOptionCaption(number), expected ? expected() : "");
    // Each verdict is spoken as it comes, a second "Try again" as well as the first.
    for (auto [mark, shown] : {std::pair{tryagain, marks.tryagain}, std::pair{correct, marks.correct}})
      shown ? ombrelle::showAndSpeak(mark) : mark->hide();
    OK->setVisible(marks.ok);
    return;
  }
  charge_.choose(state_, number);
  showChargeMarks();
}


void ExonQuiz::OK_Click() {
  correct->hide();
  OK->hide();
  Frame1->hide();
  for (int n = kAminoOptionFirst; n <= kAminoOptionLast; ++n) Option[n]->clear();
  if (named) named();
}

void ExonQuiz::chargeOK_Click() {
  if (charge_.judge(state_)) {
    verdictBox_->endLine();
    if (verdict) verdictBox_->print(verdict());
    ombrelle::showAndSpeak(verdictBox_);
    showChargeMarks();
    Frame2->hide();
    if (chargeAnswered) chargeAnswered();
    return;
  }
  showChargeMarks();
  if (charge_.tryAgainShown()) {
    ombrelle::showAndSpeak(Label19);
    // Also where "Try again" stood already: the verdict is heard, not the form.
    ombrelle::focusAfterStep(Label19);
  }
}

void ExonQuiz::showChargeMarks() {
  Label19->setVisible(charge_.tryAgainShown());
  chargeOK->setVisible(charge_.okShown());
}

}  // namespace mutation
