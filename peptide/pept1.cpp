/*
 * Runs the start-up form. A new peptide seeds the program's random generator from the clock, makes
 * the peptide and shows its code numbers; Continue then reveals the studies. A peptide used before
 * reveals the studies and moves on at once. The hplc button prints the study heading here before
 * navigating.
 */
#include "pept1.h"

#include "peptide.h"
#include "program.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::Button;
using navigation::FormId;

pept1::pept1(Module& module)
    : PeptideForm(module, FormId::Pept1, "pept1", furniture(true), "Picture1", "Label4") {
  Picture1 = furnished().logo;
  Label4 = furnished().titles[0];

  Picture3 = addCanvas("Picture3", "heading of the hplc study", {8, 8, 721, 41});
  Picture3->setForeColor(colour::red);
  Picture3->hide();

  Picture2 = addCanvas("Picture2", "code numbers", {64, 240, 585, 137});
  Picture2->setBackColor(colour::lightYellow);
  Picture2->hide();

  OK = addButton("OK", "Continue", {496, 328, 137, 33});
  OK->hide();
  connect(OK, &QPushButton::clicked, this, &pept1::OK_Click);

  newpep = addButton("newpep", "Select a new peptide", {736, 176, 273, 33});
  connect(newpep, &QPushButton::clicked, this, &pept1::newpep_Click);
  oldpep = addButton("oldpep", "Continue with a peptide used before", {736, 224, 273, 33});
  connect(oldpep, &QPushButton::clicked, this, &pept1::oldpep_Click);

  addNavigation({512, 552, 592, 648});
}

void pept1::Form_Load() {
  // "Check your sequence" has nothing to check until a peptide is current.
  checkseq->setVisible(hasPeptide(state_));
}

void pept1::newpep_Click() {
  ombrelle::Random& random = ombrelle::Program::get().random();
  // Reseeding on each click gives a different peptide each time; the code numbers are then read
  // from the new state.
  random.seedFromClock();
  newPeptide(state_, random);
  Picture2->cls();
  for (const std::string& line : codeNumberLines(state_)) Picture2->print({line});
  Picture2->show();
  newpep->hide();
  oldpep->hide();
  OK->show();
  // Raised because Continue lies inside the area of the code-number box.
  OK->raise();
  checkseq->show();
}

void pept1::OK_Click() {
  Picture2->hide();
  OK->hide();
  showStudies(true);
}

void pept1::oldpep_Click() {
  newpep->hide();
  oldpep->hide();
  showStudies(true);
  // The student comes back here only with a peptide taken up, which can be checked.
  checkseq->show();
  // By the navigation rules this form stays loaded behind Pept6, with the studies already shown
  // for a return.
  go(Button::Oldpep);
}

void pept1::hplc_Click() {
  Picture3->cls();
  Picture3->show();
  Picture3->print({"Determination of amino acids by hplc"});
  // The studies are hidden before leaving. Since Pept1 stays loaded on the hplc move, it keeps
  // this heading behind the hplc form.
  showStudies(false);
  go(Button::Hplc);
}

}  // namespace peptide
