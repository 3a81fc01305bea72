/*
 * Builds the controls that the four experiment forms share, and the handlers that run them. The
 * constructor lays out the logo, title, formula and button column, leaving out the button of the
 * form's own experiment; each remaining button swaps this form for a newly made one through go. A
 * subclass builds its choices with addOptionFrame and its run buttons with addRunButtons, and each
 * run then moves through offerRunButtons, save and withdrawRunButtons, which share the Option
 * family and the run buttons. DilutionExperimentForm leads from its antiserum frame to its
 * dilution frame, and printBox, showBox and drawPlan render prepared lines and plans into
 * canvases.
 */
#include "experiment_form.h"

#include <QFontMetrics>
#include <tuple>

#include "mondrit_program.h"
#include "oestradiol_formula.h"
#include "program.h"
#include "save_and_end.h"

namespace mondrit {

namespace colour = ombrelle::colour;

namespace {

constexpr int kOptionStep = 32;  // pixels from one option of a frame to the next
// The top of savethese in pixels; addRunButtons compares another's top with it to choose which of
// the two is made first.
constexpr int kSaveTop = 352;

// Option 3, for example, reads "no 3".
QString antiserumCaption(int number) { return QString("no %1").arg(number); }
// Option 9 gives dilutionOfOption(9) = 800, shown as "1:800"; Option 22 gives 800 + 200 * 13 =
// 3400, shown as "1:3400".
QString dilutionCaption(int number) { return QString("1:%1").arg(dilutionOfOption(number)); }

// Frame2: the dilutions of Option9 to Option22, and its OK button Command4.
OptionFrame dilutionFrame() {
  // Fourteen options 32 pixels apart put Option22's top at 32 + 13 * 32 = 448, so it ends at 468,
  // above the OK button at 480.
  return {"Frame2",
          " Select the antiserum dilution ",
          {416, 216, 281, 529},
          {9, 22, {16, 32, 133, 20}, dilutionCaption},
          {"Command4", "OK", {168, 480, 98, 33}}};
}

}  // namespace

// Only the left edge, the OK button's name and its width vary. Option8's top is 32 + 7 * 32 = 256,
// so it ends at 276, above the OK button at 288.
OptionFrame antiserumFrame(const char* name, int left, const char* ok, int okWidth) {
  return {name,
          " Select an antiserum to test",
          {left, 312, 233, 329},
          {1, 8, {32, 32, 67, 20}, antiserumCaption},
          {ok, "OK", {112, 288, okWidth, 33}}};
}

ExperimentForm::ExperimentForm(const FormNames& names, Experiment own, State& state)
    : Form(names.form, furniture(), names.logo, {names.title}), state_(state) {
  // The logo and title are read back from what the base Form furnished, once its constructor has
  // run.
  logo = furnished().logo;
  title = furnished().titles[0];
  formula = addOestradiolFormula(this, names.formula, names.formulaAt);

  // Each guard leaves the form's own button as nullptr.
  if (own != Experiment::Screen) {
    screen = columnButton(*this, "screen", "Screen antisera for oestradiol binding", column::kScreen);
    connect(screen, &QPushButton::clicked, this, &ExperimentForm::screen_Click);
  }
  if (own != Experiment::Specificity) {
    specificity = columnButton(*this, "specificity", "Investigate antiserum specificity", column::kSpecificity);
    connect(specificity, &QPushButton::clicked, this, &ExperimentForm::specificity_Click);
  }
  if (own != Experiment::Characterise) {
    characterise = columnButton(*this, "characterise", "Characterise the antisera", column::kCharacterise);
    connect(characterise, &QPushButton::clicked, this, &ExperimentForm::characterise_Click);
  }
  if (own != Experiment::Assay) {
    Command1 = columnButton(*this, "Command1", "Determine oestradiol in samples", column::kAssay);
    connect(Command1, &QPushButton::clicked, this, &ExperimentForm::Command1_Click);
  }
  // The form's own button is in this list as nullptr, since it is never made.
  ombrelle::markDiscarding({screen, specificity, characterise, Command1});  // each leaves these results
  quitbutton = columnButton(*this, "quitbutton", "END without printing the results", column::kQuit);
  connect(quitbutton, &QPushButton::clicked, this, &ExperimentForm::quitbutton_Click);
  yesprint = columnButton(*this, "yesprint", "Print the results and end", column::kPrint);
  connect(yesprint, &QPushButton::clicked, this, &ExperimentForm::yesprint_Click);
  ombrelle::markEnding({quitbutton, yesprint});
  saveMessage = addMessagePanel("saveMessage", QRect(712, 596, 300, 64));
}

// The new form gets the same State reference, so every experiment form works on one State.
void ExperimentForm::go(Experiment target) { ombrelle::navigate(*this, makeExperimentForm(target, state_)); }
void ExperimentForm::screen_Click() { go(Experiment::Screen); }
void ExperimentForm::specificity_Click() { go(Experiment::Specificity); }
void ExperimentForm::characterise_Click() { go(Experiment::Characterise); }
void ExperimentForm::Command1_Click() { go(Experiment::Assay); }
void ExperimentForm::quitbutton_Click() { ombrelle::endWithoutPrinting(); }
void ExperimentForm::yesprint_Click() { ombrelle::printAndEnd(resultsFrame().printout, {yesprint}); }

ombrelle::Canvas* ExperimentForm::addResultBox(const QString& name, const QString& spoken, QRect geometry,
                                               const QColor& text, const QColor& ground) {
  ombrelle::Canvas* box = addCanvas(name, spoken, geometry);
  box->setBackColor(ground);
  box->setForeColor(text);
  box->hide();
  return box;
}

ombrelle::Canvas* ExperimentForm::addGraph(const QString& name, const QString& spoken, QRect geometry) {
  ombrelle::Canvas* graph = addCanvas(name, spoken, geometry);
  graph->setBackColor(colour::white);
  graph->setForeColor(colour::lightGrey);
  graph->setDrawWidth(2);
  graph->useTwips();
  ombrelle::setFontOf(graph, "Arial", 10.5, false);
  graph->hide();
  return graph;
}

QLabel* ExperimentForm::addGraphLabel(const QString& name, const QString& text, ombrelle::Canvas* graph, int leftTwips,
                                      int topTwips, const QColor& colour) {
  // The 10 by 10 size is only a start; adjustSize below replaces it with the size of the text.
  QLabel* label = addLabel(name, text, QRect(ombrelle::twips(leftTwips, topTwips), QSize(10, 10)), graph);
  ombrelle::setFontOf(label, "MS Sans Serif", 9.75, true);
  ombrelle::setTextColor(label, colour);
  // A translucent ground lets the graph's lines show around the text.
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setWordWrap(false);
  label->adjustSize();
  return label;
}

void ExperimentForm::setHeading(QLabel* heading, const std::string& text) {
  heading->setText(QString::fromStdString(text));
  heading->adjustSize();
  QWidget* graph = heading->parentWidget();
  // The right edge is 8 pixels inside the graph. With no parent widget, the heading keeps its
  // current right edge.
  const int right = graph ? graph->width() - 8 : heading->x() + heading->width();
  // On a graph 697 pixels wide, a heading 200 wide goes to 689 - 200 = 489. When the heading is
  // wider than that, the clamp keeps its left edge at 0, and the excess runs past the right edge
  // instead.
  heading->move(std::max(0, right - heading->width()), heading->y());
}

std::pair<QGroupBox*, QPushButton*> ExperimentForm::addOptionFrame(const OptionFrame& frame) {
  QGroupBox* box = addFrame(frame.name, frame.caption, frame.place, colour::lightYellow);
  const OptionFrame::Options& options = frame.options;
  // Option grows to last + 1 so that Option[k] is option k: the dilution frame makes it 23 long.
  // It never shrinks, and any slots no frame fills stay nullptr.
  if (Option.size() <= static_cast<size_t>(options.last)) Option.resize(static_cast<size_t>(options.last) + 1, nullptr);
  for (int k = options.first; k <= options.last; ++k) {
    // Dilution Option10, for example, sits at 32 + 32 * 1 = 64 pixels from the frame's top.
    const QRect place = options.firstPlace.translated(0, kOptionStep * (k - options.first));
    ombrelle::OptionButton* option =
        addOption(QString("Option%1").arg(k), options.caption(k), place, box, colour::lightYellow);
    // k is captured by value, so each option reports its own number.
    option->onClick = [this, k] { Option_Click(k); };
    Option[static_cast<size_t>(k)] = option;
    choices_.push_back(option);
  }
  QPushButton* ok = addButton(frame.ok.name, frame.ok.caption, frame.ok.place, box);
  // It stays hidden until the form's Option_Click shows it.
  ok->hide();
  choices_.push_back(ok);
  return {box, ok};
}

void ExperimentForm::addRunButtons(const QString& anotherCaption, int anotherTop) {
  auto makeAnother = [&] { another = addButton("another", anotherCaption, {712, anotherTop, 297, 33}); };
  // When another stands above savethese, it is made first; every caller shown passes 312, which is
  // above 352.
  if (anotherTop < kSaveTop) makeAnother();
  savethese = addButton("savethese", "Save these results to print", {712, kSaveTop, 297, 33});
  // When another's top is at or below kSaveTop, it is still null here and is made after savethese.
  if (!another) makeAnother();
  ombrelle::markDiscarding({another});  // it clears the run's results
  // Both stay hidden until offerRunButtons.
  another->hide();
  savethese->hide();
  connect(another, &QPushButton::clicked, this, &ExperimentForm::another_Click);
  connect(savethese, &QPushButton::clicked, this, &ExperimentForm::savethese_Click);
}

void ExperimentForm::clearChoices() {
  // The null slots, Option[0] and any gaps, are skipped.
  for (ombrelle::OptionButton* option : Option)
    if (option) option->clear();
}

void ExperimentForm::offerRunButtons() {
  another->show();
  savethese->show();
  // This hides a message left by an earlier failed save.
  saveMessage->hide();
}

void ExperimentForm::withdrawRunButtons() {
  clearChoices();
  another->hide();
  savethese->hide();
  saveMessage->hide();
}

void ExperimentForm::save(const std::vector<std::string>& lines) {
  ombrelle::saveResults(savethese, lines, saveMessage, 1);
}

void ExperimentForm::clearAndHide(std::initializer_list<ombrelle::Canvas*> boxes) {
  for (ombrelle::Canvas* box : boxes) {
    box->cls();
    // Each box is cleared before it is hidden, so its old drawing is gone when it is shown again.
    box->hide();
  }
}

void ExperimentForm::showGraph(ombrelle::Canvas* graph, QLabel* heading, const std::string& text) {
  // The clear comes first, so the previous run's drawing is never seen on the new run.
  graph->cls();
  graph->show();
  setHeading(heading, text);
}

void ExperimentForm::markAxis(QLabel* top, const std::string& topText, QLabel* foot) {
  top->setText(QString::fromStdString(topText));
  foot->setText(" 0 bound ");
  // Both are sized after their text is set, so each label fits its new text.
  top->adjustSize();
  foot->adjustSize();
}

void DilutionExperimentForm::addAntiserumAndDilutionFrames(int antiserumLeft) {
  // Frame3 is made first, so Option1 to Option8 enter Option and choices_ before Option9 to
  // Option22.
  std::tie(Frame3, Command5) = addOptionFrame(antiserumFrame("Frame3", antiserumLeft, "Command5", 97));
  std::tie(Frame2, Command4) = addOptionFrame(dilutionFrame());
  Frame2->hide();
  // Command5_Click is virtual, so this connection calls a subclass's override when there is one.
  connect(Command5, &QPushButton::clicked, this, &DilutionExperimentForm::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &DilutionExperimentForm::Command4_Click);
}

void DilutionExperimentForm::Command5_Click() {
  // Command5 is hidden as well, so it shows again only after an antiserum is chosen on a later
  // pass.
  Frame3->hide();
  Command5->hide();
  Frame2->show();
}

void DilutionExperimentForm::Option_Click(int number) {
  // Options 1 to 8 are antisera, and the rest are dilutions: Option12, for example, sets dilution
  // to 800 + 200 * 3 = 1400. Only the OK button of the frame in use is shown.
  if (number <= 8) {
    antiserum = number;
    Command5->show();
  } else {
    dilution = dilutionOfOption(number);
    Command4->show();
  }
}

void printBox(ombrelle::Canvas* box, const BoxLines& lines) {
  // The clear comes first, so the new lines replace the old ones.
  box->cls();
  ombrelle::printInto(*box, lines);
}

void showBox(ombrelle::Canvas* box, const BoxLines& lines) {
  printBox(box, lines);
  box->show();
}

void drawPlan(ombrelle::Canvas* graph, const GraphPlan& plan) {
  // Marks are drawn in the plan's order, so later marks lie over earlier ones; a mark that is none
  // of the three kinds draws nothing.
  for (const Mark& mark : plan) {
    if (const auto* s = std::get_if<Stroke>(&mark)) {
      graph->draw(*s);
    } else if (const auto* g = std::get_if<Grid>(&mark)) {
      graph->grid(g->xs, g->ys, g->left, g->top, g->right, g->bottom, ombrelle::toQColor(g->colour));
    } else if (const auto* c = std::get_if<Curve>(&mark)) {
      graph->polyline(c->points, ombrelle::toQColor(c->colour));
    }
  }
}

}  // namespace mondrit
