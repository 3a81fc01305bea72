/*
 * Runs the food intake study: the person is fed at a chosen fraction of the requirement, one week
 * at a time, and each week's intake and weight are added to a table and a graph. The constructor
 * lays out the widgets. setUp builds a food::Experiment from the person, PAL and BMR held in the
 * shared QuorvelState, then prints week 0 and draws the grid. Each OK click runs one week at the
 * last fraction picked. Another week shows the option frame again. Another experiment puts back
 * the weight saved in startweight_ and calls setUp again. Saving, printing and moving to the other
 * studies work from the same shared state.
 */
#include "varyen.h"

#include "format.h"
#include "form.h"
#include "keyboard_focus.h"
#include "person_model.h"
#include "program.h"
#include "quorvel_printout.h"
#include "study_forms.h"

namespace quorvel {

using ombrelle::Program;
namespace colour = ombrelle::colour;

namespace {

// A person standing on weighing scales, in pixels.
void drawScales(ombrelle::Canvas* c) {
  // Switches to pixels before clearing, so the figure's coordinates fit the 135 x 146 canvas it is
  // drawn on.
  c->usePixels();
  c->cls();
  c->setDrawWidth(2);
  const QColor ink(40, 40, 40);
  c->circle(67, 18, 12, ink);
  c->line(67, 30, 67, 80, ink);
  c->line(67, 42, 45, 70, ink);
  c->line(67, 42, 89, 70, ink);
  c->line(67, 80, 55, 118, ink);
  c->line(67, 80, 79, 118, ink);
  c->box(30, 118, 104, 134, QColor(192, 192, 192), true);
  c->box(30, 118, 104, 134, ink);
  c->box(58, 122, 76, 130, colour::white, true);
  // Puts the pen back to width 1 for anything drawn on this canvas later.
  c->setDrawWidth(1);
}

// varyen's logo sits at the very top, with the family name a little higher under it.
ombrelle::Furniture varyenFurniture() {
  // Starts from the study's common furniture and moves only the logo and the first title.
  ombrelle::Furniture f = quorvelFurniture();
  f.logo = {848, 0};
  f.titles[0].geometry.moveTop(104);
  return f;
}

}  // namespace

varyen::varyen(QuorvelState& state) : Form("varyen", varyenFurniture(), "Picture4", {"Label4", "Label3"}), state_(state) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  // The logo and titles come from the furniture named in the Form call above, not from new
  // widgets.
  Picture4 = furnished().logo;
  Label4 = furnished().titles[0];
  Label3 = furnished().titles[1];

  // Both labels are built the same way and differ only in name and height: Label1 at y 8, Label2
  // at y 40.
  for (QLabel** l : {&Label1, &Label2}) {
    *l = addLabel(l == &Label1 ? "Label1" : "Label2", "", {8, l == &Label1 ? 8 : 40, 689, 26});
    ombrelle::setBackColor(*l, QColor(192, 255, 255));
    ombrelle::setTextColor(*l, colour::blue);
    (*l)->setAlignment(Qt::AlignCenter);
  }
  // Whom the studies are for, then the BMR, the PAL and the requirement that the week's intake is
  // measured against.
  ombrelle::markReadable(Label1);
  ombrelle::markReadable(Label2);

  Frame1 = addFrame("Frame1",
                    " In these studies you may vary food intake for 1 week at a time  and see the effect on body weight",
                    {8, 76, 689, 180}, colour::lightYellow);
  for (size_t i = 0; i < food::kFeedingLevels.size(); ++i) {
    const food::FeedingLevel& level = food::kFeedingLevels[i];
    // Skips the six letters of "Option" and reads the number after them, so "Option12" gives n =
    // 12. That number is also the index into Option, which has slots 0 to 12.
    const int n = std::stoi(level.option + 6);
    QRect at;
    // Option1, the full requirement, sits alone on the right. Options 2 to 6 fill the left column
    // and 8 and up fill the middle one; for example n = 8 goes at y 32 and n = 12 at y 32 + 28 * 4
    // = 144.
    if (n == 1) at = {470, 32, 200, 24};
    else if (n <= 6) at = {16, 32 + 28 * (n - 2), 200, 24};
    else at = {236, 32 + 28 * (n - 8), 200, 24};
    Option[n] = addOption(level.option, level.caption, at, Frame1, colour::lightGrey);
    const double fraction = level.fraction;
    // The fraction is captured by value, so each option sets its own level.
    Option[n]->onClick = [this, fraction] { Option_Click(fraction); };
  }
  Command2 = addButton("Command2", "OK", {520, 130, 100, 32}, Frame1);
  connect(Command2, &QPushButton::clicked, this, &varyen::Command2_Click);

  // The week table: 3255 x 2895 twips.
  Picture1 = addCanvas("Picture1", "week table", {562, 270, 217, 193});
  Picture1->hide();
  // The weight graph: 8295 x 7455 twips at the bottom left.
  Picture2 = addCanvas("Picture2", "weight graph", {8, 268, 553, 497});
  Picture2->setForeColor(colour::lightGrey);
  Picture2->setDrawWidth(2);
  // Its grid bears no labels; the table beside it gives the figures.
  Picture2->showsResult(QStringLiteral("body weight, weeks 0 to 9"));
  Picture3 = addCanvas("Picture3", "a person standing on weighing scales", {600, 500, 135, 146});
  Picture3->setBorder(false);
  drawScales(Picture3);
  Picture3->hide();

  goactivity = addButton("goactivity", "Choose a person to study", {784, 280, 233, 25});
  diary = addButton("diary", "Energy diary", {784, 312, 233, 25});
  diet = addButton("diet", "Vary food intake", {784, 344, 233, 25});
  treadmill = addButton("treadmill", "Exercise on a treadmill", {784, 376, 233, 25});
  anotherweek = addButton("anotherweek", "Another week", {784, 440, 233, 25});
  newexpt = addButton("newexpt", "Another experiment", {784, 472, 233, 25});
  ombrelle::markDiscarding({newexpt});  // it clears the weeks so far
  printit = addButton("printit", "Save these results  to print", {784, 600, 233, 25});
  savenotice = addLabel("savenotice", "", {784, 536, 233, 60});
  ombrelle::setTextColor(savenotice, colour::red);
  yesprint = addButton("yesprint", "Print the results and end", {784, 664, 233, 25});
  endit = addButton("endit", "End without printing", {784, 696, 233, 25});
  ombrelle::markEnding({yesprint, endit});
  // These buttons appear only as weeks are run (see Command2_Click).
  for (QWidget* w : std::initializer_list<QWidget*>{diet, anotherweek, newexpt, printit}) w->hide();
  connect(anotherweek, &QPushButton::clicked, this, &varyen::anotherweek_Click);
  connect(newexpt, &QPushButton::clicked, this, &varyen::newexpt_Click);
  connect(printit, &QPushButton::clicked, this, &varyen::printit_Click);
  connect(diary, &QPushButton::clicked, this, &varyen::diary_Click);
  connect(goactivity, &QPushButton::clicked, this, &varyen::goactivity_Click);
  connect(treadmill, &QPushButton::clicked, this, &varyen::treadmill_Click);
  connect(yesprint, &QPushButton::clicked, this, &varyen::yesprint_Click);
  connect(endit, &QPushButton::clicked, this, &varyen::endit_Click);
}

void varyen::Form_Load() { setUp(); }

void varyen::setUp() {
  // An empty PAL falls back to 1.2 before the experiment reads it.
  if (state_.pal.isEmpty()) state_.pal = 1.2;
  profile::PersonProfile& p = state_.person;
  // Kept before the weight is replaced below, so that newexpt_Click can start the next experiment
  // from the same weight.
  startweight_ = p.weight;
  const std::string who = p.who;
  const int age = p.age;
  const double height = p.height;
  // The BMR function captures the person's details by value, so the experiment can work out the
  // BMR again at each new weight.
  experiment_ = std::make_unique<food::Experiment>(
      p.weight.number(), state_.pal.number(), state_.bmr.number(),
      [who, age, height](double w) { return profile::bmrMegajoules(who, age, w, height); });

  Label1->setText(QString::fromStdString(food::personCaption(p.who, p.age, p.weight)));
  Label2->setText(QString::fromStdString(food::requirementCaption(state_.bmr, state_.energyunit, state_.pal,
                                                                  experiment_->energyRequirement())));
  Picture1->cls();
  Picture1->print(food::tableHeading());
  // A new experiment starts at the requirement, and the form shows it so.
  feedfraction_ = 1;
  Option[1]->select();
  // From here on the person's weight is the experiment's starting weight text, and it is printed
  // as week 0.
  p.weight = experiment_->startWeightText();
  Picture1->print(food::tableRow(0, experiment_->startIntakeText(), state_.energyunit, p.weight.text()));

  Picture2->useTwips();
  // The grid is drawn in twips, after the switch on the line above.
  for (const food::Segment& s : food::gridLines()) Picture2->line(s.x1, s.y1, s.x2, s.y2, Picture2->foreColor());
}

void varyen::Option_Click(double fraction) { feedfraction_ = fraction; }

void varyen::Command2_Click() {
  const std::optional<food::WeekResult> week = experiment_->runWeek(feedfraction_);
  if (!week) return;  // nine weeks are the most an experiment runs
  // Hiding the frame stops the fraction from changing until Another week is clicked.
  Frame1->hide();
  Picture3->show();
  Picture1->print(food::tableRow(week->week, week->intakeText, state_.energyunit, week->weightText));
  if (week->segment) {
    const food::Segment& s = *week->segment;
    Picture2->line(s.x1, s.y1, s.x2, s.y2, colour::red);
  }
  Picture1->show();
  // When the last week has run, only a new experiment or saving is offered; otherwise the student
  // goes on with another week.
  if (experiment_->finished()) {
    newexpt->show();
    printit->show();
  } else {
    anotherweek->show();
  }
}

void varyen::anotherweek_Click() {
  anotherweek->hide();
  Frame1->show();
}

void varyen::newexpt_Click() {
  // The weight is restored before setUp, because setUp reads it as the new experiment's start.
  state_.person.weight = startweight_;
  Picture1->cls();
  Picture2->cls();
  Frame1->show();
  setUp();
  newexpt->hide();
}

void varyen::printit_Click() {
  const profile::PersonProfile& p = state_.person;
  // The block is built from the person as they now stand and from the experiment's table of weeks.
  food::BlockInput in{p.who, p.age, p.weight, state_.bmr, state_.pal, state_.energyunit, experiment_->table()};
  // savenotice is where saveResults reports a save it could not write.
  ombrelle::saveResults(printit, food::blockLines(in), savenotice);
}

void varyen::diary_Click() { navigate(*this, makeActivit(state_)); }
void varyen::goactivity_Click() { navigate(*this, makePerson(state_)); }
void varyen::treadmill_Click() { navigate(*this, makeExercise(state_)); }

void varyen::yesprint_Click() {
  printResultsAndEnd({yesprint, endit});
}

void varyen::endit_Click() { endWithoutPrinting(); }

// Hands the new form to the caller.
ombrelle::Form* makeVaryen(QuorvelState& state) { return new varyen(state); }

}  // namespace quorvel
