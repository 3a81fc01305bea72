#pragma once
// What the four experiment forms share: the title, logo and formula of oestradiol, the button
// column that leads to the other experiments (each visit starts afresh from the target's Load),
// the two endings, the options' frames the student chooses from, the run's save and another
// buttons, and the graph box with its labels. Each form adds its own controls.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// A frame of options for the student to choose from, in pixels: the options stand one under
// another, 32 pixels apart, and its OK button goes on with the choice.
struct OptionFrame {
  const char* name;
  const char* caption;
  QRect place;
  struct Options {
    int first, last;   // Option<first> .. Option<last>
    QRect firstPlace;  // in the frame
    QString (*caption)(int number);
  } options;
  struct Ok {
    const char* name;
    const char* caption;
    QRect place;  // in the frame
  } ok;
};

// The frame of antisera 1 to 8, "no 1" to "no 8", at its form's left, and its OK button.
OptionFrame antiserumFrame(const char* name, int left, const char* ok, int okWidth);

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
  // The form's own handlers of the controls every experiment has.
  virtual void Option_Click(int number) = 0;
  virtual void another_Click() = 0;
  virtual void savethese_Click() = 0;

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
  // The family Option1, Option2, ... by number, as the form's frames make them; Option[0] is unused.
  std::vector<ombrelle::OptionButton*> Option;
  // A new run with fresh choices, and the run's results saved: hidden until a run is shown.
  QPushButton* another = nullptr;
  QPushButton* savethese = nullptr;

  int antiserum = 0;

 protected:
  void go(Experiment target);
  // A table box: its text colour on its ground, hidden until an experiment fills it.
  ombrelle::Canvas* addResultBox(const QString& name, const QString& spoken, QRect geometry, const QColor& text,
                                 const QColor& ground = ombrelle::colour::white);
  // A graph box measured in twips: white, light grey lines 2 pixels wide, hidden.
  ombrelle::Canvas* addGraph(const QString& name, const QString& spoken, QRect geometry);
  // A label inside a graph box, at twips of the box.
  QLabel* addGraphLabel(const QString& name, const QString& text, ombrelle::Canvas* graph, int leftTwips, int topTwips,
                        const QColor& colour = ombrelle::colour::black);
  // The run's heading in its single border, sized to its text and kept inside the graph's right
  // edge so that the whole of it can be read.
  void setHeading(QLabel* heading, const std::string& text);
  // An options' frame, yellow with its caption in black; each option runs Option_Click with its
  // number, and the OK button is hidden until one is chosen.
  std::pair<QGroupBox*, QPushButton*> addOptionFrame(const OptionFrame& frame);
  // savethese at 352 pixels and another at its own place, in the button column and hidden; they are
  // made top to bottom, so that a screen reader meets them as they stand.
  void addRunButtons(const QString& anotherCaption, int anotherTop);
  // Every option of the form cleared, running nothing.
  void clearChoices();
  // The run is shown: its results may be saved or another run set up.
  void offerRunButtons();
  // Another run is set up: every choice cleared, the run's buttons and any save message gone.
  void withdrawRunButtons();
  // savethese's Click: the lines appended and the button hidden (the keyboard going on at
  // another), or the student told why not.
  void save(const std::vector<std::string>& lines);
  // Boxes emptied and hidden, in this order.
  void clearAndHide(std::initializer_list<ombrelle::Canvas*> boxes);
  // A graph box cleared and shown under the run's heading.
  void showGraph(ombrelle::Canvas* graph, QLabel* heading, const std::string& text);
  // The share bound at the top of the graph's axis, and " 0 bound " at its foot.
  void markAxis(QLabel* top, const std::string& topText, QLabel* foot);

  State& state_;

 private:
  // The options and OK buttons of the frames, in the order they were made.
  std::vector<QWidget*> choices_;
};

// An experiment on an antiserum at a dilution: Frame3 asks for the antiserum and Command5 goes on
// to Frame2, which asks for the dilution; Command4 goes on from there.
class DilutionExperimentForm : public ExperimentForm {
  Q_OBJECT
 public:
  using ExperimentForm::ExperimentForm;

  // Option1 to Option8: the antiserum; Option9 to Option22: its dilution.
  void Option_Click(int number) override;
  // On to the dilutions, Command5 hidden until the antiserum is chosen again.
  virtual void Command5_Click();
  virtual void Command4_Click() = 0;

  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command4 = nullptr;

  int dilution = 0;

 protected:
  // Frame3 at its form's left, then Frame2, hidden.
  void addAntiserumAndDilutionFrames(int antiserumLeft);
};

// A box's lines printed afresh (and the box shown), and a graph's plan drawn.
void printBox(ombrelle::Canvas* box, const BoxLines& lines);
void showBox(ombrelle::Canvas* box, const BoxLines& lines);
void drawPlan(ombrelle::Canvas* graph, const GraphPlan& plan);

}  // namespace mondrit
