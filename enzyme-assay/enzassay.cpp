/*
 * Runs the enzyme assay experiment from one form. Option_Click sends the vary options to
 * varyCondition, which asks for the lowest and highest values and shows the planned values.
 * rangeOK_Click then opens the set-up panel, where fixed conditions are changed with change_Click
 * and an inhibitor and its highest concentration are picked. incubate_Click refuses to run while a
 * fixed condition still needs setting. Otherwise it runs the series through kinetics into
 * state_.incubations, prints the summary and tables, and draws the graph. The shared State, the
 * held setting of the varied condition and the needsSetting_ marks carry the steps from one to the
 * next; morexpts_Click goes back to the vary frame.
 */
#include "enzassay.h"

#include <QFontMetrics>

#include "enzyme_program.h"
#include "format.h"
#include "kinetics.h"
#include "program.h"
#include "prompt.h"
#include "results_blocks.h"
#include "results_tables.h"
#include "setup.h"

namespace enzyme {

using ombrelle::Canvas;
using ombrelle::Program;
using ombrelle::twips;
namespace colour = ombrelle::colour;

namespace {

// Every prompt on this form opens at this point.
constexpr int kPromptLeft = 500, kPromptTop = 500;  // twips from the screen's top-left corner
constexpr const char* kNotSet = "not set";  // what a blank value label says

// The name labels' captions of the condition table, with their leading blank.
constexpr const char* kConditionCaptions[6] = {
    "", " pH", " incubation time", " amount of enzyme", " temperature", " substrate concentration"};
// Indexed by inhibitor kind, 0 none to 2 B, in the order of Option6 to Option8.
constexpr const char* kInhibitorCaptions[3] = {"no inhibitor ", "inhibitor A ", "inhibitor B "};
// Indexed 0 to 3, in the order of Option9 to Option12 and of setup::kInhibitorMaxima.
constexpr const char* kMaximumCaptions[4] = {"0.125 - 1 mmol /L", "1.25 - 10 mmol /L", "12.5 - 100 mmol /L",
                                             "125 - 1000 mmol /L"};

// Colours of the result tables' text and of the graph's series, no inhibitor first.
const QColor kTableText[kinetics::kSeriesCount] = {colour::black, colour::fromBgr(0x0080FF), colour::fromBgr(0x00C000),
                                                   colour::fromBgr(0xFF0000), colour::fromBgr(0x0000FF)};
// Indexed by series: 0 is no inhibitor, 1 to 4 are the tables res2 to res5.
const QColor kPointColour[kinetics::kSeriesCount] = {QColor(0, 0, 0), QColor(255, 100, 0), QColor(0, 128, 0),
                                                     QColor(0, 0, 255), QColor(255, 0, 0)};
const QColor kCurveColour[kinetics::kSeriesCount] = {QColor(0, 5, 0), QColor(255, 100, 0), QColor(0, 128, 0),
                                                     QColor(0, 0, 255), QColor(255, 0, 0)};
const QColor kGridGrey = colour::fromBgr(0xC0C0C0);

// Shorthand for putting the setup and results text into Qt widgets.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

namespace {
// The shared furniture, with this form's own caption.
ombrelle::Furniture mainFormFurniture() {
  ombrelle::Furniture f = furniture();
  f.caption = "Ombrelle:  Enzyme Assay.";
  return f;
}
}  // namespace

enzassay::enzassay(State& state) : Form("enzassay", mainFormFurniture(), "Picture5", {"Label19"}), state_(state) {
  Picture5 = furnished().logo;
  Label19 = furnished().titles[0];

  // The vary frame, under every panel.
  Frame1 = addFrame("Frame1", "Which of these do you want to vary ?", {16, 16, 297, 265}, colour::lightYellow);
  // Option1 to Option5 are stacked 40 pixels apart. Each lambda keeps its own k, which is the
  // condition it varies.
  for (int k = 1; k <= 5; ++k) {
    Option[k] =
        addOption(QString("Option%1").arg(k), setup::kVaryOptions[k].caption, {24, 40 + 40 * (k - 1), 249, 25}, Frame1);
    Option[k]->onClick = [this, k] { Option_Click(k); };
  }

  // The planned values, shown for approval.
  Picture1 = addCanvas("Picture1", "planned values", {336, 16, 209, 337});
  Picture1->setBackColor(colour::paleYellow);
  Picture1->hide();
  // The approval buttons sit inside the planned-values canvas, at its foot.
  rangeOK = addButton("rangeOK", "use these values", {8, 272, 193, 25}, Picture1);
  rangenotOK = addButton("rangenotOK", "set different values", {8, 304, 193, 25}, Picture1);
  rangeOK->hide();
  rangenotOK->hide();
  connect(rangeOK, &QPushButton::clicked, this, &enzassay::rangeOK_Click);
  connect(rangenotOK, &QPushButton::clicked, this, &enzassay::rangenotOK_Click);

  // The set-up panel: covers the vary frame and the planned values.
  Picture2 = addCanvas("Picture2", "incubation set-up", {16, 16, 617, 449});
  Picture2->setBackColor(colour::paleYellow);
  ombrelle::setFontOf(Picture2, "Arial", 10.5, false);
  Picture2->hide();
  // The set-up panel's heading; rangeOK_Click fills it for each experiment.
  Label[11] = addLabel("Label11", "", {8, 8, 601, 49}, Picture2);
  ombrelle::setTextColor(Label[11], colour::red);
  ombrelle::setBackColor(Label[11], colour::paleYellow);
  // What the experiment varies and what the student may still change.
  ombrelle::markReadable(Label[11]);
  // Slot 0 is empty so that the index is the condition. Each change button is stored both in its
  // named member and in changeButton.
  QPushButton** named[6] = {nullptr, &changeph, &changetime, &changeenz, &changetemp, &changesubs};
  for (int c = kPh; c <= kSubstrate; ++c) {
    // One row per condition, 40 pixels apart: pH (1) at y 64 and substrate (5) at y 224.
    const int y = 64 + 40 * (c - 1);
    Label[c] = addLabel(QString("Label%1").arg(c), kConditionCaptions[c], {8, y, 217, 33}, Picture2);
    // The value label sits five slots after its name label, so pH's value is Label6.
    Label[5 + c] = addLabel(QString("Label%1").arg(5 + c), "", {232, y, 137, 33}, Picture2);
    valueLabel(c)->setAlignment(Qt::AlignCenter);
    ombrelle::markReadable(valueLabel(c), conditionLabel(c)->text().trimmed(), kNotSet);
    // Starts blank, so that it is read as "not set".
    showConditionValue(c, "");
    for (QLabel* l : {conditionLabel(c), valueLabel(c)}) {
      ombrelle::setBackColor(l, colour::white);
      ombrelle::setBorder(l, true);
      l->setAlignment(l->alignment() | Qt::AlignVCenter);
    }
    const setup::ChangeButton& b = setup::kChangeButtons[c];
    changeButton[c] = *named[c] = addButton(b.control, b.caption, {376, y, 233, 33}, Picture2);
    connect(changeButton[c], &QPushButton::clicked, this, [this, c] { change_Click(c); });
  }
  for (int j = 0; j < 3; ++j) {
    // Option6 to Option8 sit at y 288, 328 and 368.
    Option[6 + j] =
        addOption(QString("Option%1").arg(6 + j), kInhibitorCaptions[j], {8, 288 + 40 * j, 161, 25}, Picture2);
    inhibitorOption(j)->onClick = [this, j] { Option_Click(6 + j); };
  }
  Frame2 = addFrame("Frame2", "select the concentration of inhibitor", {184, 272, 249, 169}, colour::yellow, Picture2);
  // Shown only once inhibitor A or B is chosen.
  Frame2->hide();
  for (int j = 0; j < 4; ++j) {
    // Option9 to Option12 are 34 pixels apart inside Frame2, and use the panel's font.
    Option[9 + j] = addOption(QString("Option%1").arg(9 + j), kMaximumCaptions[j], {16, 28 + 34 * j, 217, 25}, Frame2);
    maximumOption(j)->onClick = [this, j] { Option_Click(9 + j); };
    maximumOption(j)->setFont(Picture2->font());
  }
  incubate = addButton("incubate", "perform the incubations", {448, 400, 161, 33}, Picture2);
  ombrelle::setBackColor(incubate, colour::white);
  incubate->hide();
  connect(incubate, &QPushButton::clicked, this, &enzassay::incubate_Click);

  // The results, above the set-up: the summary, the tables over the right of its box and the graph
  // below. The tables lie inside the summary's box, so that they are read after it rather than hide
  // it from Tab.
  Picture4 = addCanvas("Picture4", "summary of the incubations", {16, 0, 769, 281});
  Picture4->setBackColor(colour::fromBgr(0xE0E0E0));
  resbox = addCanvas("resbox", "table without inhibitor", {224, 8, 153, 265}, Picture4);
  res2 = addCanvas("res2", "table at one eighth of the inhibitor maximum", {376, 8, 97, 265}, Picture4);
  res3 = addCanvas("res3", "table at a quarter of the inhibitor maximum", {472, 8, 97, 265}, Picture4);
  res4 = addCanvas("res4", "table at half the inhibitor maximum", {568, 8, 97, 265}, Picture4);
  res5 = addCanvas("res5", "table at the inhibitor maximum", {664, 8, 97, 265}, Picture4);
  // Each table prints in its series' colour, so it matches its line on the graph.
  for (int s = 0; s < kinetics::kSeriesCount; ++s) seriesBox(s)->setForeColor(kTableText[s]);
  graph = addCanvas("graph", "graph of product formed", {32, 280, 721, 446});
  graph->setBorder(false);
  graph->useTwips();
  graph->setDrawWidth(2);
  // The graph's labels are placed in twips, to match the graph's own drawing.
  Label[13] = addLabel("Label13", "µmol product formed", twips(0, 2280, 975, 720), graph);
  Label[14] = addLabel("Label14", "", twips(0, 360, 15, 15), graph);
  Label[15] = addLabel("Label15", "0", twips(120, 6120, 15, 15), graph);
  Label[16] = addLabel("Label16", "", twips(4665, 6360, 15, 15), graph);
  Label[17] = addLabel("Label17", "", twips(840, 6360, 15, 15), graph);
  Label[18] = addLabel("Label18", "", twips(9570, 6360, 15, 15), graph);
  Label[16]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label[18]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // The axis title keeps its size and wraps; the other labels are sized to their text. All of them
  // stay hidden until a run has set them.
  for (int n = 13; n <= 18; ++n) {
    Label[n]->setAttribute(Qt::WA_TranslucentBackground);
    if (n != 13) {
      Label[n]->setWordWrap(false);
      Label[n]->adjustSize();
    }
    Label[n]->hide();
  }
  // Heard axis by axis: what it measures, then its two ends.
  graph->showsResult({Label[13], Label[15], Label[14], Label[16], Label[17], Label[18]});
  // Nothing from the results shows until the first incubation.
  for (Canvas* c : {Picture4, resbox, res2, res3, res4, res5, graph}) c->hide();

  morexpts = addColumnButton("morexpts", "perform more experiments", 232);
  ombrelle::markDiscarding({morexpts});  // it clears the tables and the graph
  savethese = addColumnButton("savethese", "save these results to print", 264);
  morexpts->hide();
  savethese->hide();
  connect(morexpts, &QPushButton::clicked, this, &enzassay::morexpts_Click);
  connect(savethese, &QPushButton::clicked, this, &enzassay::savethese_Click);

  Command1 = addColumnButton("Command1", "END", 632);
  ombrelle::setFontOf(Command1, "Arial", 9.75, true);
  yesprint = addColumnButton("yesprint", "Print the saved results and end", 664);
  noprint = addColumnButton("noprint", "End without printing the results", 696);
  ombrelle::markEnding({Command1, yesprint, noprint});
  yesprint->hide();
  noprint->hide();
  connect(Command1, &QPushButton::clicked, this, &enzassay::Command1_Click);
  connect(yesprint, &QPushButton::clicked, this, &enzassay::yesprint_Click);
  connect(noprint, &QPushButton::clicked, this, &enzassay::noprint_Click);

  // The message panel lies above every panel it may overlap, so it is made last.
  Picture3 = addMessagePanel("Picture3", {32, 296, 497, 81});
  correcterror = addButton("correcterror", "click to continue", {368, 48, 121, 25}, Picture3);
  ombrelle::setFontOf(correcterror, "MS Sans Serif", 8.25, false);
  connect(correcterror, &QPushButton::clicked, this, &enzassay::correcterror_Click);
  // Raised again after its button is added, so it stays above every panel.
  Picture3->raise();
}

// series runs from 0 (no inhibitor, resbox) to kSeriesCount - 1 (res5); no other value has a box.
ombrelle::Canvas* enzassay::seriesBox(int series) const {
  Canvas* boxes[kinetics::kSeriesCount] = {resbox, res2, res3, res4, res5};
  return boxes[series];
}

void enzassay::Form_Load() {
  // A fresh seed from the clock, so replicate results differ from one session to the next.
  Program::get().random().seedFromClock();
  for (int k = 1; k <= 5; ++k) varyOption(k)->clear();
  for (int i = 1; i <= kTableRows; ++i) {
    // Every table row starts at the current setting of each condition, and columns 6 to 10 start
    // at zero.
    for (int c = kPh; c <= kSubstrate; ++c) state_.incubations[i][c] = state_.conditions[c].number();
    for (int c = 6; c <= 10; ++c) state_.incubations[i][c] = 0;
  }
}

void enzassay::showMessage(const std::string& message) { Picture3->showMessage(message); }

// refuseRange leaves the vary frame hidden, so it comes back here once the message is read.
void enzassay::correcterror_Click() {
  Picture3->hide();
  Frame1->show();
}

// Any index outside 1 to 12 is ignored.
void enzassay::Option_Click(int index) {
  if (index >= 1 && index <= 5)
    varyCondition(index);
  else if (index >= 6 && index <= 8)
    chooseInhibitor(index - 6);
  else if (index >= 9 && index <= 12)
    chooseMaximum(index - 9);
}

void enzassay::varyCondition(int condition) {
  // The setting is kept before it is zeroed, so that a cancelled or refused range can give it
  // back.
  heldSetting_ = state_.conditions[condition];
  holdingSetting_ = true;
  setup::chooseVaried(state_, condition);
  state_.conditions[condition] = 0;
  Frame1->hide();

  const std::string lower = std::to_string(state_.lowerLimit), upper = std::to_string(state_.upperLimit);
  const ombrelle::PromptAnswer first = ombrelle::inputBox(
      setup::lowestPromptText(state_), setup::lowestPromptTitle(state_), lower, kPromptLeft, kPromptTop);
  // Cancelling either prompt hands back the held setting and shows the choices again.
  if (first.cancelled) return backToChoosing();
  const std::optional<float> lowest = setup::readRangeAnswer(first.text);
  // The lowest value is read only when refuseLowest returns no message.
  if (auto refusal = setup::refuseLowest(state_, lowest)) return refuseRange(*refusal);
  state_.lowestValue = *lowest;

  const ombrelle::PromptAnswer second = ombrelle::inputBox(
      setup::highestPromptText(state_), setup::highestPromptTitle(state_), upper, kPromptLeft, kPromptTop);
  if (second.cancelled) return backToChoosing();
  const std::optional<float> highest = setup::readRangeAnswer(second.text);
  if (auto refusal = setup::refuseHighest(state_, highest)) return refuseRange(*refusal);
  state_.highestValue = *highest;

  // The planned values wait here for rangeOK or rangenotOK.
  Picture1->cls();
  printInto(*Picture1, setup::plannedValues(state_));
  Picture1->show();
  rangeOK->show();
  rangenotOK->show();
}

// The range was not used: the condition gets its setting back, so that nothing shows it as 0
// while the table still incubates at that setting.
void enzassay::backToChoosing() {
  if (holdingSetting_) state_.conditions[state_.variedCondition] = heldSetting_;
  holdingSetting_ = false;
  // The vary options are cleared, so none of them shows as chosen.
  for (int k = 1; k <= 5; ++k) varyOption(k)->clear();
  Frame1->show();
}

// Unlike backToChoosing, this leaves the vary frame hidden behind the message; correcterror_Click
// brings it back.
void enzassay::refuseRange(const std::string& message) {
  if (holdingSetting_) state_.conditions[state_.variedCondition] = heldSetting_;
  holdingSetting_ = false;
  showMessage(message);
  for (int k = 1; k <= 5; ++k) varyOption(k)->clear();
}

void enzassay::rangenotOK_Click() {
  Picture1->hide();
  Picture1->cls();
  rangeOK->hide();
  rangenotOK->hide();
  backToChoosing();
}

// Its red mark shows at once; it is heard with the value shown next (showConditionValue).
void enzassay::setNeedsSetting(int condition, bool on) {
  needsSetting_[condition] = on;
  ombrelle::setBackColor(valueLabel(condition), on ? colour::red : colour::white);
}

void enzassay::rangeOK_Click() {
  // The range is accepted, so the held setting is no longer given back.
  holdingSetting_ = false;
  rangeOK->hide();
  rangenotOK->hide();
  Picture1->hide();
  Picture2->show();
  const int varied = state_.variedCondition;
  // Carriage returns in the heading become line breaks for the label.
  Label[11]->setText(q(setup::heading(state_)).replace(QChar('\r'), QChar('\n')));
  // Its caption is new for every experiment, so it shows every time.
  Label[11]->show();
  for (int c = kPh; c <= kSubstrate; ++c) {
    const QColor text = c == varied ? colour::red : colour::black;
    ombrelle::setTextColor(conditionLabel(c), text);
    ombrelle::setTextColor(valueLabel(c), text);
    // The varied condition takes its planned values, so its change button is hidden.
    changeButton[c]->setVisible(c != varied);
  }
  // The varied condition takes its planned values: nothing is left for the student to set.
  setNeedsSetting(varied, false);
  const int previous = state_.previousCondition;
  // The condition varied in the last run kept its planned values, so it is zeroed and marked to be
  // set again. For example, pH varied last time and temperature now: pH shows red and must be set.
  // A previous of 0 means no run yet, and an unchanged condition is skipped.
  if (previous != 0 && previous != varied) {
    state_.conditions[previous] = 0;
    setNeedsSetting(previous, true);
  }
  // Runs after the marks are set, so each label's spoken name includes its mark.
  for (int c = kPh; c <= kSubstrate; ++c)
    showConditionValue(c, q(setup::valueLabelText(state_, c)));
  // The inhibitor must be chosen again for each experiment, and that choice is what shows
  // incubate.
  ombrelle::clearOptions({inhibitorOption(0), inhibitorOption(1), inhibitorOption(2)});
  setup::fillVariedColumn(state_);
}

// The value label is heard as its condition, the red mark when it must be set again, and its value,
// or "not set" while it is blank, so that it stays a stop. A screen reader on it hears the change
// once, as its name.
void enzassay::showConditionValue(int condition, const QString& value) {
  QLabel* label = valueLabel(condition);
  label->setText(value);
  const QString name = conditionLabel(condition)->text().trimmed();
  // With the mark, pH is read as "pH: to be set again,", and "not set" takes the place of a blank
  // value.
  ombrelle::markReadable(label, needsSetting_[condition] ? name + ": to be set again," : name, kNotSet);
  label->setAccessibleName(ombrelle::readableName(label));
}

void enzassay::change_Click(int condition) {
  const setup::ChangeButton& b = setup::kChangeButtons[condition];
  const ombrelle::PromptAnswer answer =
      ombrelle::inputBox(std::string(setup::kPromptBreaks) + b.words, b.title, state_.conditions[condition].joined(),
                         kPromptLeft, kPromptTop);
  if (answer.cancelled) return;
  if (const std::optional<double> value = setup::acceptedSetting(condition, answer.text)) {
    // An accepted answer is stored as typed, loses its mark, and is shown with its unit.
    state_.conditions[condition] = answer.text;
    setNeedsSetting(condition, false);
    setup::setFixedCondition(state_, condition, *value);
    showConditionValue(condition, q(answer.text + b.unitText));
    // The value set is heard, also where it is the one the prompt offered.
    ombrelle::focusAfterStep(valueLabel(condition));
  } else {
    // A refused answer leaves the condition at 0 and marked, so incubate_Click will refuse to run
    // until it is set.
    Program::get().beep();
    showMessage(b.refusal);
    state_.conditions[condition] = 0;
    setNeedsSetting(condition, true);
    showConditionValue(condition, " ");
  }
}

void enzassay::chooseInhibitor(int kind) {
  state_.inhibitorKind = kind;
  // No inhibitor needs no concentration, so the run can start at once.
  if (kind == 0) {
    incubate->show();
    return;
  }
  // The constant depends on the kind chosen, A or B.
  state_.inhibitorConstant = setup::inhibitorConstant(state_, kind);
  ombrelle::clearOptions({maximumOption(0), maximumOption(1), maximumOption(2), maximumOption(3)});
  Frame2->show();
  // An inhibitor needs its concentrations before a run; once chosen they are kept.
  if (state_.inhibitorMaximum == 0) incubate->hide();
}

void enzassay::chooseMaximum(int index) {
  // index 0 to 3 picks from kInhibitorMaxima, in the order of the captions.
  state_.inhibitorMaximum = setup::kInhibitorMaxima[index];
  incubate->show();
}

void enzassay::drawGrid() {
  using namespace results::graph;
  // Ten even steps each way from the graph's top-left corner, then the two axes drawn over the
  // grid.
  graph->grid(ombrelle::evenSteps(kLeft, kColumnStep, 10), ombrelle::evenSteps(kTop, kRowStep, 10), kLeft, kTop,
              kRight, kZero, kGridGrey);
  graph->line(kAxisX, kTop, kAxisX, kZero, kGridGrey);
  graph->line(kAxisX, kAxisY, kRight, kAxisY, kGridGrey);
}

void enzassay::drawSeries(int series, double axisTop) {
  using namespace results::graph;
  const int exact = kinetics::kExactColumn[series];
  const int replicate = kinetics::replicate1Column(series);
  // Dots show only the shown rows, each at its first replicate's product.
  for (int row : results::kShownRows)
    graph->dot(rowX(row), productY(state_.incubations[row][replicate], axisTop), kDotRadius, kPointColour[series]);
  // The curve rises from the origin through the exact product of every row.
  std::vector<ombrelle::Point> curve{{kLeft, kZero}};
  for (int row = 1; row <= kRows; ++row) curve.push_back({rowX(row), productY(state_.incubations[row][exact], axisTop)});
  graph->polyline(curve, kCurveColour[series]);
}

// Series 0 prints its rows, and each inhibitor series prints its own table, before its line is
// drawn.
void enzassay::showSeries(int series, double axisTop) {
  Canvas* box = seriesBox(series);
  printInto(*box, series == 0 ? results::noInhibitorRows(state_) : results::inhibitorTable(state_, series));
  box->show();
  drawSeries(series, axisTop);
}

void enzassay::incubate_Click() {
  // A fixed condition without an accepted setting would be incubated at its old value while the
  // summary and the saved block print 0: the student sets it first.
  for (int c = kPh; c <= kSubstrate; ++c) {
    if (c != state_.variedCondition && needsSetting_[c]) {
      showMessage(setup::unsetConditionMessage(c));
      return;
    }
  }
  // The busy cursor lasts until the function returns.
  ombrelle::BusyCursor busy;
  state_.experimentNumber = state_.experimentNumber.number() + 1;
  // Recorded so that the next rangeOK_Click can zero and mark this condition.
  state_.previousCondition = state_.variedCondition;

  incubate->hide();
  Frame2->hide();
  Picture2->hide();
  Label[11]->hide();
  Picture4->cls();
  printInto(*Picture4, results::summary(state_));
  Picture4->show();

  ombrelle::Random& random = Program::get().random();
  // Worked out once and shared by every series in this run.
  const kinetics::RunConstants run = kinetics::runConstants(state_.constants);
  printInto(*resbox, results::noInhibitorHeading(state_));
  // The heading is printed before the series runs, and the rows after it, once the last row's
  // conditions are kept.
  kinetics::runSeries(state_, 0, run, random);
  kinetics::keepLastRowConditions(state_);
  printInto(*resbox, results::noInhibitorRows(state_));
  resbox->show();

  // One axis top serves every series, so all the curves share a scale.
  const double top = results::axisTop(state_);
  Label[14]->setText(q(ombrelle::plainNumber(top)));
  Label[16]->setText(q(results::conditionAxisTitle(state_)));
  Label[17]->setText(q(results::lowestValueLabel(state_)));
  Label[18]->setText(q(results::highestValueLabel(state_)));
  // Sized again to fit the new text.
  for (int n = 14; n <= 18; ++n) Label[n]->adjustSize();

  graph->show();
  drawGrid();
  drawSeries(0, top);
  if (state_.inhibitorKind != 0) {
    // Series 1 to kSeriesCount - 1 run at the inhibitor's concentrations, each into its own table.
    for (int series = 1; series < kinetics::kSeriesCount; ++series) {
      kinetics::runSeries(state_, series, run, random);
      showSeries(series, top);
    }
    // Drawn again last, so the no-inhibitor series is painted over the inhibitor lines.
    drawSeries(0, top);
  }
  for (int n = 13; n <= 18; ++n) Label[n]->show();
  morexpts->show();
  savethese->show();
}

void enzassay::savethese_Click() {
  // Picture3 reports the outcome of the save.
  ombrelle::saveResults(savethese, blocks::experimentBlocks(state_), Picture3);
}

// Only the display is cleared; state_, including previousCondition, carries on into the next
// experiment.
void enzassay::morexpts_Click() {
  for (int n = 13; n <= 18; ++n) Label[n]->hide();
  for (Canvas* c : {graph, resbox, res2, res3, res4, res5, Picture4}) {
    c->hide();
    c->cls();
  }
  savethese->hide();
  morexpts->hide();
  for (int k = 1; k <= 5; ++k) varyOption(k)->clear();
  Frame1->show();
  Picture1->cls();
}

// END only reveals the two ways to finish.
void enzassay::Command1_Click() { ombrelle::offerEndings(yesprint, noprint); }

void enzassay::noprint_Click() { ombrelle::endWithoutPrinting(); }

// Prints the printout kept in the results frame, then ends.
void enzassay::yesprint_Click() { ombrelle::printAndEnd(resultsFrame().printout, {yesprint, noprint}); }

}  // namespace enzyme
