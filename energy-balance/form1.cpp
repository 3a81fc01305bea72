/*
 * Builds Quorvel's start-up form and steps through it in order. Form_Load prints the results
 * file's notice lines and sets the default person. Choosing calories or Joules writes the run's
 * energy unit into the shared state and reveals OK. OK reveals the button that opens the person
 * form, which then hides this form, while the two ending buttons end the run with or without
 * printing.
 */
#include "form1.h"

#include "program.h"
#include "quorvel_person.h"
#include "quorvel_printout.h"
#include "study_forms.h"

namespace quorvel {

namespace colour = ombrelle::colour;

Form1::Form1(QuorvelState& state)
    : Form("Form1", quorvelFurniture(), "Picture2", {"Label4", "Label1"}), state_(state) {
  setFontOf(this, "MS Sans Serif", 9.75, true);
  Picture2 = furnished().logo;
  Label4 = furnished().titles[0];
  Label1 = furnished().titles[1];

  Frame1 = addFrame("Frame1", "Which units do you want to use for energy?", {160, 200, 400, 150}, colour::paleYellow);
  Option1 = addOption("Option1", "calories", {32, 40, 160, 24}, Frame1);
  Option2 = addOption("Option2", "Joules", {32, 76, 160, 24}, Frame1);
  energyOK = addButton("energyOK", "OK", {280, 100, 80, 25}, Frame1);
  // Stays hidden until an option has set state_.energyunit, so the run cannot go on without a
  // unit.
  energyOK->hide();
  Option1->onClick = [this] { Option1_Click(); };
  Option2->onClick = [this] { Option2_Click(); };

  Picture1 = addCanvas("Picture1", "results notice", {8, 560, 1000, 120});
  Picture1->setBorder(false);
  Picture1->setForeColor(QColor(128, 128, 128));
  setFontOf(Picture1, "MS Sans Serif", 9.75, false);

  goactivity = addButton("goactivity", "Choose a person to study", {784, 400, 225, 25});
  // Only energyOK_Click shows it, which happens after a unit has been chosen.
  goactivity->hide();
  yesprint = addButton("yesprint", "Print the results and end", {784, 680, 225, 25});
  endit = addButton("endit", "End without printing", {784, 712, 225, 25});
  ombrelle::markEnding({yesprint, endit});

  connect(energyOK, &QPushButton::clicked, this, &Form1::energyOK_Click);
  connect(goactivity, &QPushButton::clicked, this, &Form1::goactivity_Click);
  connect(yesprint, &QPushButton::clicked, this, &Form1::yesprint_Click);
  connect(endit, &QPushButton::clicked, this, &Form1::endit_Click);
}

void Form1::Form_Load() {
  // The canvas is cleared first so it holds only this load's notice, one printed line for each
  // line returned.
  Picture1->cls();
  for (const std::string& line : ombrelle::openResultsFile(quorvelResults().notice)) Picture1->print({line});
  state_.person.setDefaultPerson();
}

void Form1::Option1_Click() {
  // The unit keeps a space on each side because it is joined straight between a number and the
  // following text, as in "BMR = 1,674 kcal ".
  state_.energyunit = " kcal ";
  energyOK->show();
}

void Form1::Option2_Click() {
  state_.energyunit = " kJ ";
  energyOK->show();
}

void Form1::energyOK_Click() {
  goactivity->show();
  // Once the frame is hidden its options can no longer be clicked, so the unit stays fixed for the
  // rest of the run.
  Frame1->hide();
}

void Form1::goactivity_Click() {
  // Form1 stays loaded beneath the other forms for the whole run; hiding it keeps a second
  // person form from being opened from it.
  makePerson(state_)->showForm();
  hide();
}

void Form1::endit_Click() { endWithoutPrinting(); }

void Form1::yesprint_Click() { printResultsAndEnd(); }

}  // namespace quorvel
