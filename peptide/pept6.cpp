#include "pept6.h"

#include "assistive.h"
#include "peptide.h"
#include "sequence_check.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::FormId;

namespace {

// What a screen reader calls the box beside position k's button, before and after it is filled.
QString codeBoxCaption(int k) { return QString("code number for %1").arg(entry::kPositionCaptions[k - 1]); }

}  // namespace

pept6::pept6(Module& module)
    : PeptideForm(module, FormId::Pept6, "pept6", furniture(false), "Picture1", "Label10") {
  Picture1 = furnished().logo;
  Label10 = furnished().titles[0];

  Label9 = addLabel("Label9", "", {16, 8, 745, 25});
  ombrelle::setBackColor(Label9, colour::white);
  ombrelle::markReadable(Label9);  // how the code numbers are entered

  const QColor cyan(192, 255, 255);
  Frame1 = addFrame("Frame1", "Click to enter amino acids", {40, 96, 329, 457}, cyan);
  for (int k = 1; k <= 8; ++k) {
    Command[k] = addButton(QString("Command%1").arg(k), entry::kPositionCaptions[k - 1], {16, 48 + 40 * (k - 1), 137, 25},
                           Frame1);
    connect(Command[k], &QPushButton::clicked, this, [this, k] { Command_Click(k); });
  }
  // In the right part of Frame1, each box level with its button. The boxes lie in Frame1 itself,
  // over Frame3, so that Tab reads each position's button and then its number, row by row.
  Frame3 = addFrame("Frame3", "", {168, 32, 121, 337}, cyan, Frame1);
  Frame3->setAccessibleName("code numbers chosen");
  for (int k = 1; k <= 8; ++k) {
    QLabel* box = addLabel(QString("Label%1").arg(k), "", {176, 48 + 40 * (k - 1), 97, 25}, Frame1);
    ombrelle::setBackColor(box, colour::white);
    ombrelle::setTextColor(box, colour::blue);
    ombrelle::setBorder(box, true);
    box->setAlignment(Qt::AlignCenter);
    // A stop once it holds a number, heard with its position.
    ombrelle::markReadable(box, codeBoxCaption(k));
    Label[k] = box;
  }

  Frame2 = addFrame("Frame2", "Choose the code number", {416, 96, 249, 409}, colour::lightYellow);
  for (int k = 1; k <= 15; ++k) {
    Option[k] = addOption(QString("Option%1").arg(k), QString::fromStdString(entry::codeNumberText(k)),
                          {32, 32 + 24 * (k - 1), 80, 20}, Frame2, colour::lightYellow);
    ombrelle::setTextColor(Option[k], colour::black);
    Option[k]->onClick = [this, k] { Option_Click(k); };
  }
  OK = addButton("OK", "OK", {112, 344, 113, 41}, Frame2);
  OK->hide();
  connect(OK, &QPushButton::clicked, this, &pept6::OK_Click);
  Frame2->hide();

  Ret = addButton("Ret", "Use this peptide", {160, 488, 185, 41});
  Ret->hide();
  connect(Ret, &QPushButton::clicked, this, &pept6::Ret_Click);

  addNavigation({512, 552, 592, 648});
}

void pept6::Form_Load() {
  // The current peptide is given up at once.
  for (int i = 1; i <= kResidueCount; ++i) state_.seq[i] = 0;
  Label9->setText(entry::kInstruction);
}

void pept6::Command_Click(int k) {
  posit_ = k;
  for (int n = 1; n <= 15; ++n) Option[n]->clear();
  // A position entered before shows its number chosen, where the keyboard goes in, and OK takes it
  // again; otherwise OK waits for a number.
  ombrelle::OptionButton* entered = state_.seq[k] >= 1 && state_.seq[k] <= 15 ? Option[state_.seq[k]] : nullptr;
  if (entered) {
    entered->showSelected();
    chosen_ = state_.seq[k];
    OK->show();
  } else {
    OK->hide();
  }
  // Heard as the focus goes in: which position the code number is chosen for.
  Frame2->setAccessibleName(Frame2->title() + " for " + entry::kPositionCaptions[k - 1]);
  // The chooser may be showing already, for another position: it opens afresh for this one, so
  // that Tab goes on into it.
  Frame2->hide();
  Frame2->show();
}

void pept6::Option_Click(int k) {
  chosen_ = k;
  OK->show();
}

void pept6::OK_Click() {
  Label[posit_]->setText(QString::fromStdString(entry::codeNumberText(chosen_)));
  state_.seq[posit_] = chosen_;
  Frame2->hide();
  // Heard with its position, also when it is the number the position had before.
  ombrelle::focusAfterStep(Label[posit_]);
  if (entry::filledPositions(state_) == kResidueCount) Ret->show();
}

void pept6::Ret_Click() {
  deriveSitesAndCounts(state_);
  showStudies(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Label9, Ret}) w->hide();
}

}  // namespace peptide
