/*
 * Builds the shared frame of the three study forms and runs their week cycle. The frame has a
 * header, a week column, a daily balance table, a chart with ten week captions, and a button
 * column for moving between studies, saving and ending. A study calls newExperiment and then
 * prints the growth note, the headings and the empty chart. Its OK handler passes the week's
 * choice to runWeek, which adds one line to each display, and Command4 moves state.week on and
 * shows the study's choice frame again through its overrides. Every step reads and writes the one
 * shared SidraneState.
 */
#include "study_form.h"

#include <vector>

#include "assistive.h"
#include "program.h"
#include "save_and_end.h"
#include "sidrane_program.h"
#include "study_text.h"

namespace sidrane {

using ombrelle::Program;
namespace colour = ombrelle::colour;

namespace {

// The captions under the weeks' bars, in pixels of the chart box.
constexpr int kWeekLabelLeft[kLastWeek] = {8, 80, 160, 232, 312, 384, 456, 528, 608, 680};

}  // namespace

StudyForm::StudyForm(SidraneState& state, const QString& name, blocks::Study study, std::vector<Navigation> navigation)
    : Form(name, studyFurniture(), "Picture6", {"Label6", "Label5"}),
      state_(state),
      study_(study),
      navigation_(std::move(navigation)) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  Picture6 = furnished().logo;
  Label6 = furnished().titles[0];
  Label5 = furnished().titles[1];

  Picture5 = addCanvas("Picture5", "study header", {8, 8, 769, 65});
  Picture5->setForeColor(colour::blue);

  // The week column and the table stay hidden until runWeek shows them for the first week.
  Picture2 = addCanvas("Picture2", "weeks", {80, 104, 177, 225});
  Picture2->setBorder(false);
  Picture2->setForeColor(colour::blue);
  Picture2->hide();
  // A little wider than the design's box, so that the seventh day's figures stay whole in the
  // metric-compatible face.
  Picture3 = addCanvas("Picture3", "daily nitrogen balance table", {256, 104, 500, 225});
  Picture3->setBorder(false);
  Picture3->hide();

  Picture4 = addCanvas("Picture4", "nitrogen balance chart", {8, 368, 770, 386});
  ombrelle::setFontOf(Picture4, "MS Sans Serif", 8.25, false);
  // From here on the chart draws in twips, while the labels added to it are placed in pixels.
  Picture4->useTwips();
  Label3 = addLabel("Label3", "positive balance", {16, 8, 121, 17}, Picture4);
  ombrelle::setTextColor(Label3, colour::blue);
  Label4 = addLabel("Label4", "negative balance", {16, 344, 129, 17}, Picture4);
  ombrelle::setTextColor(Label4, colour::red);
  Picture1 = addCanvas("Picture1", "growth note", {16, 24, 729, 25}, Picture4);
  Picture1->setBorder(false);
  Picture1->hide();
  for (int w = 0; w < kLastWeek; ++w) {
    // Week 1's caption is Label1; weeks 2 to 10 are Label7 to Label15, since w + 6 runs from 7 to
    // 15.
    const QString labelName = w == 0 ? QString("Label1") : QString("Label%1").arg(w + 6);
    QLabel* label = addLabel(labelName, " ", {kWeekLabelLeft[w], 360, w == 0 ? 73 : 75, 17}, Picture4);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    weekLabels[w] = label;
  }
  // Heard with its two sides and each week's caption, as they stand.
  std::vector<QLabel*> scale{Label3, Label4};
  scale.insert(scale.end(), weekLabels.begin(), weekLabels.end());
  Picture4->showsResult(scale);

  Command6 = addColumnButton("Command6", "Choose a person to study", 296);
  Command4 = addColumnButton("Command4", "Another week", 328);
  // Only the buttons this study lists are made; endOfExperimentButtons tests the other pointers
  // before it uses them.
  for (Navigation n : navigation_) {
    switch (n) {
      case Navigation::ProteinStudies:
        Command8 = addColumnButton("Command8", "Protein requirement studies", 400);
        connect(Command8, &QPushButton::clicked, this, &StudyForm::Command8_Click);
        break;
      case Navigation::EssentialAminoAcids:
        Command9 = addColumnButton("Command9", "Essential amino acids", 432);
        connect(Command9, &QPushButton::clicked, this, &StudyForm::Command9_Click);
        break;
      case Navigation::AminoAcidRequirements:
        Command2 = addColumnButton("Command2", "Amino acid requirements", 464);
        connect(Command2, &QPushButton::clicked, this, &StudyForm::Command2_Click);
        break;
    }
  }
  printit = addColumnButton("printit", "Save the results to print", 528);
  Command5 = addColumnButton("Command5", "Another experiment", 560);
  savenotice = addLabel("savenotice", "", {792, 592, 225, 76});
  savenotice->setWordWrap(true);
  ombrelle::setTextColor(savenotice, colour::red);
  Command7 = addColumnButton("Command7", "Print the results and end", 672);
  Command1 = addColumnButton("Command1", "End without printing", 704);
  ombrelle::markEnding({Command7, Command1});
  // "Another week" first appears after week 1 runs, and the end buttons only after week 10.
  Command4->hide();
  for (QPushButton* b : endOfExperimentButtons()) b->hide();

  connect(Command6, &QPushButton::clicked, this, &StudyForm::Command6_Click);
  connect(Command4, &QPushButton::clicked, this, &StudyForm::Command4_Click);
  connect(printit, &QPushButton::clicked, this, &StudyForm::printit_Click);
  // The lambda calls the virtual Command5_Click, so each study's own "Another experiment" handler
  // runs.
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command7, &QPushButton::clicked, this, &StudyForm::Command7_Click);
  connect(Command1, &QPushButton::clicked, this, &StudyForm::Command1_Click);
}

std::vector<QPushButton*> StudyForm::endOfExperimentButtons() const {
  std::vector<QPushButton*> buttons{printit, Command5, Command6, Command7};
  // Each study's own button is absent, so only the other studies' buttons join the list.
  for (QPushButton* b : {Command8, Command9}) {
    if (b) buttons.push_back(b);
  }
  // The protein requirement study offers the amino acid requirements from the start.
  if (Command2 && study_ != blocks::Study::ProteinRequirement) buttons.push_back(Command2);
  return buttons;
}

void StudyForm::newExperiment() {
  balance::startExperiment(state_);
  // The generator is reseeded from the clock, so each experiment's daily draws differ from the
  // last.
  Program::get().random().seedFromClock();
}

void StudyForm::printGrowthNote() {
  // The box holds the note alone: a new experiment clears what the last one printed.
  Picture1->cls();
  Picture1->print(text::growthNote(state_.person.who, state_.person.age));
  // The box is shown only for a person who is still growing and is never hidden here; Command6
  // hides it when leaving.
  if (text::stillGrowing(state_.person.age)) Picture1->show();
}

void StudyForm::printHeadings(const std::string* weekHeading) {
  // A null heading prints only the table heading and leaves the week column as it is.
  if (weekHeading) {
    Picture2->print(text::weekHeading(*weekHeading));
    Picture2->endLine();
  }
  Picture3->print({text::kTableHeading});
  Picture3->endLine();
}

void StudyForm::drawEmptyChart() {
  Picture4->draw(balance::emptyChart(state_.maxbalance, state_.growthbalance));
}

// Only clears and hides; the empty chart comes back when the caller's start of the next experiment
// draws it.
void StudyForm::clearExperiment() {
  Picture2->cls();
  Picture2->hide();
  Picture3->cls();
  Picture3->hide();
  Picture4->cls();
  for (QPushButton* b : endOfExperimentButtons()) b->hide();
  savenotice->clear();
  for (QLabel* label : weekLabels) label->setText(" ");
}

bool StudyForm::runWeek(const balance::WeekChoice& choice, QWidget* choiceFrame, bool growthNote) {
  // When the week cannot be run, for example week 11 or a maxbalance of 0, the displays are left
  // as they are and the choice frame stays shown.
  if (!balance::canRunWeek(state_)) return false;
  ombrelle::BusyCursor busy;
  if (growthNote && text::stillGrowing(state_.person.age)) Picture1->show();
  choiceFrame->hide();
  Picture2->show();
  Picture3->show();
  Picture4->show();
  // The week is taken before the run; captions are indexed from 0, so week 1 fills weekLabels[0].
  const int week = state_.week;
  const std::optional<balance::WeekRun> run = balance::runWeek(state_, choice, Program::get().random());
  if (!run) return false;
  ombrelle::printInto(*Picture2, {run->weekColumn});
  weekLabels[week - 1]->setText(QString::fromStdString(run->label));
  ombrelle::printInto(*Picture3, {run->tableRow});
  Picture4->draw(run->bars);
  // Weeks 1 to 9 offer "Another week"; after week 10 the save, navigation and end buttons appear
  // in its place.
  if (balance::offersAnotherWeek(week)) {
    Command4->show();
  } else {
    for (QPushButton* b : endOfExperimentButtons()) b->show();
    Command4->hide();
  }
  return true;
}

void StudyForm::Command4_Click() {
  // This guard keeps state.week at 10 or below, so balance::runWeek is never asked for week 11.
  if (!balance::offersAnotherWeek(state_.week)) return;
  Command4->hide();
  state_.week = state_.week + 1;
  Picture2->hide();
  Picture3->hide();
  // The study resets its own choice before its frame is shown for the new week.
  resetWeekChoice();
  weekChoiceFrame()->show();
}

void StudyForm::printit_Click() {
  // The save button is shown only after week 10, so no simulated day reads the weight restored
  // here.
  state_.person.weight = state_.startweight;
  ombrelle::BusyCursor busy;
  const std::vector<std::string> lines = blocks::resultsBlock(study_, state_);
  ombrelle::saveResults(printit, lines, savenotice);
}

void StudyForm::Command6_Click() {
  // The person form then starts from the weight the study began with, not the one the days
  // changed.
  state_.person.weight = state_.startweight;
  ombrelle::BusyCursor busy;
  Picture1->hide();
  ombrelle::navigate(*this, makePerson(state_));
}

void StudyForm::Command8_Click() { ombrelle::navigate(*this, makeProtreq(state_)); }
void StudyForm::Command9_Click() { ombrelle::navigate(*this, makeEssentials(state_)); }
void StudyForm::Command2_Click() { ombrelle::navigate(*this, makeEaarqt(state_)); }

// Prints with the same printout style that the results frame describes.
void StudyForm::Command7_Click() { ombrelle::printAndEnd(sidraneResults().printout); }

void StudyForm::Command1_Click() { ombrelle::endWithoutPrinting(); }

}  // namespace sidrane
