/*
 * Builds the start-up window: a frame of five enzyme options with OK, an END column button and a
 * label for the results notice. Form_Load opens the results file, keeps its path in the shared
 * State, clears the options, resets the conditions and shows the notice. Clicking an option stores
 * the enzyme number and its constants. OK then opens the enzassay window, creating it on first
 * use.
 */
#include "enzyme1.h"

#include "enzassay.h"
#include "enzyme_program.h"
#include "program.h"

namespace enzyme {

using ombrelle::Program;

enzyme1::enzyme1(State& state) : Form("enzyme1", furniture(), "Picture1", {"Label4"}), state_(state) {
  Picture1 = furnished().logo;
  Label4 = furnished().titles[0];

  Frame1 = addFrame("Frame1", "Please select an enzyme to study", {64, 96, 401, 297}, ombrelle::colour::lightYellow);
  for (int n = 1; n <= 5; ++n) {
    // Options stand 40 apart down the frame: Option1 at y = 48, Option5 at y = 208.
    Option[n] = addOption(QString("Option%1").arg(n), QString("Enzyme %1").arg(n), {40, 8 + 40 * n, 161, 25}, Frame1);
    Option[n]->onClick = [this, n] { Option_Click(n); };
  }
  Command2 = addButton("Command2", "OK", {264, 232, 113, 33}, Frame1);
  connect(Command2, &QPushButton::clicked, this, &enzyme1::Command2_Click);

  quitbutton = addColumnButton("quitbutton", "END ", 696);
  ombrelle::markEnding({quitbutton});
  connect(quitbutton, &QPushButton::clicked, this, &enzyme1::quitbutton_Click);

  Label6 = addLabel("Label6", "", {64, 448, 689, 145});
  ombrelle::setFontOf(Label6, "MS Sans Serif", 9.75, false);
  ombrelle::markReadable(Label6);  // where the results go
}

void enzyme1::Form_Load() {
  const std::vector<std::string> notice = ombrelle::openResultsFile(resultsFrame().notice);
  state_.resultspath = Program::get().resultsFile().path();
  for (int n = 1; n <= 5; ++n) Option[n]->clear();
  // No condition has been varied yet in this run.
  state_.previousCondition = 0;
  state_.setDefaultConditions();
  Label6->setText(ombrelle::noticeCaption(notice));
}

void enzyme1::Option_Click(int number) {
  state_.enzymeNumber = number;
  // Option n takes entry n - 1 of kEnzymes, so Option3 gives pH optimum 6.8 and Km 28.
  state_.constants = kEnzymes[number - 1];
}

void enzyme1::Command2_Click() {
  // The model divides by the chosen enzyme's pH width: the main form waits for a choice.
  if (state_.enzymeNumber == 0) {
    Program::get().beep();
    return;
  }
  // The main form is created once and kept; as a Qt child with the Window flag it is a separate
  // window owned by this form, so later clicks only show it again.
  if (!main_) {
    main_ = new enzassay(state_);
    main_->setParent(this, Qt::Window);
  }
  main_->showForm();
}

void enzyme1::quitbutton_Click() { Program::get().end(); }

}  // namespace enzyme
