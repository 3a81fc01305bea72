/*
 * Runs a treadmill study: the user picks one of ten speeds, and OK fills a table of rest and
 * treadmill figures made from the BMR and the program's random source. The rest row is made only
 * for the first speed of a visit; the shared state's restshown, set by "Another speed" and cleared
 * on leaving, tells OK to keep it. Six quiz buttons then ask for the treadmill figures; each typed
 * answer is printed beside the correct value and reveals that column's box. After the sixth answer
 * the user may try another speed or save, the heading and rest row going only with the first
 * successful save.
 */
#include "exercise.h"

#include "assistive.h"
#include "form.h"
#include "program.h"
#include "quorvel_printout.h"
#include "study_forms.h"

namespace quorvel {

using ombrelle::Program;
namespace colour = ombrelle::colour;

namespace {

// A person walking on a treadmill, in pixels.
void drawTreadmill(ombrelle::Canvas* c) {
  // Pixel coordinates on the 200 x 166 picture.
  c->usePixels();
  c->cls();
  c->setDrawWidth(2);
  const QColor ink(40, 40, 40);
  c->circle(90, 30, 12, ink);
  c->line(90, 42, 85, 100, ink);
  c->line(89, 55, 110, 80, ink);
  c->line(89, 55, 70, 82, ink);
  c->line(85, 100, 110, 150, ink);
  c->line(85, 100, 65, 148, ink);
  c->box(30, 150, 180, 162, QColor(128, 128, 128), true);
  c->line(170, 150, 160, 70, ink);
  c->line(160, 70, 130, 70, ink);
  c->box(140, 60, 172, 72, colour::blue, true);
  c->setDrawWidth(1);
}

// What a quiz button asks, as a screen reader hears it: "energy: the energy used in 30 minutes".
QString quizButtonName(const treadmill::QuizItem& item) {
  // The prompt loses a leading "enter "; any other prompt is kept whole.
  QString asks = QString::fromUtf8(item.prompt);
  if (asks.startsWith("enter ")) asks.remove(0, 6);
  return QString::fromUtf8(item.caption) + ": " + asks;
}

// Column i starts at 100 + 84 i: column 7 starts at 688 and, 80 wide, ends at 768 inside the
// 776-wide frame.
constexpr int kColumnX = 100;
constexpr int kColumnStep = 84;
// The Frame2 heads of the eight columns, left to right.
constexpr std::array<const char*, 8> kHeads{"oxygen", "energy", "PAR", "carbon dioxide",
                                            "RQ",     "% carb used", " % fat  used", " g fat   used"};

}  // namespace

exercise::exercise(QuorvelState& state)
    : Form("exercise", quorvelFurniture(), "Picture100", {"Label4", "Label1"}), state_(state) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  Picture100 = furnished().logo;
  Label4 = furnished().titles[0];
  Label1 = furnished().titles[1];

  Label23 = addLabel("Label23", "", {8, 8, 825, 28});
  ombrelle::setFontOf(Label23, "MS Sans Serif", 12, true);
  ombrelle::setTextColor(Label23, colour::blue);
  ombrelle::setBackColor(Label23, QColor(192, 255, 255));
  Label23->setAlignment(Qt::AlignCenter);
  ombrelle::markReadable(Label23);  // whom the treadmill studies, and the BMR

  Frame1 = addFrame("Frame1", "Set the speed for the treadmill", {8, 48, 520, 104}, colour::lightYellow);
  for (int n = 1; n <= 10; ++n) {
    // Two rows of five, 84 pixels apart: Option1..5 at y 28, Option6..10 at y 60, so Option7 is at
    // (100, 60).
    const QRect at{16 + 84 * ((n - 1) % 5), n <= 5 ? 28 : 60, 76, 24};
    Option[n] = addOption(QString("Option%1").arg(n), treadmill::kSpeeds[n - 1].caption, at, Frame1, colour::lightYellow);
    // n is captured by value so each option picks its own speed.
    Option[n]->onClick = [this, n] { Option_Click(n); };
  }
  OK = addButton("OK", "OK", {440, 44, 64, 32}, Frame1);
  connect(OK, &QPushButton::clicked, this, &exercise::OK_Click);
  // OK stays hidden until a speed is picked.
  OK->hide();

  Frame2 = addFrame("Frame2",
                    "Figures show litres oxygen used and carbon dioxide formed over 30 min at rest or on the treadmill",
                    {8, 160, 776, 236}, colour::lightYellow);
  for (int i = 0; i < 8; ++i) {
    // Label5..Label12 head the eight columns.
    Label[5 + i] = addLabel(QString("Label%1").arg(5 + i), kHeads[i], {kColumnX + kColumnStep * i, 24, 80, 34}, Frame2);
    Label[5 + i]->setAlignment(Qt::AlignCenter);
  }
  // Label2 and Label3 name the two rows; Label3 later shows the speed.
  Label[2] = addLabel("Label2", "at rest", {8, 68, 88, 40}, Frame2);
  Label[3] = addLabel("Label3", "", {8, 120, 88, 40}, Frame2);
  // Picture1..8 form the rest row and Picture9..16 the treadmill row, column (n - 1) % 8, so
  // Picture12 is carbon dioxide on the treadmill.
  for (int n = 1; n <= 16; ++n) {
    const int column = (n - 1) % 8;
    const int y = n <= 8 ? 62 : 114;
    Picture[n] = addCanvas(QString("Picture%1").arg(n),
                           QString(kHeads[column]).simplified() + (n <= 8 ? " at rest" : " on the treadmill"),
                           {kColumnX + kColumnStep * column, y, 80, 46}, Frame2);
    if (column == 0 || column == 3) Picture[n]->setForeColor(colour::blue);
    // Of the treadmill row only oxygen and carbon dioxide stay visible; the other boxes wait for
    // their quiz answer.
    if (n > 8 && column != 0 && column != 3) Picture[n]->hide();
  }
  Label13 = addLabel("Label13", "Click the buttons to enter values", {8, 168, 400, 22}, Frame2);
  ombrelle::markReadable(Label13);
  // Quiz k's button sits under column quizColumn[k - 1]; the oxygen and carbon dioxide columns
  // have no question.
  static const int quizColumn[] = {1, 2, 4, 5, 6, 7};
  for (int k = 1; k <= 6; ++k) {
    const treadmill::QuizItem& item = treadmill::kQuiz[k - 1];
    Command[k] = addButton(item.button, item.caption, {kColumnX + kColumnStep * quizColumn[k - 1], 196, 80, 28}, Frame2);
    connect(Command[k], &QPushButton::clicked, this, [this, k] { quiz_Click(k); });
    // A button's caption names only a column: a screen reader hears what it asks for too.
    Command[k]->setAccessibleName(quizButtonName(item));
  }
  ombrelle::setBackColor(Command[1], colour::fromBgr(0x0000FF00));
  Frame2->hide();

  // The answers canvas stays hidden until the first answer.
  Picture[17] = addCanvas("Picture17", "quiz answer", {8, 404, 776, 190});
  Picture[17]->hide();
  ombrelle::speakWhenShown(Picture[17]);
  // The answers read between the quiz's instruction and its questions: Tab from an answer goes on
  // to the next question.
  ombrelle::readAfter(Label13, {Picture[17]});
  Picture18 = addCanvas("Picture18", "a person walking on a treadmill", {8, 598, 200, 166});
  Picture18->setBorder(false);
  drawTreadmill(Picture18);

  goactivity = addButton("goactivity", "Choose a person to study", {792, 280, 225, 25});
  diary = addButton("diary", "Energy diary", {792, 312, 225, 25});
  diet = addButton("diet", "Vary food intake", {792, 344, 225, 25});
  another = addButton("another", "Another speed", {792, 440, 225, 25});
  ombrelle::markDiscarding({another});  // it clears the table of this speed
  printit = addButton("printit", "Save these results  to print", {792, 600, 225, 25});
  savenotice = addLabel("savenotice", "", {792, 536, 225, 60});
  ombrelle::setTextColor(savenotice, colour::red);
  yesprint = addButton("yesprint", "Print the results and end", {792, 664, 225, 25});
  endit = addButton("endit", "End without printing", {792, 696, 225, 25});
  ombrelle::markEnding({yesprint, endit});
  // Saving and another speed wait for the sixth answer.
  printit->hide();
  another->hide();
  connect(another, &QPushButton::clicked, this, &exercise::another_Click);
  connect(printit, &QPushButton::clicked, this, &exercise::printit_Click);
  connect(goactivity, &QPushButton::clicked, this, &exercise::goactivity_Click);
  connect(diary, &QPushButton::clicked, this, &exercise::diary_Click);
  connect(diet, &QPushButton::clicked, this, &exercise::diet_Click);
  connect(yesprint, &QPushButton::clicked, this, &exercise::yesprint_Click);
  connect(endit, &QPushButton::clicked, this, &exercise::endit_Click);
}

void exercise::Form_Load() {
  // Seeding from the clock on each opening keeps visits from repeating the same figures.
  Program::get().random().seedFromClock();
  const profile::PersonProfile& p = state_.person;
  Label23->setText(QString::fromStdString(
      treadmill::titleCaption(p.who, p.age, p.weight, p.height, state_.bmr, state_.energyunit)));
}

void exercise::Option_Click(int index) {
  // speed_ points into the constant speed table, so it stays valid after the option changes.
  speed_ = &treadmill::kSpeeds[index - 1];
  OK->show();
}

void exercise::printRow(int tableRow, const treadmill::Row& row) {
  // Each of the eight boxes gets its figure and, where there is one, a unit line; tableRow 0 is
  // rest, 1 the treadmill.
  const auto boxes = treadmill::boxTexts(row, state_.energyunit);
  for (int i = 0; i < 8; ++i) {
    ombrelle::Canvas* box = tableBox(tableRow, i);
    box->print({boxes[i].figure});
    if (boxes[i].unitLine) box->print({*boxes[i].unitLine});
  }
}

void exercise::OK_Click() {
  // Nothing happens until a speed is picked.
  if (!speed_) return;
  Frame1->hide();
  const double bmr = state_.bmr.number();
  ombrelle::Random& random = Program::get().random();
  // After another_Click restshown is 1, so rest_ and the rest row already printed are kept.
  if (state_.restshown != 1) {
    Frame2->show();
    rest_ = treadmill::restRow(bmr, state_.energyunit, random);
    printRow(0, *rest_);
  }
  // Each OK makes a new treadmill row; shownSpeed_ keeps its speed for the label and the save.
  tread_ = treadmill::treadmillRow(bmr, *speed_, state_.energyunit, random);
  shownSpeed_ = speed_->speed;
  printRow(1, tread_);
  Label[3]->setText(QString("%1 kph").arg(shownSpeed_));
  for (QWidget* w : std::initializer_list<QWidget*>{tableBox(1, 0), tableBox(1, 3), Label[3], Label13}) w->show();
  for (int k = 1; k <= 6; ++k) Command[k]->show();
}

void exercise::quiz_Click(int item) {
  const treadmill::QuizItem& q = treadmill::kQuiz[item - 1];
  ombrelle::Canvas* answers = answerBox();
  // The first question clears the answers of an earlier round.
  if (item == 1) answers->cls();
  const ombrelle::PromptAnswer typed = ombrelle::inputBox(q.prompt, "", "", 2500, 5000);
  // The typed text is printed beside the value held in tread_.
  answers->print(treadmill::answerLine(q, typed.text, tread_));
  // The answer beside the correct value is spoken as it appears, the first and every later one.
  if (item == 1 || answers->isVisible()) ombrelle::showAndSpeak(answers);
  answers->endLine();
  // The answer reveals its column's treadmill box and hides its button, so each question is asked
  // once per round.
  tableBox(1, q.box)->show();
  Command[item]->hide();
  if (item == 6) {
    Label13->hide();
    another->show();
    printit->show();
  }
}

void exercise::another_Click() {
  // restshown 1 makes the next OK keep the rest row.
  state_.restshown = 1;
  Label[3]->hide();
  answerBox()->cls();
  answerBox()->hide();
  // Only the treadmill row is cleared; the rest row stays.
  for (int i = 0; i < 8; ++i) {
    tableBox(1, i)->cls();
    tableBox(1, i)->hide();
  }
  Frame1->show();
  another->hide();
}

void exercise::printit_Click() {
  std::vector<std::string> lines;
  // The heading and the rest row go with the first save of a visit, whichever speed that is.
  if (!headingSaved_ && rest_) {
    const profile::PersonProfile& p = state_.person;
    lines = treadmill::headingLines({p.who, p.age, p.weight, p.height, state_.bmr}, state_.energyunit, *rest_);
  }
  for (const std::string& line : treadmill::speedLines(shownSpeed_, tread_)) lines.push_back(line);
  // headingSaved_ is set only when a save succeeds, so a failed first save sends the heading again
  // next time.
  if (ombrelle::saveResults(printit, lines, savenotice)) headingSaved_ = true;
}

void exercise::leave(ombrelle::Form* target) {
  // Clearing restshown makes the next visit build a fresh rest row.
  state_.restshown = 0;
  navigate(*this, target);
}

void exercise::diary_Click() { leave(makeActivit(state_)); }
void exercise::diet_Click() { leave(makeVaryen(state_)); }
void exercise::goactivity_Click() { leave(makePerson(state_)); }

void exercise::yesprint_Click() { printResultsAndEnd({yesprint, endit}); }

void exercise::endit_Click() { endWithoutPrinting(); }

// A new treadmill form on the shared state, for navigation from other forms.
ombrelle::Form* makeExercise(QuorvelState& state) { return new exercise(state); }

}  // namespace quorvel
