/*
 * Builds the protein requirement form. Three digit columns inside a frame pick the week's intake,
 * and OK turns the digits into an intake and passes it to the shared week runner. Load and
 * "Another experiment" both start a new experiment, print the person line and then the common
 * start: growth note, zeroed digits, headings, empty chart and usual intake line.
 */
#include "protreq.h"

#include "sidrane_program.h"
#include "study_text.h"

namespace sidrane {

namespace {

// All three columns share this layout; only the left edge is a parameter, and every caller passes
// 4.
profile::ColumnLayout column(int left) { return {{left, 16}, {56, 20}, 24}; }

}  // namespace

protreq::protreq(SidraneState& state)
    : StudyForm(state, "protreq", blocks::Study::ProteinRequirement,
                {Navigation::EssentialAminoAcids, Navigation::AminoAcidRequirements}) {
  // The frame stays hidden until Form_Load shows it, and the shared runWeek hides it again while a
  // week runs.
  Frame1 = addFrame("Frame1", " Protein intake (grams / day) ", {408, 80, 369, 281}, kChoiceBack);
  Frame1->hide();
  Frame2 = profile::addInnerFrame("Frame2", "hundreds", {40, 16, 65, 97}, Frame1, kChoiceBack);
  Frame3 = profile::addInnerFrame("Frame3", "tens", {104, 16, 65, 257}, Frame1, kChoiceBack);
  Frame4 = profile::addInnerFrame("Frame4", "units", {168, 16, 65, 257}, Frame1, kChoiceBack);
  // The hundreds column has only three positions, which keeps the intake within 0 to 299 g.
  hundredsColumn = profile::DigitColumn(*this, Frame2, profile::optionNames(1, 3), profile::placeCaptions(100, 3),
                                        profile::positions(3), state.intakehundreds, column(4));
  tensColumn = profile::DigitColumn(*this, Frame3, profile::optionNames(4, 10), profile::placeCaptions(10, 10),
                                    profile::positions(10), state.intaketens, column(4));
  unitsColumn = profile::DigitColumn(*this, Frame4, profile::optionNames(14, 10), profile::placeCaptions(1, 10),
                                     profile::positions(10), state.intakeunits, column(4));
  for (const profile::DigitColumn* c : {&hundredsColumn, &tensColumn, &unitsColumn}) {
    for (ombrelle::OptionButton* o : c->options()) {
      ombrelle::setFontOf(o, "MS Sans Serif", 8.25, true);
      ombrelle::setBackColor(o, kChoiceBack);
    }
  }
  Command3 = addButton("Command3", "OK", {256, 240, 89, 25}, Frame1);
  connect(Command3, &QPushButton::clicked, this, &protreq::Command3_Click);
  // The chart appears with the first week.
  Picture4->hide();
}

void protreq::Form_Load() {
  newExperiment();
  Frame1->show();
  // Marks the first option in each column, in step with the zeroed digits that startExperiment
  // writes.
  for (const profile::DigitColumn* c : {&hundredsColumn, &tensColumn, &unitsColumn}) c->showChosen(0);
  Picture5->cls();
  Picture5->endLine();
  Picture5->print(text::studyPersonLine(state().person, text::HeightWords::Plain));
  startExperiment();
}

void protreq::startExperiment() {
  SidraneState& s = state();
  printGrowthNote();
  s.intakehundreds = 0;
  s.intaketens = 0;
  s.intakeunits = 0;
  // The heading is copied to a local so printHeadings can take its address; a null pointer would
  // leave the week column without a heading.
  const std::string heading = text::kIntakeHeading;
  printHeadings(&heading);
  drawEmptyChart();
  Picture5->print(text::usualIntakeLine(s.person.possessive, s.requirement));
}

void protreq::Command3_Click() {
  SidraneState& s = state();
  // Example: digits 1, 4 and 5 give 145 g per day, kept in state.intake, where the week's
  // simulated days read it; the true argument lets the growth note show.
  s.intake = balance::proteinIntake(s.intakehundreds, s.intaketens, s.intakeunits);
  runWeek(balance::proteinChoice(s.intake), Frame1, true);
}

void protreq::resetWeekChoice() {
  // Selecting the first option of each column puts the next week's choice back at its start.
  for (const profile::DigitColumn* c : {&hundredsColumn, &tensColumn, &unitsColumn}) c->options()[0]->select();
}

void protreq::Command5_Click() {
  // Unlike Form_Load, this also clears the last experiment's displays, end buttons, save notice
  // and captions, and it words the height as tall.
  newExperiment();
  clearExperiment();
  Frame1->show();
  resetWeekChoice();
  Picture5->cls();
  Picture5->endLine();
  Picture5->print(text::studyPersonLine(state().person, text::HeightWords::Tall));
  startExperiment();
}

ombrelle::Form* makeProtreq(SidraneState& state) { return new protreq(state); }

}  // namespace sidrane
