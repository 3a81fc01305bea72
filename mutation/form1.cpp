/*
 * Form1 runs the exercise's first part. The sequencing button draws the exon, shows the codons and
 * fills the hidden picture row. ExonQuiz then asks for each codon's amino acid in turn, followed
 * by the peptide's charge. A right charge shows the mutation button, which screens mutations once
 * and opens Form2. state_.codonno is shared with the quiz through the expected hook and moves the
 * questions from one codon to the next.
 */
#include "form1.h"

#include "form2.h"
#include "mutate_program.h"
#include "picture_row.h"
#include "program.h"
#include "screening.h"
#include "sequencing.h"

namespace mutation {

using ombrelle::Program;

Form1::Form1(State& state, const Edition& edition)
    : Form("Form1", furniture(), "logo", {"title1"}), state_(state), edition_(edition) {
  useFormFont(this);
  logo = furnished().logo;
  title1 = furnished().titles[0];
  // A rectangle covering the full 1024 by 768 area is pushed behind every other control.
  Shape1 = ombrelle::addShape(this, "Shape1", ombrelle::Shape::Kind::Rectangle, {0, 0, 1024, 768});
  ombrelle::sendToBack(Shape1);

  // The wild-type sequence, codon by codon ("CUU=Leu" once named): read by Tab, in its place.
  Label9 = addLabel("Label9", "The sequence in the wild-type gene is:", {16, 16, 361, 25});
  ombrelle::markReadable(Label9);
  Label9->hide();
  for (int c = 1; c <= kCodons; ++c) {
    Label[c] = addLabel(QString("Label%1").arg(c), "", {(c - 1) * 104, 48, 105, 25});
    ombrelle::setBackColor(Label[c], ombrelle::colour::yellow);
    ombrelle::setFontOf(Label[c], "MS Sans Serif", 12, true);
    Label[c]->setAlignment(Qt::AlignCenter);
    ombrelle::markReadable(Label[c]);
    Label[c]->hide();
  }
  // This fills Picture[1] to Picture[kCodons], one box under each codon label.
  addPictureRow(this, Picture);

  Picture10 = addCanvas("Picture10", "verdict on the charge", {240, 408, 457, 57});
  Picture10->setBackColor(colour::green);
  Picture10->setForeColor(ombrelle::colour::yellow);
  ombrelle::setFontOf(Picture10, "MS Sans Serif", 12, true);
  Picture10->hide();
  // The quiz is built after Picture10 because it prints its verdict there.
  quiz = new ExonQuiz(*this, state_, Picture10);
  // The expected answer is read from the current codonno, so it always follows the codon being
  // asked about.
  quiz->expected = [this] { return state_.exon[state_.codonno].aminoAcid; };
  quiz->named = [this] { codonNamed(); };
  quiz->verdict = [this] { return wildTypeVerdict(state_.charge); };
  // The verdict keeps the focus, as the strain's does: a second Return screens nothing.
  quiz->chargeAnswered = [this] { mutate->show(); };
  Picture10->raise();  // it lies over the charge frame's place

  selectagene = addButton("selectagene", "sequence the exon", kUpperButton);
  connect(selectagene, &QPushButton::clicked, this, &Form1::selectagene_Click);
  mutate = addButton("mutate", "screen mutations", kLowerButton);
  mutate->hide();
  connect(mutate, &QPushButton::clicked, this, &Form1::mutate_Click);
  end = addButton("end", "End", kEndButton);
  ombrelle::markEnding({end});
  connect(end, &QPushButton::clicked, this, &Form1::end_Click);

  // Below the design area: the student never sees the trace.
  Picture9 = addCanvas("Picture9", "trace of the exon's codons", {184, 800, 689, 49});
  Picture9->hide();
}

void Form1::selectagene_Click() {
  const Trace trace = sequenceExon(state_, Program::get().random());
  for (int c = 1; c <= kCodons; ++c) Label[c]->setText(QString::fromStdString(state_.exon[c].codon));
  Label9->show();
  for (int c = 1; c <= kCodons; ++c) Label[c]->show();
  for (const PrintLine& line : trace) Picture9->print(line);

  // The row is passed to the edition as its PictureBoxes: one edition loads a file per codon, the
  // other loads nothing.
  PictureRow row(Picture);
  edition_.sequencingPictures(state_, row);
  for (int c = 1; c <= kCodons; ++c) nameAminoAcidPicture(Picture[c], state_.exon[c].aminoAcid);

  selectagene->hide();
  quiz->askAminoAcid(wildTypeQuestion(state_.codonno), state_.exon[state_.codonno].codon);
}

// Reached through quiz->named after OK. It shows the answered codon's picture and name, then
// either asks about the next codon or, once codonno passes the last codon, asks for the charge.
void Form1::codonNamed() {
  const int n = state_.codonno;
  Picture[n]->show();
  Label[n]->setText(QString::fromStdString(namedCodon(state_.exon[n].codon, state_.exon[n].aminoAcid)));
  state_.codonno += 1;
  if (state_.codonno == kCodons + 1) {
    quiz->askCharge();
  } else {
    quiz->askAminoAcid(wildTypeQuestion(state_.codonno), state_.exon[state_.codonno].codon);
  }
}

void Form1::mutate_Click() {
  // The strains are made once: a second click only brings the plates (and an open strain) back.
  if (state_.screened) {
    if (form2_) form2_->bringForward();
    return;
  }
  // Screening draws from the program's random source. Picture9 is cleared first, so only the
  // screening trace replaces the sequencing one.
  const Trace trace = screenMutations(state_, Program::get().random());
  Picture9->cls();
  for (const PrintLine& line : trace) Picture9->print(line);
  // The form is kept so that a second click brings it forward instead of screening again.
  form2_ = new Form2(state_, edition_);
  form2_->showForm();
}

Form2* Form1::plates() const { return form2_; }

void Form1::end_Click() { Program::get().end(); }

}  // namespace mutation
