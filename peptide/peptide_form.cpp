/*
 * Gives each of the six Peptide forms its shared behaviour: it registers itself in the module's
 * FormSet, builds its column of navigation buttons, and leaves for another form. A click on a
 * study button calls go. go asks navigation::navigate, using the shared state, whether the move is
 * offered. If it is, go stops any run under way and shows the target. It then either hides this
 * form, or unloads it and reloads it hidden as the move's remake asks. The END button and the
 * close box also call stopWork first.
 */
#include "peptide_form.h"

#include "program.h"

namespace peptide {

using navigation::Button;
using navigation::FormId;

PeptideForm::PeptideForm(Module& module, FormId id, const QString& name, const ombrelle::Furniture& furniture,
                         const QString& logoName, const QString& titleName)
    : Form(name, furniture, logoName, {titleName}),
      module_(module),
      state_(module.state),
      forms_(module.forms),
      id_(id) {
  // Registering here rather than in FormSet::make means a form built directly, the start-up form
  // included, is found by FormSet::loaded the same way.
  forms_.adopt(id, this);
}

void PeptideForm::addNavigation(const Column& column) {
  auto add = [this](QPushButton*& button, const char* name, const char* caption, int top, void (PeptideForm::*click)()) {
    // A top of 0 means the form has no such button, so its pointer stays nullptr; showStudies, the
    // font calls below and the remakes in go all test for that.
    if (top == 0) return;
    button = addColumnButton(name, caption, top);
    button->resize(button->width(), 33);
    button->hide();
    // The member-function pointer is called through this, so a derived form's override of the
    // virtual *_Click is the one that runs.
    connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  };
  add(hplc, "hplc", "Amino acid composition by hplc", column.hplc, &PeptideForm::hplc_Click);
  add(cleavage, "cleavage", "Cleavage to smaller peptides", column.cleavage, &PeptideForm::cleavage_Click);
  add(amino, "amino", "Terminal amino acids", column.amino, &PeptideForm::amino_Click);
  add(checkseq, "checkseq", "Check your sequence", column.checkseq, &PeptideForm::checkseq_Click);
  add(quitbutton, "quitbutton", "END", 688, &PeptideForm::quitbutton_Click);
  // Only END is shown here; the study buttons stay hidden until the form's own code or showStudies
  // shows them.
  quitbutton->show();
  ombrelle::markEnding({quitbutton});
  if (amino) ombrelle::setFontOf(amino, "Arial", 9.75, true);
  if (checkseq) ombrelle::setFontOf(checkseq, "Arial", 9.75, true);
}

void PeptideForm::showStudies(bool on) {
  for (QPushButton* b : {hplc, cleavage, amino}) {
    if (b) b->setVisible(on);
  }
}

void PeptideForm::quitbutton_Click() {
  stopWork();
  ombrelle::Program::get().end();
}

void PeptideForm::closeBox() {
  stopWork();
  Form::closeBox();
}

void PeptideForm::go(Button button) {
  const navigation::Move move = navigation::navigate(state_, id_, button);
  if (!move.offered) return;
  stopWork();
  // The FormSet reference and the id are copied into locals because unload below may destroy this
  // form; from then on no member of this is read.
  FormSet& forms = forms_;
  const FormId from = id_;
  // The target first, so that a window is always on screen.
  forms.show(move.target);
  if (move.leave == navigation::Leave::StayLoaded) {
    hide();
    return;
  }
  // From here this object may be gone, so a remake reaches the form again only by id, through the
  // pointer load returns.
  forms.unload(from);
  switch (move.remake) {
    case navigation::Remake::WithCheckseq:
      if (PeptideForm* again = forms.load(from); again->checkseq) again->checkseq->show();
      break;
    case navigation::Remake::WithoutStudies:
      forms.load(from)->showStudies(false);
      break;
    case navigation::Remake::Nothing:
      break;
  }
}

}  // namespace peptide
