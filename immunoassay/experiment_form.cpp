#include "experiment_form.h"

#include <QFontMetrics>

#include "mondrit_program.h"
#include "oestradiol_formula.h"
#include "program.h"
#include "save_and_end.h"

namespace mondrit {

namespace colour = ombrelle::colour;

namespace {

QColor qcolour(Rgb c) { return QColor(c.red, c.green, c.blue); }

constexpr int kTwipsPerPixel = 15;

}  // namespace

ExperimentForm::ExperimentForm(const FormNames& names, Experiment own, State& state)
    : Form(names.form, furniture(), names.logo, {names.title}), state_(state) {
  logo = furnished().logo;
  title = furnished().titles[0];
  formula = new ombrelle::PictureBox(this);
  formula->setObjectName(names.formula);
  formula->setGeometry(QRect(names.formulaAt, QSize(176, 120)));
  formula->setBackColor(colour::paleYellow);
  formula->setPicture(oestradiolFormula(), "Structural formula of oestradiol");

  auto columnButton = [this](const QString& name, const QString& caption, int top) {
    return addButton(name, caption, QRect(712, top, 300, column::kHeight));
  };
  if (own != Experiment::Screen) {
    screen = columnButton("screen", "Screen antisera for oestradiol binding", column::kScreen);
    connect(screen, &QPushButton::clicked, this, &ExperimentForm::screen_Click);
  }
  if (own != Experiment::Specificity) {
    specificity = columnButton("specificity", "Investigate antiserum specificity", column::kSpecificity);
    connect(specificity, &QPushButton::clicked, this, &ExperimentForm::specificity_Click);
  }
  if (own != Experiment::Characterise) {
    characterise = columnButton("characterise", "Characterise the antisera", column::kCharacterise);
    connect(characterise, &QPushButton::clicked, this, &ExperimentForm::characterise_Click);
  }
  if (own != Experiment::Assay) {
    Command1 = columnButton("Command1", "Determine oestradiol in samples", column::kAssay);
    connect(Command1, &QPushButton::clicked, this, &ExperimentForm::Command1_Click);
  }
  quitbutton = columnButton("quitbutton", "END without printing the results", column::kQuit);
  connect(quitbutton, &QPushButton::clicked, this, &ExperimentForm::quitbutton_Click);
  yesprint = columnButton("yesprint", "Print the results and end", column::kPrint);
  connect(yesprint, &QPushButton::clicked, this, &ExperimentForm::yesprint_Click);
  saveMessage = addMessagePanel("saveMessage", QRect(712, 596, 300, 64));
}

void ExperimentForm::go(Experiment target) { ombrelle::navigate(*this, makeExperimentForm(target, state_)); }
void ExperimentForm::screen_Click() { go(Experiment::Screen); }
void ExperimentForm::specificity_Click() { go(Experiment::Specificity); }
void ExperimentForm::characterise_Click() { go(Experiment::Characterise); }
void ExperimentForm::Command1_Click() { go(Experiment::Assay); }
void ExperimentForm::quitbutton_Click() { ombrelle::endWithoutPrinting(); }
void ExperimentForm::yesprint_Click() { ombrelle::printAndEnd(resultsFrame().printout, {yesprint}); }

ombrelle::Canvas* ExperimentForm::addResultBox(const QString& name, QRect geometry, const QColor& text,
                                               const QColor& ground) {
  ombrelle::Canvas* box = addCanvas(name, geometry);
  box->setBackColor(ground);
  box->setForeColor(text);
  box->hide();
  return box;
}

ombrelle::Canvas* ExperimentForm::addGraph(const QString& name, QRect geometry) {
  ombrelle::Canvas* graph = addCanvas(name, geometry);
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
  QLabel* label = addLabel(name, text, QRect(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel, 10, 10), graph);
  ombrelle::setFontOf(label, "MS Sans Serif", 9.75, true);
  ombrelle::setTextColor(label, colour);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setWordWrap(false);
  label->adjustSize();
  return label;
}

void ExperimentForm::setHeading(QLabel* heading, const std::string& text) {
  heading->setText(QString::fromStdString(text));
  heading->adjustSize();
  QWidget* graph = heading->parentWidget();
  const int right = graph ? graph->width() - 8 : heading->x() + heading->width();
  heading->move(std::max(0, right - heading->width()), heading->y());
}

QGroupBox* ExperimentForm::addChoiceFrame(const QString& name, const QString& caption, QRect geometry) {
  return addFrame(name, caption, geometry, colour::lightYellow);
}

void ExperimentForm::keyboardOrder(const std::vector<QWidget*>& own) {
  std::vector<QWidget*> chain = own;
  for (QWidget* w : {screen, specificity, characterise, Command1, quitbutton, yesprint})
    if (w) chain.push_back(w);
  for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  if (!own.empty()) own.front()->setFocus();
}

void ExperimentForm::save(QPushButton* button, const std::vector<std::string>& lines, QWidget* next) {
  const bool hadFocus = button->hasFocus();
  if (!ombrelle::saveResults(button, lines, [this](const std::string& m) { saveMessage->showMessage(m, 1); })) return;
  saveMessage->hide();
  if (hadFocus && next) next->setFocus();
}

void printBox(ombrelle::Canvas* box, const BoxLines& lines) {
  box->cls();
  ombrelle::printInto(*box, lines);
}

void drawPlan(ombrelle::Canvas* graph, const GraphPlan& plan) {
  for (const Mark& mark : plan) {
    if (const auto* s = std::get_if<Segment>(&mark)) {
      graph->line(s->from.x, s->from.y, s->to.x, s->to.y, qcolour(s->colour));
    } else if (const auto* g = std::get_if<Grid>(&mark)) {
      graph->grid(g->xs, g->ys, g->left, g->top, g->right, g->bottom, qcolour(g->colour));
    } else if (const auto* d = std::get_if<Disc>(&mark)) {
      graph->dot(d->centre.x, d->centre.y, d->radius, qcolour(d->colour));
    } else if (const auto* r = std::get_if<Ring>(&mark)) {
      graph->circle(r->centre.x, r->centre.y, r->radius, qcolour(r->colour));
    } else if (const auto* c = std::get_if<Curve>(&mark)) {
      graph->polyline(c->points, qcolour(c->colour));
    }
  }
}

}  // namespace mondrit
