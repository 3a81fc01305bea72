/*
 * Keeps a day's diary of time spent in seven activity categories and shows the energy each costs.
 * A row's "enter time" button opens the time picker, whose options write hours and minutes into
 * the form's entry fields. Its OK passes them to the diary model, which takes or refuses the time;
 * on success the rows, total, PAL and pie chart are redrawn from the times held in the shared
 * state. The "examples" buttons swap the picker or chart for a category's example text and
 * drawing. Energies, total and PAL go back into the shared state as text, which the save and the
 * other studies read.
 */
#include "activit.h"

#include <vector>

#include "diary.h"
#include "format.h"
#include "form.h"
#include "keyboard_focus.h"
#include "quorvel_printout.h"
#include "program.h"
#include "study_forms.h"

namespace quorvel {

using ombrelle::Canvas;
using ombrelle::Program;
namespace colour = ombrelle::colour;
// The diary model; `diary` on its own is the form's "Energy diary" button.
namespace dm = ::quorvel::diary;

namespace {

// The example activities of each category, lines separated by a line feed.
constexpr std::array<const char*, 7> kExamples{
    "Rest activities PAR 1.0 - 1.4\n\nLying, standing or sitting at rest\n\neg watching TV, reading, writing, using "
    "a computer, playing cards and board games.",
    "Light work PAR 1.5 - 1.8\n\nSitting: sewing, knitting, playing piano, driving\n\nStanding: preparing "
    "vegetables, washing dishes, ironing, general office and laboratory work",
    "Moderate work PAR 1.9 - 2.4\n\nStanding: mixed household chores, cooking, playing snooker or bowls",
    "Moderately heavy work PAR 2.5 - 3.3\n\nStanding: dressing, undressing, showering, making beds, vacuum "
    "cleaning\nWalking 3-4 km /hour, playing cricket\nOccupational: tailoring, electrical and machine-tool "
    "industry, painting and decorating",
    "Heavy work or light exercise PAR 3.3 - 4.4\n\nStanding: mopping floors, gardening, cleaning windows, playing "
    "table tennis, sailing\nWalking 4-6 km /hour,playing golf\nOccupational: motor vehicle repairs, carpentry and "
    "joinery, chemical industry, bricklaying",
    "Moderate exercise PAR 4.5 - 5.9\nStanding: polishing furniture, chopping wood, heavy gardening, playing "
    "volleyball\nWalking 6-7 km / hour\nExercise: dancing, moderate swimming, gentle cycling, slow "
    "jogging\nOccupational: labouring, hoeing, road construction, digging and shovelling, felling trees",
    "Vigorous exercise PAR 6.0 - 7.9\n\nWalking uphill with a load, or cross-country, climbing stairs\n\nExercise: "
    "jogging, cycling, energetic swimming, skiing, playing tennis or football",
};

// The colour square of the examples is a lighter cyan for light work than the chart's.
const std::array<QColor, 7> kExampleColours{QColor(255, 255, 255), QColor(128, 255, 255), QColor(0, 255, 0),
                                            QColor(255, 255, 0),   QColor(255, 0, 255),   QColor(0, 0, 255),
                                            QColor(255, 0, 0)};

// k is the 1-based category, so category k reads entry k - 1 of the diary's category table.
QColor categoryColour(int k) {
  const dm::Category& c = dm::kCategories[k - 1];
  return QColor(c.red, c.green, c.blue);
}

// A figure of a person in pixels: head at (x, y), body down to the hips.
void figure(Canvas* c, double x, double y, const QColor& ink) {
  // The head has radius 7, so the body starts at its bottom; for figure(c, 40, 25) the hips are at
  // (40, 65) and the feet at (30, 95) and (50, 95).
  c->circle(x, y, 7, ink);
  c->line(x, y + 7, x, y + 40, ink);
  c->line(x, y + 40, x - 10, y + 70, ink);
  c->line(x, y + 40, x + 10, y + 70, ink);
}

// What the drawing of each category's example shows, as a screen reader names it.
constexpr std::array<const char*, 7> kCartoons{
    "a woman at a desk working at a computer", "a scientist at a bench of flasks",
    "a cook stirring steaming pots on a stove", "a painter with a brush and a pot of paint",
    "a man mopping the floor",                 "a man digging with a spade",
    "a skier going downhill"};

// The category's name without its PAR range: "Light work".
QString categoryName(int k) { return QString(dm::kCategories[k - 1].caption).section(':', 0, 0); }

// Small drawings of one example activity of each category.
void drawCartoon(Canvas* c, int k) {
  // Drawing is in pixels on a cleared canvas, so the coordinates below fit the 160 x 115 example
  // and entry pictures.
  c->usePixels();
  c->cls();
  c->setDrawWidth(2);
  const QColor ink(40, 40, 40);
  // Rest borrows light work's colour; every other category tints its drawing in its own chart
  // colour.
  const QColor tint = categoryColour(k == 1 ? 2 : k);
  switch (k) {
    case 1:  // at a desk with a computer
      figure(c, 40, 25, ink);
      c->line(40, 45, 70, 50, ink);
      c->box(60, 60, 130, 66, ink, true);
      c->box(85, 28, 120, 56, ink);
      c->box(89, 32, 116, 52, tint, true);
      break;
    case 2:  // at a bench of flasks
      figure(c, 30, 25, ink);
      c->line(30, 45, 60, 55, ink);
      c->box(50, 75, 140, 80, ink, true);
      for (int i = 0; i < 3; ++i) {
        const double x = 70 + 25 * i;
        c->line(x - 8, 74, x, 52, ink);
        c->line(x + 8, 74, x, 52, ink);
        c->line(x - 8, 74, x + 8, 74, ink);
        c->line(x, 52, x, 44, ink);
      }
      break;
    case 3:  // stirring pots on a stove
      figure(c, 30, 25, ink);
      c->line(30, 45, 75, 40, ink);
      c->box(60, 70, 140, 100, ink);
      c->box(66, 52, 96, 70, tint, true);
      c->box(104, 52, 134, 70, tint, true);
      // One arc over each pot, at x 81 and 119, the middles of the two pots drawn above.
      for (int i = 0; i < 2; ++i) c->arc(81 + 38 * i, 40, 8, 0, 3.1, ink);
      break;
    case 4:  // painting with a brush
      figure(c, 40, 25, ink);
      c->line(40, 45, 80, 30, ink);
      c->line(80, 30, 90, 20, ink);
      c->box(100, 10, 140, 90, tint, true);
      c->box(60, 88, 80, 100, ink);
      break;
    case 5:  // mopping the floor
      figure(c, 50, 25, ink);
      c->line(50, 45, 90, 50, ink);
      c->line(75, 20, 100, 95, ink);
      c->box(85, 95, 125, 100, tint, true);
      break;
    case 6:  // digging with a spade
      figure(c, 50, 25, ink);
      c->line(50, 45, 85, 55, ink);
      c->line(75, 30, 100, 85, ink);
      c->box(92, 85, 108, 100, ink, true);
      c->box(10, 100, 140, 104, QColor(140, 90, 40), true);
      break;
    default:  // skiing downhill
      c->line(10, 40, 150, 105, ink);
      figure(c, 70, 25, ink);
      c->line(70, 45, 95, 60, ink);
      c->line(45, 85, 100, 100, tint);
      c->line(50, 80, 105, 95, tint);
      break;
  }
  // The width goes back to 1 so later drawing on the same canvas is not thick.
  c->setDrawWidth(1);
}

}  // namespace

// The base form takes the form's name, the shared furniture and the names of the logo and two
// title labels, which furnished() hands back as widgets below.
Activit::Activit(QuorvelState& state)
    : Form("Activit", quorvelFurniture(), "Picture12", {"Label31", "Label30"}), state_(state) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  Picture12 = furnished().logo;
  Label31 = furnished().titles[0];
  Label30 = furnished().titles[1];

  Label23 = addLabel("Label23", "", {8, 8, 825, 25});
  ombrelle::setBackColor(Label23, QColor(192, 255, 255));
  ombrelle::setTextColor(Label23, colour::blue);
  Label23->setAlignment(Qt::AlignCenter);
  // Whom the diary is kept for, and the BMR it is built on: the diary opens on it, as the first
  // text its opening shows.
  ombrelle::markReadable(Label23);

  // Index 0 is empty because rest has no enter-time button.
  static const char* const timNames[] = {"", "tim2", "tim3", "tim4", "tim5", "tim6", "tim7"};
  for (int k = 1; k <= 7; ++k) {
    const int i = k - 1;
    // Rows are 40 pixels apart from y = 48: row 1 at 48, row 7 at 288.
    const int y = 48 + 40 * i;
    // Names follow the rows: Shape3..Shape9 here, then Label1..7 for captions, Label8..14 for
    // times and Label16..22 for energies.
    Shape[i] = addLabel(QString("Shape%1").arg(k + 2), "", {8, y + 2, 22, 22});
    ombrelle::setBackColor(Shape[i], categoryColour(k));
    ombrelle::setBorder(Shape[i], true);
    Shape[i]->setAccessibleName("chart colour for " + categoryName(k));
    Label[i] = addLabel(QString("Label%1").arg(k), dm::kCategories[i].caption, {36, y, 292, 28});
    Label[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ombrelle::setBackColor(Label[i], colour::white);
    // Every row has the same buttons: a screen reader hears which activity each one is for.
    const QString activity = categoryName(k);
    parex[i] = addButton(QString("parex%1").arg(k), "examples", {332, y, 72, 28});
    parex[i]->setAccessibleName("examples for " + activity.toLower());
    // k is captured by value, so each button reports its own row.
    connect(parex[i], &QPushButton::clicked, this, [this, k] { parex_Click(k); });
    timeLabel[i] = addLabel(QString("Label%1").arg(k + 7), "", {410, y, 112, 28});
    timeLabel[i]->setAlignment(Qt::AlignCenter);
    ombrelle::setBackColor(timeLabel[i], colour::white);
    ombrelle::markReadable(timeLabel[i], activity + " time");
    // Rest gets no button, so tim[0] stays null and the loops over tim check for it.
    if (k > 1) {
      tim[i] = addButton(timNames[i], "enter time", {528, y, 84, 28});
      tim[i]->setAccessibleName("enter time for " + activity.toLower());
      connect(tim[i], &QPushButton::clicked, this, [this, k] { tim_Click(k); });
    }
    energyLabel[i] = addLabel(QString("Label%1").arg(k + 15), "", {618, y, 150, 28});
    energyLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ombrelle::markReadable(energyLabel[i], activity + " energy");
  }
  // Total and PAL sit under the rows, at y 334 and 364, with their figures in the energy column.
  Label25 = addLabel("Label25", " Total daily energy expenditure ", {332, 334, 280, 24});
  Label24 = addLabel("Label24", "", {618, 334, 150, 24});
  Label24->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The figure is named by its caption without the padding blanks.
  ombrelle::markReadable(Label24, Label25->text().trimmed());
  Label27 = addLabel("Label27", " Physical Activity Level (PAL)", {332, 364, 280, 24});
  Label28 = addLabel("Label28", "", {618, 364, 150, 24});
  Label28->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ombrelle::markReadable(Label28, Label27->text().trimmed());

  // The chart box: 1692 x 1572 twips.
  Picture1 = addCanvas("Picture1", "chart of the day's activities", {40, 410, 113, 105});
  Picture1->setBorder(false);
  // Its key is the rows' captions, each beside the square of its colour.
  Picture1->showsResult(std::vector<QLabel*>(Label.begin(), Label.end()));

  // The time entry.
  Frame1 = addFrame("Frame1", "", {176, 400, 560, 330}, colour::lightYellow);
  // Frame2 and Frame3 are plain child widgets of the entry frame, holding the tens-of-hours and
  // minutes columns.
  Frame2 = new QWidget(Frame1);
  Frame2->setObjectName("Frame2");
  Frame2->setAccessibleName("tens of hours");
  Frame2->setGeometry(12, 28, 80, 80);
  Frame3 = new QWidget(Frame1);
  Frame3->setObjectName("Frame3");
  Frame3->setAccessibleName("minutes");
  Frame3->setGeometry(200, 28, 90, 292);
  // Each option writes its value through the pointer into the form's own entry field, so the
  // pointers live as long as the form; Option3, for one, sets entryhourtens_ to 20.
  auto addEntryOption = [this](int n, const char* caption, QWidget* parent, int y, int* variable, int value) {
    Option[n] = addOption(QString("Option%1").arg(n), caption, {4, y, 84, 22}, parent, colour::lightYellow);
    Option[n]->onClick = [variable, value] { *variable = value; };
  };
  static const char* const tens[] = {"00 h", "10 h", "20 h"};
  // Option1..3 give 0, 10 and 20 hours, 24 pixels apart.
  for (int i = 0; i < 3; ++i) addEntryOption(1 + i, tens[i], Frame2, 24 * i, &entryhourtens_, 10 * i);
  // The units of hours belong to Frame1 itself, but a column of their own keeps them apart from
  // the options of Frame2 and Frame3, which Qt would otherwise count in the same exclusive group.
  auto* unitsColumn = new QWidget(Frame1);
  unitsColumn->setObjectName("Frame1units");
  unitsColumn->setAccessibleName("hours");
  unitsColumn->setGeometry(100, 28, 90, 292);
  static const char* const units[] = {"0 h", "1 h", "2 h", "3 h", "4 h", "5 h", "6 h", "7 h", "8 h", "9 h"};
  // Option4..13 give 0 to 9 hours; picking Option3 and Option7 makes the entry 20 + 3 = 23 hours.
  for (int i = 0; i < 10; ++i) addEntryOption(4 + i, units[i], unitsColumn, 29 * i, &entryhourunits_, i);
  // The option number of each minute choice in the order of the minutes: the choice at index i
  // sets 5 * i minutes, so Option26 gives 45.
  static const int minuteOptions[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 26, 24, 25};
  static const char* const minutes[] = {"0  min", "5 min",  "10 min", "15 min", "20 min", "25 min",
                                        "30 min", "35 min", "40 min", "45 min", "50 min", "55 min"};
  for (int i = 0; i < 12; ++i)
    addEntryOption(minuteOptions[i], minutes[i], Frame3, 24 * i, &entryminutes_, 5 * i);
  settime = addButton("settime", "OK", {330, 280, 100, 32}, Frame1);
  connect(settime, &QPushButton::clicked, this, &Activit::settime_Click);
  static const char* const entryPictureNames[] = {"", "Picture17", "Picture16", "Picture15",
                                                  "Picture14", "Picture13", "Picture11"};
  // Only categories 2..7 get an entry picture, so entryPicture[0] stays null.
  for (int k = 2; k <= 7; ++k) {
    entryPicture[k - 1] = addCanvas(entryPictureNames[k - 1], kCartoons[k - 1], {330, 40, 160, 115}, Frame1);
    drawCartoon(entryPicture[k - 1], k);
    entryPicture[k - 1]->hide();
  }
  // The picker stays hidden until a row's enter-time button opens it.
  Frame1->hide();

  // The two message panels at the lower left, each with its OK button.
  Picture2 = addMessagePanel("Picture2", {8, 560, 400, 80});
  Command2 = addButton("Command2", "OK", {300, 44, 80, 26}, Picture2);
  connect(Command2, &QPushButton::clicked, this, &Activit::Command2_Click);
  Picture3 = addMessagePanel("Picture3", {8, 560, 400, 80});
  Picture3->setForeColor(colour::black);
  Command1 = addButton("Command1", "OK", {300, 44, 80, 26}, Picture3);
  connect(Command1, &QPushButton::clicked, this, &Activit::Command1_Click);

  // The examples.
  Shape1 = addLabel("Shape1", "", {176, 404, 22, 22});
  ombrelle::setBorder(Shape1, true);
  Shape1->hide();
  Label15 = addLabel("Label15", "", {208, 400, 380, 250});
  ombrelle::setBackColor(Label15, colour::white);
  ombrelle::markReadable(Label15);  // the examples of a category, heard as they appear
  Label15->hide();
  for (int k = 1; k <= 7; ++k) {
    // Picture4..Picture10 hold one drawing per category, all at the same spot, shown one at a
    // time.
    examplePicture[k - 1] = addCanvas(QString("Picture%1").arg(k + 3), kCartoons[k - 1], {600, 400, 160, 115});
    drawCartoon(examplePicture[k - 1], k);
    examplePicture[k - 1]->hide();
  }
  Command3 = addButton("Command3", "OK", {208, 660, 100, 28});
  connect(Command3, &QPushButton::clicked, this, &Activit::Command3_Click);
  Command3->hide();

  // The button column.
  goactivity = addButton("goactivity", "Choose a person to study", {784, 280, 233, 25});
  diary = addButton("diary", "Energy diary", {784, 312, 233, 25});
  diet = addButton("diet", "Vary food intake", {784, 344, 233, 25});
  treadmill = addButton("treadmill", "Exercise on a treadmill", {784, 376, 233, 25});
  calculator = addButton("calculator", "Convert imperial to metric units", {784, 408, 233, 25});
  printit = addButton("printit", "Save these results  to print", {784, 600, 233, 25});
  savenotice = addLabel("savenotice", "", {784, 540, 233, 56});
  ombrelle::setTextColor(savenotice, colour::red);
  yesprint = addButton("yesprint", "Print the results and end", {784, 664, 233, 25});
  endit = addButton("endit", "End without printing", {784, 696, 233, 25});
  ombrelle::markEnding({yesprint, endit});
  for (QWidget* w : std::initializer_list<QWidget*>{goactivity, diary, calculator, diet, treadmill, printit})
    w->hide();
  connect(printit, &QPushButton::clicked, this, &Activit::printit_Click);
  connect(diet, &QPushButton::clicked, this, &Activit::diet_Click);
  connect(treadmill, &QPushButton::clicked, this, &Activit::treadmill_Click);
  connect(yesprint, &QPushButton::clicked, this, &Activit::yesprint_Click);
  connect(endit, &QPushButton::clicked, this, &Activit::endit_Click);
}

// The entry minutes start at 0 on each opening.
void Activit::Form_Load() {
  entryminutes_ = 0;
  // From here on the diary and the other studies read the BMR as the text the diary shows.
  const double bmr = state_.bmr.number();
  state_.bmr = ombrelle::formatNumber(bmr, "##,##0");
  const profile::PersonProfile& p = state_.person;
  // The header is built after the BMR is rounded, so it shows the rounded figure.
  Label23->setText(QString::fromStdString(
      dm::headerCaption(p.who, p.age, p.weight, p.height, state_.bmr, state_.energyunit)));
  // The rows are filled from the times already in the shared state, so a return to the diary shows
  // earlier entries.
  showDiary();
}

void Activit::showDiary() {
  // Every figure comes from the times and the BMR; the texts carry no unit, which is added only
  // for display.
  const dm::DiaryFigures f = dm::computeFigures(state_.activitytimes, state_.bmr.number());
  for (int i = 0; i < dm::kCategoryCount; ++i) {
    timeLabel[i]->setText(QString::fromStdString(dm::timeLabel(state_.activitytimes[i])));
    // Energies, total and PAL are kept in the shared state for the save and the other forms.
    state_.activityenergies[i] = f.energyTexts[i];
    energyLabel[i]->setText(QString::fromStdString(f.energyTexts[i] + state_.energyunit));
  }
  state_.totalenergy = f.totalText;
  Label24->setText(QString::fromStdString(f.totalText + state_.energyunit));
  state_.pal = f.palText;
  Label28->setText(QString::fromStdString(f.palText + " x BMR"));
}

void Activit::setTimeButtonsVisible(bool on) {
  // The null check skips rest, which has no button.
  for (QPushButton* b : tim)
    if (b) b->setVisible(on);
}

// category is 2..7, from the tim buttons only; rest has no entry picture.
void Activit::tim_Click(int category) {
  // Any open examples are closed so the picker and chart can show.
  Shape1->hide();
  for (Canvas* c : entryPicture)
    if (c) c->hide();
  entryPicture[category - 1]->show();
  ombrelle::setFrameCaption(Frame1, dm::kCategories[category - 1].entryCaption);
  Label15->hide();
  for (Canvas* c : examplePicture) c->hide();
  Command3->hide();
  Picture1->show();
  entrycategory_ = category;
  // The row stays yellow until a time is accepted.
  ombrelle::setBackColor(Label[category - 1], colour::yellow);
  ombrelle::setBackColor(timeLabel[category - 1], colour::yellow);
  // Hiding every enter-time button keeps one entry open at a time.
  setTimeButtonsVisible(false);
  Frame1->show();
  // All options are cleared before 0 h, 0 h and 0 min are selected; the check skips empty slots
  // such as Option[0] and Option[23].
  for (int n = 1; n <= 26; ++n)
    if (Option[n]) Option[n]->clear();
  Option[1]->select();
  Option[4]->select();
  Option[14]->select();
  // The fields are set to 0 to match those selections.
  entryhourtens_ = entryhourunits_ = entryminutes_ = 0;
}

void Activit::settime_Click() {
  printit->show();
  // The two hour columns add up, e.g. 10 h and 5 h make 15.
  const int hours = entryhourtens_ + entryhourunits_;
  const int minutes = entryminutes_;
  const dm::EntryOutcome outcome = dm::enterTime(state_.activitytimes, entrycategory_, hours, minutes);
  // An entry longer than a day keeps the picked values and leaves the enter-time buttons hidden
  // until Picture2's OK.
  if (outcome == dm::EntryOutcome::LongerThanADay) {
    Frame1->hide();
    Picture2->showMessage("There are only 24 hours in a day", 2);
    return;
  }
  // For every other outcome the fields are reset.
  entryhourtens_ = entryhourunits_ = entryminutes_ = 0;
  Frame1->hide();
  // A day reported overfull beeps and leaves the diary as shown; the buttons come back with
  // Picture3's OK.
  if (outcome == dm::EntryOutcome::DayOverfull) {
    Program::get().beep();
    Picture3->showMessage("There are only 24 hours in a day", 2);
    return;
  }
  // Only an accepted time refreshes the rows, clears the highlight and redraws the chart.
  showDiary();
  for (int i = 0; i < dm::kCategoryCount; ++i) {
    ombrelle::setBackColor(Label[i], colour::white);
    ombrelle::setBackColor(timeLabel[i], colour::white);
  }
  setTimeButtonsVisible(true);
  drawChart();
  printit->show();
  for (Canvas* c : entryPicture)
    if (c) c->hide();
  diet->show();
  treadmill->show();
}

void Activit::drawChart() {
  // The chart is drawn in twips, the units of the model's centre and radius.
  Picture1->useTwips();
  Picture1->cls();
  for (const dm::PieArc& a : dm::pieArcs(state_.activitytimes)) {
    // Arcs of category 0 are black; the others take their category's chart colour.
    const QColor colour = a.category == 0 ? colour::black : categoryColour(a.category);
    // A negative angle also draws the radius to that end.
    Picture1->arc(dm::kChartCentre, dm::kChartCentre, a.radius, a.lineAtStart ? -a.start : a.start,
                  a.lineAtEnd ? -a.end : a.end, colour);
  }
  // The outline of the whole chart goes on last, over the arcs.
  Picture1->circle(dm::kChartCentre, dm::kChartCentre, dm::kChartRadius, colour::black);
}

// Closing either message panel ends its refused entry and restores the enter-time buttons.
void Activit::Command2_Click() {
  Picture2->hide();
  setTimeButtonsVisible(true);
}

void Activit::Command1_Click() {
  Picture3->hide();
  setTimeButtonsVisible(true);
}

void Activit::parex_Click(int category) {
  // The examples use their own colour table, not the chart's.
  ombrelle::setBackColor(Shape1, kExampleColours[category - 1]);
  Shape1->setAccessibleName("colour of " + categoryName(category));
  Shape1->show();
  // Opening examples hides the picker and abandons an entry in progress; Command3_Click brings
  // back the buttons.
  Frame1->hide();
  Label15->setText(kExamples[category - 1]);
  Label15->show();
  Command3->show();
  // The chart stays hidden until Command3 closes the examples.
  Picture1->hide();
  for (Canvas* c : examplePicture) c->hide();
  examplePicture[category - 1]->show();
}

void Activit::Command3_Click() {
  Label15->hide();
  Command3->hide();
  for (Canvas* c : examplePicture) c->hide();
  Picture1->show();
  printit->show();
  // An entry abandoned for the examples must not leave the diary without its entry buttons; a
  // message panel still on view brings them back with its own OK.
  if (Picture2->isHidden() && Picture3->isHidden()) setTimeButtonsVisible(true);
}

// The block is built from the texts showDiary and Form_Load stored; saveResults writes the lines
// and uses savenotice when a save fails.
void Activit::printit_Click() {
  const profile::PersonProfile& p = state_.person;
  dm::BlockInput in{p.who,
                       p.age,
                       p.weight,
                       p.height,
                       p.bmi,
                       state_.bmr,
                       state_.energyunit,
                       state_.activitytimes,
                       state_.activityenergies,
                       state_.totalenergy,
                       state_.pal.printed()};
  ombrelle::saveResults(printit, dm::blockLines(in), savenotice);
}

// Both go on to another study built on the same shared state.
void Activit::diet_Click() { navigate(*this, makeVaryen(state_)); }
void Activit::treadmill_Click() { navigate(*this, makeExercise(state_)); }

void Activit::yesprint_Click() {
  printResultsAndEnd({yesprint, endit});
}

void Activit::endit_Click() { endWithoutPrinting(); }

// A new diary form on the shared state, for navigation from other forms.
ombrelle::Form* makeActivit(QuorvelState& state) { return new Activit(state); }

}  // namespace quorvel
