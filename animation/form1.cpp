/*
 * Builds the one window from the scene tables and gives Animation three adapters: the trace
 * canvas, the ten timers by number, and the program's random generator. Each button or timer
 * handler has Animation change scene_, the state and the trace, then calls showScene. showScene
 * compares scene_ with shown_ and touches only the controls whose state changed. The controls are
 * built before the adapters because the adapters hold Picture1 and Timer1 to Timer10.
 */
#include "form1.h"

#include <QFrame>
#include <cmath>

#include "program.h"
#include "tarnwell_program.h"
#include "wrapped_caption.h"

namespace tarnwell {

using ombrelle::Program;

// The trace drawn on Picture1, in its twips.
class Form1::TraceOnBox : public TraceBox {
 public:
  // Keeps the canvas pointer as given; clear wipes the box with cls, so freshTrace leaves only
  // what drawGrid draws after it.
  explicit TraceOnBox(ombrelle::Canvas* box) : box_(box) {}
  void clear() override { box_->cls(); }
  void draw(const ombrelle::Stroke& line) override { box_->draw(line); }

 private:
  ombrelle::Canvas* box_;
};

// Timer1 to Timer10 by number.
class Form1::TimerBank : public FrameTimers {
 public:
  // Indexed by timer number: slot 0 holds nullptr, so only 1 to kTimerCount are valid arguments to
  // the four methods.
  explicit TimerBank(const std::array<ombrelle::FormTimer*, kTimerCount + 1>& timers) : timers_(timers) {}
  void setEnabled(int timer, bool on) override { timers_[timer]->setEnabled(on); }
  bool enabled(int timer) const override { return timers_[timer]->enabled(); }
  void setInterval(int timer, int ms) override { timers_[timer]->setInterval(ms); }
  int interval(int timer) const override { return timers_[timer]->interval(); }

 private:
  std::array<ombrelle::FormTimer*, kTimerCount + 1> timers_;
};

// The program's generator, looked up at every draw: never seeded, so every run that goes through
// the same buttons draws the same baselines.
class Form1::ProgramRandom : public ombrelle::Random {
 public:
  double uniform() override {
    ++draws_;
    return Program::get().random().uniform();
  }
};

// Picture2 is the logo made with the form's furniture. The build steps must come first, because
// the adapters need Picture1 and the timers. Animation is made last because it keeps references to
// state_, scene_ and all three adapters.
Form1::Form1(State& state) : Form("Form1", furniture(), "Picture2", {}), state_(state) {
  Picture2 = furnished().logo;
  buildScene();
  buildTraceBox();
  buildButtons();
  buildTimers();
  trace_ = std::make_unique<TraceOnBox>(Picture1);
  // The leading nullptr lines the array up so that entry n is Timern.
  timers_ = std::make_unique<TimerBank>(std::array<ombrelle::FormTimer*, kTimerCount + 1>{
      nullptr, Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10});
  random_ = std::make_unique<ProgramRandom>();
  animation_ = std::make_unique<Animation>(state_, scene_, *trace_, *timers_, *random_);
}

// Defaulted here, where TraceOnBox, TimerBank and ProgramRandom are complete types, so the
// unique_ptr members can destroy them.
Form1::~Form1() = default;

void Form1::buildScene() {
  // A row with a spoken name becomes a canvas gauge instead of a shape; Shape52 and Shape53 take
  // this path.
  for (const ShapeRow& row : kShapes) {
    if (row.spoken) {
      // A gauge is a picture box that shows a result: a read-only stop heard by its name.
      ombrelle::Canvas* gauge = addCanvas(row.name, row.spoken, QRect(row.left, row.top, row.width, row.height));
      gauge->setBackColor(ombrelle::toQColor(row.fill));
      gauge->showsResult();
      continue;
    }
    // A shape without an outline fills its box short of the last row and column: so the lower
    // edge of the uncoupler channel (Line2, which lies behind the channel) still shows.
    const int trim = row.outline ? 0 : 1;
    auto* shape = ombrelle::addShape(this, row.name,
                                     row.figure == Figure::Oval ? ombrelle::Shape::Kind::Oval
                                                                : ombrelle::Shape::Kind::Rectangle,
                                     QRect(row.left, row.top, row.width - trim, row.height - trim));
    shape->setFillColor(ombrelle::toQColor(row.fill));
    shape->setBorderWidth(row.outline ? 1 : 0);
    shape->setVisible(row.shownAtStart);
  }
  for (const LineRow& row : kLines) {
    auto* line = ombrelle::addLine(this, row.name, QPointF(row.x1, row.y1), QPointF(row.x2, row.y2), row.width);
    line->setVisible(row.shownAtStart);
  }
  for (const LabelRow& row : kLabels) {
    QLabel* label = addLabel(row.name, row.text, QRect(row.left, row.top, row.width, row.height));
    label->setAccessibleName(row.text);
    ombrelle::setFontOf(label, "MS Sans Serif", 12, true);
    ombrelle::setTextColor(label, ombrelle::toQColor(row.colour));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(false);
    ombrelle::setTransparentBack(label);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setVisible(row.shownAtStart);
  }
  // Entry i of ions matches entry i of kIons and of SceneState::ionShown, which showScene relies
  // on; all start hidden, as ionShown does.
  for (int i = 0; i < kIonCount; ++i) {
    const IonRow& row = kIons[i];
    ions[i] = ombrelle::addShape(this, row.name, ombrelle::Shape::Kind::Circle,
                                 QRect(row.left, row.top, row.width, row.height));
    ions[i]->setFillColor(ombrelle::toQColor(row.ion == Ion::Proton ? kRed : kBlue));
    ions[i]->hide();
  }
  // Raising each named control in turn, back to front, leaves the last one raised in front; names
  // with no direct child are skipped.
  for (const std::string& name : stackingBackToFront())
    if (QWidget* control = findChild<QWidget*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly))
      ombrelle::bringToFront(control);
  // The logo box, made with the form's furniture, lies in front of the scene like the other boxes.
  ombrelle::bringToFront(Picture2);

  Shape4 = findChild<ombrelle::Shape*>("Shape4");
  Shape8 = findChild<ombrelle::Shape*>("Shape8");
  Shape70 = findChild<ombrelle::Shape*>("Shape70");
  Shape71 = findChild<ombrelle::Shape*>("Shape71");
  ATP = findChild<ombrelle::Shape*>("ATP");
  ATPlabel = findChild<QLabel*>("ATPlabel");
  // chevrons[p] holds the two lines of position p + 1, matching SceneState::chevronShown[p].
  for (int position = 0; position < 4; ++position)
    for (int i = 0; i < 2; ++i)
      chevrons[position][i] = findChild<ombrelle::LineShape*>(kChevronLines[position][i]);
}

void Form1::buildTraceBox() {
  Picture1 = addCanvas("Picture1", "Oxygen electrode trace",
                       QRect(kTraceBox.left, kTraceBox.top, kTraceBox.width, kTraceBox.height));
  Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  Picture1->setLineWidth(2);
  Picture1->setBackColor(ombrelle::colour::white);
  Picture1->useTwips();
  Picture1->setDrawWidth(3);
  Picture1->setForeColor(ombrelle::toQColor(kLightGrey));
  // Trace labels are placed in twips and then shifted by the frame's inner corner, so they sit
  // inside the sunken border.
  const QPoint inner = Picture1->contentsRect().topLeft();
  for (const TraceLabelRow& row : kTraceLabels) {
    const QRect place = ombrelle::twips(row.left, row.top, row.width, row.height).translated(inner);
    QLabel* label = addLabel(row.name, row.text, place, Picture1);
    ombrelle::setFontOf(label, "MS Sans Serif", row.points, row.bold);
    ombrelle::setTextColor(label, ombrelle::toQColor(row.colour));
    ombrelle::setBackColor(label, ombrelle::colour::white);
    label->setAlignment((row.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  }
  Label4 = findChild<QLabel*>("Label4");
  Label5 = findChild<QLabel*>("Label5");
  Label7 = findChild<QLabel*>("Label7");
  // Its title is its name; the saturations are its scale.
  Picture1->showsResult({Label7, Label5});
}

void Form1::buildButtons() {
  // commands_[n] is Commandn, matching kButtons[n - 1] and SceneState::commandShown[n]; slot 0
  // stays nullptr.
  for (int n = 1; n <= 6; ++n) {
    const ButtonRow& row = kButtons[n - 1];
    QPushButton* b = addButton(row.name, row.caption, QRect(kButtonLeft, row.top, kButtonWidth, kButtonHeight));
    b->setVisible(row.shownAtStart);
    commands_[n] = b;
  }
  Command1 = commands_[1];
  ombrelle::markEnding({Command1});
  // Reset stops the run that a step started: the keyboard never falls on it by itself.
  ombrelle::markDiscarding({commands_[6]});
  Command2 = commands_[2];
  Command3 = commands_[3];
  Command4 = commands_[4];
  Command5 = commands_[5];
  Command6 = commands_[6];
  ombrelle::setWrappedCaption(Command4, kButtons[3].caption);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
}

void Form1::buildTimers() {
  // Every timer starts with intervalAtStart(n), which is 50 ms for Timer5 to Timer8 and 100 ms for
  // the rest. Each fires through a pointer to its Form1 handler.
  auto make = [this](int n, void (Form1::*handler)()) {
    auto* timer = new ombrelle::FormTimer(QString("Timer%1").arg(n), intervalAtStart(n), this);
    timer->onTimer = [this, handler] { (this->*handler)(); };
    return timer;
  };
  Timer1 = make(1, &Form1::Timer1_Timer);
  Timer2 = make(2, &Form1::Timer2_Timer);
  Timer3 = make(3, &Form1::Timer3_Timer);
  Timer4 = make(4, &Form1::Timer4_Timer);
  Timer5 = make(5, &Form1::Timer5_Timer);
  Timer6 = make(6, &Form1::Timer6_Timer);
  Timer7 = make(7, &Form1::Timer7_Timer);
  Timer8 = make(8, &Form1::Timer8_Timer);
  Timer9 = make(9, &Form1::Timer9_Timer);
  Timer10 = make(10, &Form1::Timer10_Timer);
}

void Form1::showScene() {
  // show calls setVisible only when the wanted state differs from the last one shown. This holds
  // from the first handler because the default shown_ matches what the tables build: ions, ATP,
  // Shape8 and chevrons hidden, Shape4 and Command1 to Command4 shown, covers 17 high.
  auto show = [](QWidget* control, bool now, bool before) {
    if (now != before) control->setVisible(now);
  };
  for (int i = 0; i < kIonCount; ++i) show(ions[i], scene_.ionShown[i], shown_.ionShown[i]);
  show(Shape4, scene_.shape4Shown, shown_.shape4Shown);
  show(Shape8, scene_.shape8Shown, shown_.shape8Shown);
  show(ATP, scene_.atpShown, shown_.atpShown);
  show(ATPlabel, scene_.atpShown, shown_.atpShown);
  for (int position = 0; position < 4; ++position)
    for (ombrelle::LineShape* line : chevrons[position])
      show(line, scene_.chevronShown[position], shown_.chevronShown[position]);
  for (int n = 1; n <= 6; ++n) show(commands_[n], scene_.commandShown[n], shown_.commandShown[n]);
  // The covers grow in steps of 2.5 pixels; the screen shows the nearest whole pixel.
  auto cover = [](ombrelle::Shape* shape, double height, double before) {
    // The top stays at kCoverTop (312) and only the height changes, so a cover grows downward.
    // std::lround takes 19.5 to 20, keeps 22 as 22 and takes 24.5 to 25.
    if (height != before) shape->setGeometry(shape->x(), static_cast<int>(kCoverTop), shape->width(),
                                             static_cast<int>(std::lround(height)));
  };
  cover(Shape70, scene_.shape70Height, shown_.shape70Height);
  cover(Shape71, scene_.shape71Height, shown_.shape71Height);
  // Copied only after every control is updated, so the next call compares against what the screen
  // now shows.
  shown_ = scene_;
}

// Draws the grid and a red baseline, then shows the cleared scene; load itself enables no timer.
void Form1::Form_Load() {
  animation_->load();
  showScene();
}

// Timers are stopped before the base class closes the form, so no frame handler runs after
// closing.
void Form1::closeBox() {
  animation_->stopEverything();
  Form::closeBox();
}

void Form1::Command1_Click() {
  animation_->stopEverything();
  Program::get().end();
}

void Form1::Command2_Click() {
  animation_->normal();
  showScene();
}

void Form1::Command3_Click() {
  animation_->uncoupled();
  showScene();
}

void Form1::Command4_Click() {
  animation_->inhibited();
  showScene();
}

void Form1::Command5_Click() {
  animation_->addUncoupler();
  showScene();
}

void Form1::Command6_Click() {
  animation_->reset();
  Picture1->drawnFurniture();  // the trace is back to its bare grid: no result to hear
  showScene();
}

// Timer1 to Timer4 run the coupled cycle's frames: each frame hands over to the next timer, and
// frame 3 also starts Timer5.
void Form1::Timer1_Timer() {
  animation_->frame(1);
  showScene();
}
void Form1::Timer2_Timer() {
  animation_->frame(2);
  showScene();
}
void Form1::Timer3_Timer() {
  animation_->frame(3);
  showScene();
}
void Form1::Timer4_Timer() {
  animation_->frame(4);
  showScene();
}
// Timer5 to Timer8 run the four chevron steps; step 4 stops Timer8 without enabling another.
void Form1::Timer5_Timer() {
  animation_->chevronStep(1);
  showScene();
}
void Form1::Timer6_Timer() {
  animation_->chevronStep(2);
  showScene();
}
void Form1::Timer7_Timer() {
  animation_->chevronStep(3);
  showScene();
}
void Form1::Timer8_Timer() {
  animation_->chevronStep(4);
  showScene();
}
// Timer9 and Timer10 alternate the leak cycle's two frames until the oxygen cover reaches
// kCoverFull.
void Form1::Timer9_Timer() {
  animation_->leakFrameA();
  showScene();
}
void Form1::Timer10_Timer() {
  animation_->leakFrameB();
  showScene();
}

}  // namespace tarnwell
