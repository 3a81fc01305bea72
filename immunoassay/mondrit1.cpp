/*
 * Builds the opening menu. Its Form_Load runs the program's one-time start-up and shows the notice
 * of the results file. Each of its four buttons opens a newly made experiment form that shares the
 * same State, and then hides the menu.
 */
#include "mondrit1.h"

#include "experiment_form.h"
#include "mondrit_program.h"
#include "oestradiol_formula.h"
#include "program.h"
#include "save_and_end.h"
#include "start_up.h"

namespace mondrit {

using ombrelle::Program;

// Unlike ExperimentForm, the menu makes all four experiment buttons, and it offers only ending
// without printing.
mondrit1::mondrit1(State& state) : Form("mondrit1", furniture(), "Picture1", {"Label4"}), state_(state) {
  Picture1 = furnished().logo;
  Label4 = furnished().titles[0];
  Picture2 = addOestradiolFormula(this, "Picture2", {832, 184});

  screen = columnButton(*this, "screen", "Screen antisera for oestradiol binding", column::kScreen);
  specificity = columnButton(*this, "specificity", "Investigate antiserum specificity", column::kSpecificity);
  characterise = columnButton(*this, "characterise", "Characterise the antisera", column::kCharacterise);
  Command1 = columnButton(*this, "Command1", "Determine oestradiol in samples", column::kAssay);
  quitbutton = columnButton(*this, "quitbutton", "END without printing the results", column::kQuit);
  ombrelle::markEnding({quitbutton});
  connect(screen, &QPushButton::clicked, this, &mondrit1::screen_Click);
  connect(specificity, &QPushButton::clicked, this, &mondrit1::specificity_Click);
  connect(characterise, &QPushButton::clicked, this, &mondrit1::characterise_Click);
  connect(Command1, &QPushButton::clicked, this, &mondrit1::Command1_Click);
  connect(quitbutton, &QPushButton::clicked, this, &mondrit1::quitbutton_Click);

  // It stays empty until Form_Load writes the notice.
  Label7 = addLabel("Label7", "", QRect(24, 600, 673, 121));
  ombrelle::setFontOf(Label7, "MS Sans Serif", 9.75, false);
  ombrelle::setTextColor(Label7, QColor(128, 128, 128));
  ombrelle::markReadable(Label7);  // where the results go
}

void mondrit1::Form_Load() {
  // Start-up comes first, using the program's random source; then the results file is opened and
  // its path kept in state_.
  startUp(state_, Program::get().random());
  const std::vector<std::string> notice = ombrelle::openResultsFile(resultsFrame().notice);
  state_.resultspath = Program::get().resultsFile().path();
  Label7->setText(ombrelle::noticeCaption(notice));
}

void mondrit1::open(Experiment experiment) {
  // The new form is shown before the menu hides, so a window stays on screen throughout.
  makeExperimentForm(experiment, state_)->showForm();
  hide();
}

void mondrit1::screen_Click() { open(Experiment::Screen); }
void mondrit1::specificity_Click() { open(Experiment::Specificity); }
void mondrit1::characterise_Click() { open(Experiment::Characterise); }
void mondrit1::Command1_Click() { open(Experiment::Assay); }
void mondrit1::quitbutton_Click() { ombrelle::endWithoutPrinting(); }

}  // namespace mondrit
