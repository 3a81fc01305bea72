/*
 * Builds and runs the form for one chosen mutant strain. The constructor lays out the wild-type
 * codon labels 1 to 8, a strain line in Label[10], red changed-codon labels 11 to 18, the picture
 * row and an ExonQuiz whose callbacks read State only when the quiz calls them. Form_Load fills
 * these from State after loadStrain, and identify_Click starts the amino acid question. The quiz
 * then calls aminoAcidNamed, which reveals the mutant picture and asks for the charge; a charge
 * answer shows mutate, which returns to the plates and unloads this form.
 */
#include "form3.h"

#include "form2.h"
#include "mutate_program.h"
#include "picture_row.h"
#include "program.h"
#include "sequencing.h"
#include "strain.h"

namespace mutation {

using ombrelle::Program;

namespace {

QLabel* addCodonLabel(ombrelle::Form& form, int number, int left, int top) {
  QLabel* label = form.addLabel(QString("Label%1").arg(number), "", {left, top, 105, 25});
  ombrelle::setFontOf(label, "MS Sans Serif", 12, true);
  label->setAlignment(Qt::AlignCenter);
  label->hide();
  return label;
}

}  // namespace

form3::form3(State& state, const Edition& edition, Form2& plates)
    : Form("form3", furnitureOfLaterForms(), "logo", {"title1"}), state_(state), edition_(edition), plates_(plates) {
  useFormFont(this);
  logo = furnished().logo;
  title1 = furnished().titles[0];
  Shape1 = ombrelle::addShape(this, "Shape1", ombrelle::Shape::Kind::Rectangle, {0, 0, 1024, 768});
  ombrelle::sendToBack(Shape1);

  // The wild-type sequence, then the strain and its changed codon: each read by Tab, in its place.
  Label9 = addLabel("Label9", "The sequence in the wild-type gene is:", {16, 8, 361, 25});
  ombrelle::markReadable(Label9);
  Label9->hide();
  for (int k = 1; k <= kCodons; ++k) {
    // Left edges step 104 px and each label is 105 px wide, so neighbouring codons share one pixel
    // column; codon 3 starts at 208.
    Label[k] = addCodonLabel(*this, k, (k - 1) * 104, 40);
    ombrelle::setBackColor(Label[k], ombrelle::colour::yellow);
    ombrelle::markReadable(Label[k]);
  }
  // 833 px is where codon 8 ends (7 × 104 + 105), so the strain line spans the whole codon row.
  Label[10] = addLabel("Label10", "", {0, 64, 833, 25});
  ombrelle::setBackColor(Label[10], colour::lightCyan);
  Label[10]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Which strain the codons below belong to.
  ombrelle::markReadable(Label[10]);
  for (int k = 1; k <= kCodons; ++k) {
    // The red row lies under the strain line; only the label at mutpos is ever shown.
    Label[k + 10] = addCodonLabel(*this, k + 10, (k - 1) * 104, 88);
    ombrelle::setBackColor(Label[k + 10], ombrelle::colour::red);
    ombrelle::setTextColor(Label[k + 10], ombrelle::colour::yellow);
    ombrelle::markReadable(Label[k + 10], "changed codon");
  }
  addPictureRow(this, Picture);

  Picture10 = addCanvas("Picture10", "verdict on the charge", {200, 408, 497, 65});
  Picture10->setBackColor(colour::green);
  Picture10->setForeColor(ombrelle::colour::yellow);
  ombrelle::setFontOf(Picture10, "MS Sans Serif", 12, true);
  Picture10->hide();
  quiz = new ExonQuiz(*this, state_, Picture10);
  ombrelle::setFontOf(quiz->chargeOK, "MS Sans Serif", 12, true);
  // The lambdas capture this and read state_ only when called, so they see the strain Form_Load
  // loaded, not the values at construction.
  quiz->expected = [this] { return state_.mutaa; };
  quiz->named = [this] { aminoAcidNamed(); };
  quiz->verdict = [this] { return mutantVerdict(state_.colonyno, state_.charge); };
  quiz->chargeAnswered = [this] { mutate->show(); };
  // Raised after the quiz has built its widgets, so the verdict canvas is stacked above them.
  Picture10->raise();

  identify = addButton("identify", "identify the changed amino acid", kUpperButton);
  connect(identify, &QPushButton::clicked, this, &form3::identify_Click);
  mutate = addButton("mutate", "select another mutant strain", kLowerButton);
  // Going back to the plates closes this strain's form: that button never takes the focus by
  // itself, so that a second Return after the verdict keeps the verdict on show.
  ombrelle::markDiscarding({mutate});
  // Stays hidden until the quiz's chargeAnswered callback shows it.
  mutate->hide();
  connect(mutate, &QPushButton::clicked, this, &form3::mutate_Click);
  end = addButton("end", "End", kEndButton);
  ombrelle::markEnding({end});
  connect(end, &QPushButton::clicked, this, &form3::end_Click);
}

void form3::Form_Load() {
  Label9->show();
  PictureRow row(Picture);
  loadStrain(state_, edition_, row);
  for (int k = 1; k <= kCodons; ++k) {
    // The changed codon's box is named for the mutant amino acid, which is what it shows once
    // revealed; with mutpos 4, box 4 is heard as mutaa and the other seven as the wild type.
    nameAminoAcidPicture(Picture[k], k == state_.mutpos ? state_.mutaa : state_.exon[k].aminoAcid);
    Picture[k]->show();
    Label[k]->setText(QString::fromStdString(namedCodon(state_.exon[k].codon, state_.exon[k].aminoAcid)));
  }
  for (int k = 1; k <= kCodons; ++k) Label[k]->show();
  Label[10]->setText(QString::fromStdString(strainLine(state_.colonyno)));
  Label[10]->show();
  // The mutant's picture stays hidden until the student names its amino acid.
  Picture[state_.mutpos]->hide();
  // With mutpos 3 this is Label13; it shows only the bare codon until aminoAcidNamed adds the
  // amino acid.
  QLabel* red = changedCodon();
  red->setText(QString::fromStdString(state_.mutcodon));
  red->show();
}

void form3::identify_Click() {
  quiz->askAminoAcid(mutantQuestion(state_.mutpos), state_.mutcodon);
  identify->hide();
}

void form3::aminoAcidNamed() {
  PictureRow row(Picture);
  edition_.revealMutantPicture(state_, row);
  // This is the label changedCodon returns, now naming the amino acid too.
  Label[state_.mutpos + 10]->setText(QString::fromStdString(namedCodon(state_.mutcodon, state_.mutaa)));
  quiz->askCharge();
  identify->hide();
}

void form3::mutate_Click() {
  ombrelle::showMaximised(&plates_);
  unload();
  // The keyboard goes with the student back to the plates, not with the window just closed.
  plates_.activateWindow();
}

void form3::end_Click() { Program::get().end(); }

}  // namespace mutation
