#pragma once
// What the four experiment forms share: the title, logo and formula of oestradiol, the button
// column that leads to the other experiments (each visit starts afresh from the target's Load),
// the two endings, and the graph box with its labels. Each form adds its own controls.
#include <QLabel>
#include <QPushButton>

#include "canvas.h"
#include "display.h"
#include "form.h"
#include "mondrit_state.h"
#include "picture_file.h"

namespace mondrit {

enum class Experiment { Screen, Specificity, Characterise, Assay };

// The dilution of the dilution frames' Option9 to Option22: 1:800 to 1:3400 in steps of 200.
inline int dilutionOfOption(int number) { return 800 + 200 * (number - 9); }

// A newly made experiment form, not yet loaded.
ombrelle::Form* makeExperimentForm(Experiment experiment, State& state);

struct FormNames {
  const char* form;
  const char* logo;
  const char* title;
  const char* formula;
  QPoint formulaAt;  // pixels
};

class ExperimentForm : public ombrelle::Form {
  Q_OBJECT
 public:
  ExperimentForm(const FormNames& names, Experiment own, State& state);

  // The navigation buttons of the other three experiments; the form's own one is not made.
  void screen_Click();
  void specificity_Click();
  void characterise_Click();
  void Command1_Click();
  void quitbutton_Click();
  void yesprint_Click();

  QLabel* logo = nullptr;
  QLabel* title = nullptr;
  ombrelle::PictureBox* formula = nullptr;
  QPushButton* screen = nullptr;
  QPushButton* specificity = nullptr;
  QPushButton* characterise = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* quitbutton = nullptr;
  QPushButton* yesprint = nullptr;
  // Where the student is told that results could not be saved; hidden until then.
  ombrelle::MessagePanel* saveMessage = nullptr;

 protected:
  void go(Experiment target);
  // A table box: its text colour on its ground, hidden until an experiment fills it.
  ombrelle::Canvas* addResultBox(const QString& name, QRect geometry, const QColor& text,
                                 const QColor& ground = ombrelle::colour::white);
  // A graph box measured in twips: white, light grey lines 2 pixels wide, hidden.
  ombrelle::Canvas* addGraph(const QString& name, QRect geometry);
  // A label inside a graph box, at twips of the box.
  QLabel* addGraphLabel(const QString& name, const QString& text, ombrelle::Canvas* graph, int leftTwips, int topTwips,
                        const QColor& colour = ombrelle::colour::black);
  // The run's heading in its single border, sized to its text and kept inside the graph's right
  // edge so that the whole of it can be read.
  void setHeading(QLabel* heading, const std::string& text);
  // The options' frame of a form: yellow, its caption in black.
  QGroupBox* addChoiceFrame(const QString& name, const QString& caption, QRect geometry);
  // Tab goes through the form's own controls in this order, then down the button column; the
  // first of them has the focus when the form opens.
  void keyboardOrder(const std::vector<QWidget*>& own);
  // The save button's Click: the lines appended and the button hidden (the keyboard going on at
  // `next`), or the student told why not.
  void save(QPushButton* button, const std::vector<std::string>& lines, QWidget* next);

  State& state_;
};

// A box's lines printed afresh, and a graph's plan drawn.
void printBox(ombrelle::Canvas* box, const BoxLines& lines);
void drawPlan(ombrelle::Canvas* graph, const GraphPlan& plan);

}  // namespace mondrit
