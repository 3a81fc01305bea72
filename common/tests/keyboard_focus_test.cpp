// Where the keyboard's focus goes when the control that holds it goes away, when a form is shown,
// and when a second window closes: never onto an ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "form.h"
#include "program_fixture.h"
#include "prompt.h"
#include "save_and_end.h"

using namespace ombrelle;
using ombrelle::testing::ProgramFixture;

namespace {

std::string focusedName() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : "(nothing)";
}

// Lets the handler return and the event loop turn, as it does between two keys.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A form as the programs build them, in its tab order: a control before the step, the step button,
// the END button next after it, a frame of two options and a button that the step may show, and a
// control after them.
struct StepForm {
  Form* form = new Form("f", "Ombrelle: Test");
  QPushButton* before = form->addButton("before", "before", {10, 10, 100, 25});
  QPushButton* step = form->addButton("step", "step", {10, 40, 100, 25});
  QPushButton* end = form->addButton("end", "END", {10, 70, 100, 25});
  QGroupBox* frame = form->addFrame("frame", "choose", {200, 10, 200, 100}, colour::lightYellow);
  OptionButton* a = form->addOption("a", "A", {10, 20, 80, 22}, frame);
  OptionButton* b = form->addOption("b", "B", {10, 50, 80, 22}, frame);
  QPushButton* next = form->addButton("next", "next", {10, 100, 100, 25});
  QPushButton* after = form->addButton("after", "after", {10, 130, 100, 25});

  explicit StepForm(const std::function<void(StepForm&)>& handler) {
    markEnding({end});
    frame->hide();
    next->hide();
    QObject::connect(step, &QPushButton::clicked, form, [this, handler] { handler(*this); });
    form->showForm();
    QApplication::setActiveWindow(form);
    step->setFocus();
    settle();
  }
  void pressStep() {
    QTest::keyClick(step, Qt::Key_Return);
    settle();
  }
};

struct HidingCase {
  const char* name;
  std::function<void(StepForm&)> handler;
  const char* focused;
  const char* firstTab = nullptr;  // where Tab goes from there, when the form holds the focus
};

class FocusedControlHides : public ProgramFixture, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(FocusedControlHides, TheFocusGoesToWhatTheStepShowedNeverToAControl) {
  StepForm f(GetParam().handler);
  ASSERT_EQ(focusedName(), "step");
  f.pressStep();
  EXPECT_EQ(focusedName(), GetParam().focused);
  if (const char* tab = GetParam().firstTab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), tab) << "by the first Tab";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FocusedControlHides,
    ::testing::Values(
        HidingCase{"AFrameWithAChoice",
                   [](StepForm& f) {
                     f.step->hide();
                     f.b->showSelected();
                     f.frame->show();
                   },
                   "f", "b"},
        HidingCase{"AFrameWithNoChoiceYet",
                   [](StepForm& f) {
                     f.step->hide();
                     f.frame->show();
                     f.next->show();
                   },
                   "f", "a"},
        HidingCase{"AButtonShownBeforeTheStepHides",
                   [](StepForm& f) {
                     f.next->show();
                     f.step->hide();
                   },
                   "f", "next"},
        HidingCase{"NothingAppearsSoTabsPastTheEnding", [](StepForm& f) { f.step->hide(); }, "f", "after"},
        // A save shows nothing new: the form holds the focus, though other controls remain.
        HidingCase{"ASaveLeavesTheFormHoldingTheFocus",
                   [](StepForm& f) {
                     markSaving({f.step});
                     f.step->hide();
                   },
                   "f"},
        // ... also where it takes down the failure of an earlier save, and a notice says again what
        // it said before: that is no result of this step.
        HidingCase{"ASaveThatTakesAFailureDownLeavesTheFormHoldingTheFocus",
                   [](StepForm& f) {
                     markSaving({f.step});
                     QLabel* notice = f.form->addLabel("notice", "", {10, 160, 300, 20});
                     markReadable(notice);
                     notice->show();
                     notice->setText("Your results are saved in simout.txt");
                     f.step->hide();
                   },
                   "f"},
        // A handler that puts the focus on a button itself is overruled: a second Return would press it.
        HidingCase{"AHandlersOwnChoiceOfAButtonGivesWay",
                   [](StepForm& f) {
                     f.step->hide();
                     f.next->show();
                     f.before->setFocus();
                   },
                   "f", "next"},
        HidingCase{"AFrameUnderAPanelIsPassedBy",
                   [](StepForm& f) {
                     f.step->hide();
                     f.frame->show();
                     f.next->show();
                     f.form->addCanvas("panel", "panel", {190, 0, 250, 150})->show();  // made last, so on top
                   },
                   "f", "next"},
        // A picture box that Tab reaches (a trace, a plate) and that the step showed: it is read.
        HidingCase{"APictureThatAppearedIsRead",
                   [](StepForm& f) {
                     f.step->hide();
                     f.next->show();
                     Canvas* box = f.form->addCanvas("box", "oxygen electrode trace", {10, 85, 100, 10});
                     box->setFocusPolicy(Qt::TabFocus);
                     box->show();
                   },
                   "box"},
        // A step that shows results: the focus goes to them, not on to the next step, so that a
        // second Return discards nothing unheard.
        HidingCase{"TheResultsABoxShowsBeforeTheNextStep",
                   [](StepForm& f) {
                     f.step->hide();
                     f.next->show();
                     Canvas* box = f.form->addCanvas("box", "results table", {10, 160, 100, 40});
                     box->print({"12.5"});
                     box->show();
                   },
                   "box"},
        HidingCase{"TheFigureALabelShows",
                   [](StepForm& f) {
                     QLabel* figure = f.form->addLabel("figure", "", {10, 160, 100, 20});
                     markReadable(figure, "volume");
                     f.step->hide();
                     f.next->show();
                     figure->setText("100 mL");
                     figure->show();
                   },
                   "figure"},
        // A message (a refusal) is no result, but the first Tab reads it on its way.
        HidingCase{"AMessageIsNoResult",
                   [](StepForm& f) {
                     f.step->hide();
                     f.next->show();
                     f.form->addMessagePanel("message", {10, 160, 200, 40})->showMessage("Try again");
                   },
                   "f", "message"},
        HidingCase{"AControlThatStopsTheStepIsPassedBy",
                   [](StepForm& f) {
                     markDiscarding({f.next});
                     f.step->hide();
                     f.next->show();
                   },
                   "f", "after"},
        HidingCase{"TheFrameOfTheFocusedOptionHides",
                   [](StepForm& f) {
                     f.frame->show();
                     f.a->setFocus();
                     f.frame->hide();
                     f.next->show();
                   },
                   "f", "next"}),
    [](const ::testing::TestParamInfo<HidingCase>& info) { return std::string(info.param.name); });

// A step whose button stays, beside a box of results shown before the key: the focus goes to the
// box when the step changed its text; else the form holds it, though the step opened a frame of
// options; where the step changed nothing at all, the focus stays on the button; but a step that
// asked a prompt acted, though its answer changed nothing: a second Return would ask again.
enum class Asks { Nothing, ScriptedPrompt, Dialog };
struct StayingCase {
  const char* name;
  const char* printed;  // what the step prints into the box, which said "12.5"
  const char* focused;
  Asks asks = Asks::Nothing;
};

class ButtonStays : public ProgramFixture, public ::testing::WithParamInterface<StayingCase> {};

TEST_P(ButtonStays, TheFocusGoesToWhatTheStepChanged) {
  Canvas* box = nullptr;
  StepForm f([&](StepForm& form) {
    if (GetParam().asks == Asks::ScriptedPrompt) inputBox("How many minutes?", "", "10", 0, 0);
    if (GetParam().asks == Asks::Dialog) {
      QDialog prompt(form.form);
      QTimer::singleShot(0, &prompt, &QDialog::accept);
      prompt.exec();
    }
    if (!GetParam().printed) return;
    box->cls();
    box->print({std::string(GetParam().printed)});
    form.b->showSelected();
    form.frame->show();
  });
  box = f.form->addCanvas("box", "results table", {10, 160, 100, 40});
  box->print({"12.5"});
  box->show();
  f.pressStep();
  EXPECT_EQ(focusedName(), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(Steps, ButtonStays,
                         ::testing::Values(StayingCase{"ChangedTextTakesTheFocus", "13.0", "box"},
                                           StayingCase{"UnchangedTextTakesNoFocus", "12.5", "f"},
                                           StayingCase{"NothingChangedKeepsTheFocus", nullptr, "step"},
                                           StayingCase{"APromptAnsweredAsOfferedMovesOn", nullptr, "f",
                                                       Asks::ScriptedPrompt},
                                           StayingCase{"ADialogClosedAsOpenedMovesOn", nullptr, "f", Asks::Dialog}),
                         [](const ::testing::TestParamInfo<StayingCase>& info) { return std::string(info.param.name); });

class KeyboardFocusTest : public ProgramFixture {};

// A key that comes before the event loop has turned after a step, so before the step's end has
// placed the focus: the step ends first, and the key goes where it put the focus (on the results
// it printed), not to the step's button, which is still focused and would run the step again.
struct EarlyKeyCase {
  const char* name;
  Qt::Key key;
  const char* focused;
};

// A step whose button stays and that prints how often it has run into a box of results (or, as a
// save, shows nothing new).
struct CountingStep {
  explicit CountingStep(bool saves = false) : saves(saves) {
    if (saves) markSaving({f.step});
    box->print({"0"});
    box->show();
  }
  bool saves;
  int runs = 0;
  StepForm f{[this](StepForm&) {
    ++runs;
    if (saves) return;
    box->cls();
    box->print({std::to_string(runs)});
  }};
  Canvas* box = f.form->addCanvas("box", "results table", {10, 160, 100, 40});
};

class AKeyBeforeTheStepHasEnded : public ProgramFixture, public ::testing::WithParamInterface<EarlyKeyCase> {};

TEST_P(AKeyBeforeTheStepHasEnded, GoesWhereTheStepPutTheFocus) {
  CountingStep counting;
  int& runs = counting.runs;
  StepForm& f = counting.f;
  QTest::keyClick(f.step, Qt::Key_Return);
  ASSERT_EQ(focusedName(), "step") << "the step has not ended yet";
  // Down on the control that has the focus, up wherever the focus is by then, as a keyboard sends it.
  QTest::keyPress(QApplication::focusWidget(), GetParam().key);
  QTest::keyRelease(QApplication::focusWidget(), GetParam().key);
  settle();
  EXPECT_EQ(runs, 1) << "the step ran again";
  EXPECT_EQ(focusedName(), GetParam().focused);
  EXPECT_FALSE(f.step->isDown()) << "the step's button is held down with no key to let it up";
}

INSTANTIATE_TEST_SUITE_P(Keys, AKeyBeforeTheStepHasEnded,
                         ::testing::Values(EarlyKeyCase{"Return", Qt::Key_Return, "box"},
                                           EarlyKeyCase{"Space", Qt::Key_Space, "box"},
                                           EarlyKeyCase{"Backtab", Qt::Key_Backtab, "after"}),
                         [](const ::testing::TestParamInfo<EarlyKeyCase>& info) { return std::string(info.param.name); });

// A text the step's handler declares is heard, also where the step left it as it was (a choice
// confirmed unchanged): nothing else would take the focus there.
TEST_F(KeyboardFocusTest, ATextTheHandlerDeclaresIsHeardUnchanged) {
  QLabel* figure = nullptr;
  StepForm f([&](StepForm& form) {
    form.step->hide();
    form.next->show();
    figure->setText("100 mL");
    focusAfterStep(figure);
  });
  figure = f.form->addLabel("figure", "100 mL", {10, 160, 100, 20});
  markReadable(figure, "volume");
  figure->show();
  f.pressStep();
  EXPECT_EQ(focusedName(), "figure");
}

// A click from code (an accessible action, a handler's own) begins no step: what its handler
// declares is not where the student's next step sends the focus.
TEST_F(KeyboardFocusTest, ADeclarationOutsideAStepIsNotTakenByTheNextStep) {
  QLabel* figure = nullptr;
  Canvas* box = nullptr;
  StepForm f([&](StepForm&) {
    figure->setText("100 mL");
    focusAfterStep(figure);
  });
  figure = f.form->addLabel("figure", "100 mL", {10, 160, 100, 20});
  markReadable(figure, "volume");
  figure->show();
  box = f.form->addCanvas("box", "results table", {10, 200, 100, 40});
  box->print({"0"});
  box->show();
  QObject::connect(f.after, &QPushButton::clicked, [&] {
    box->cls();
    box->print({"1"});
  });
  f.step->click();
  settle();
  f.after->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.after, Qt::Key_Return);
  settle();
  EXPECT_EQ(focusedName(), "box");
}

TEST_F(KeyboardFocusTest, WithOnlyEndingsLeftTheFormHoldsTheFocusAndTabGoesToWhatAppearsLater) {
  StepForm f([](StepForm& form) {
    form.step->hide();
    form.before->hide();
    form.after->hide();
  });
  f.pressStep();
  EXPECT_EQ(QApplication::focusWidget(), f.form) << "Return now presses nothing";
  int ends = 0;
  QObject::connect(f.end, &QPushButton::clicked, [&] { ++ends; });
  QTest::keyClick(f.form, Qt::Key_Return);
  EXPECT_EQ(ends, 0);
  f.next->show();  // a run that ends offers its next step: Tab goes there, nothing takes the focus
  settle();
  EXPECT_EQ(QApplication::focusWidget(), f.form);
  QTest::keyClick(f.form, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "next");
}

// END offers its two endings and nothing else: the form holds the focus, and the student's first
// Tab goes to the first ending offered, not back to the top of the form.
TEST_F(KeyboardFocusTest, TheFirstTabFromTheFormGoesToTheEndingsJustOffered) {
  QPushButton *print = nullptr, *noPrint = nullptr;
  StepForm f([&](StepForm& form) {
    form.step->hide();
    form.end->hide();
    form.before->hide();
    form.after->hide();
    offerEndings(print, noPrint);
  });
  Canvas* table = f.form->addCanvas("table", "results table", {10, 200, 200, 60});
  table->setFocusPolicy(Qt::TabFocus);
  table->print({"12.5"});
  table->show();
  print = f.form->addButton("print", "Print the results and end", {500, 300, 200, 25});
  noPrint = f.form->addButton("noPrint", "End without printing", {500, 330, 200, 25});
  print->hide();
  noPrint->hide();
  f.pressStep();
  ASSERT_EQ(QApplication::focusWidget(), f.form);
  QTest::keyClick(f.form, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "print");
  QTest::keyClick(print, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "noPrint");
  QTest::keyClick(noPrint, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "table") << "and on round the form as ever";
}

// While the form holds the focus, waiting for a control to appear, the student moves it to END
// by Tab, Shift+Tab or a click: it stays there when the controls appear.
class StudentsOwnPlace : public ProgramFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(StudentsOwnPlace, StaysWhenControlsAppearLater) {
  StepForm f([](StepForm& form) {
    form.step->hide();
    form.before->hide();
    form.after->hide();
  });
  f.pressStep();
  ASSERT_EQ(QApplication::focusWidget(), f.form);
  const std::string way = GetParam();
  if (way == "Click") QTest::mouseClick(f.end, Qt::LeftButton);  // END here ends nothing
  else QTest::keyClick(f.form, way == "Tab" ? Qt::Key_Tab : Qt::Key_Backtab);
  settle();
  ASSERT_EQ(focusedName(), "end");
  f.next->show();  // a run that ends offers its next step
  f.frame->show();
  settle();
  EXPECT_EQ(focusedName(), "end");
}

INSTANTIATE_TEST_SUITE_P(Ways, StudentsOwnPlace, ::testing::Values("Tab", "Backtab", "Click"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(KeyboardFocusTest, WhatTheHandlerShowsAfterItsPromptCountsToo) {
  StepForm f([](StepForm& form) {
    form.step->hide();
    // A prompt: a modal window with an event loop of its own, answered at once.
    QDialog prompt(form.form);
    QTimer::singleShot(0, &prompt, &QDialog::accept);
    prompt.exec();
    form.frame->show();
  });
  f.pressStep();
  EXPECT_TRUE(QTest::qWaitFor([] { return focusedName() == "f"; }, 2000)) << "the focus is on " << focusedName();
  QTest::keyClick(f.form, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "a") << "Tab goes to the frame the handler showed after its prompt";
}

TEST_F(KeyboardFocusTest, ANewlyShownFormStartsWhereItsExerciseBegins) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPushButton* end = form->addButton("end", "END", {10, 10, 100, 25});
  form->addButton("other", "other", {10, 40, 100, 25});
  QGroupBox* frame = form->addFrame("frame", "choose", {200, 10, 200, 100}, colour::lightYellow);
  form->addOption("a", "A", {10, 20, 80, 22}, frame);
  form->addOption("b", "B", {10, 50, 80, 22}, frame)->showSelected();
  markEnding({end});
  setFirstFocus(form, frame);
  form->showForm();
  settle();
  EXPECT_EQ(focusedName(), "b") << "the frame's chosen option";

  // Without a first focus of its own: the first control in the tab order that is no ending.
  auto* plain = new Form("g", "Ombrelle: Test");
  markEnding({plain->addButton("end", "END", {10, 10, 100, 25})});
  plain->addButton("first", "first", {10, 40, 100, 25});
  plain->showForm();
  settle();
  EXPECT_EQ(focusedName(), "first");
  EXPECT_EQ(firstFocusOf(form), form->findChild<QWidget*>("b"));
}

TEST_F(KeyboardFocusTest, ALoadHandlersOwnChoiceStands) {
  class Chooses : public Form {
   public:
    Chooses() : Form("c", "Ombrelle: Test") {
      addButton("first", "first", {10, 10, 100, 25});
      chosen = addButton("chosen", "chosen", {10, 40, 100, 25});
    }
    void Form_Load() override { chosen->setFocus(); }
    QPushButton* chosen;
  };
  auto* form = new Chooses;
  form->showForm();
  settle();
  EXPECT_EQ(focusedName(), "chosen");
}

// Tab and Shift+Tab read the form as the screen shows it, whatever order the controls were made
// in: rows top to bottom, each left to right, a frame's controls together in the frame's place, a
// group of options one stop, a box of text where it stands, hidden controls passed by, the endings
// last.
TEST_F(KeyboardFocusTest, TabFollowsTheScreensReadingOrderWithTheEndingsLast) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPushButton* end = form->addButton("end", "END", {700, 600, 100, 25});
  markEnding({end});
  form->addButton("right", "right", {400, 12, 100, 25});
  form->addButton("left", "left", {10, 10, 100, 25});
  form->addButton("below", "below", {10, 400, 100, 25});
  QGroupBox* frame = form->addFrame("frame", "choose", {10, 100, 250, 100}, colour::lightYellow);
  form->addButton("inFrame", "in the frame", {120, 60, 100, 25}, frame);
  form->addOption("x", "X", {10, 20, 80, 22}, frame);
  form->addOption("y", "Y", {10, 50, 80, 22}, frame);
  form->addButton("beside", "beside the frame", {300, 105, 100, 25});
  form->addButton("hidden", "hidden", {10, 250, 100, 25})->hide();
  form->addCanvas("box", "results table", {10, 300, 200, 60})->setFocusPolicy(Qt::TabFocus);
  // A label lying over a button hides nothing; a picture box shown above a frame hides its options.
  form->addLabel("caption", "below", {20, 395, 200, 30});
  QGroupBox* covered = form->addFrame("covered", "covered", {500, 300, 200, 100}, colour::lightYellow);
  form->addOption("under", "under", {10, 20, 80, 22}, covered);
  form->addButton("underToo", "under too", {10, 50, 80, 22}, covered);
  form->addCanvas("cover", "set-up", {490, 290, 250, 150});
  // A message panel over part of a group: Tab enters the group at an option the student can see.
  QGroupBox* half = form->addFrame("half", "inhibitor", {10, 450, 250, 100}, colour::lightYellow);
  form->addOption("halfUnder", "no inhibitor", {10, 20, 80, 22}, half);
  form->addOption("halfShown", "inhibitor B", {10, 60, 80, 22}, half);
  form->addCanvas("message", "message", {0, 440, 200, 50});
  // A label that states a figure is a stop while it says something.
  markReadable(form->addLabel("total", "2,400 kcal", {300, 300, 100, 20}), "total");
  markReadable(form->addLabel("silent", "", {300, 330, 100, 20}), "nothing yet");
  form->showForm();
  QApplication::setActiveWindow(form);
  settle();

  const std::vector<std::string> expected{"left", "right", "x", "inFrame", "beside", "box", "total", "below", "halfShown", "end"};
  std::vector<std::string> stops;
  for (QWidget* w : tabStops(form)) stops.push_back(w->objectName().toStdString());
  EXPECT_EQ(stops, expected);

  form->findChild<QWidget*>("end")->setFocus();
  std::vector<std::string> forward, back;
  for (size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward.push_back(focusedName());
  }
  EXPECT_EQ(forward, expected) << "Tab from END goes round to the first";
  for (size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    back.push_back(focusedName());
  }
  std::vector<std::string> reversed(expected.rbegin() + 1, expected.rend());
  reversed.push_back("end");
  EXPECT_EQ(back, reversed);
}

// Tab into a group of options lands on its chosen option, also where the program chose it after
// the student had moved in the group; with none chosen, on its first. Qt's own chain enters at the
// option that had the focus last.
struct ChoiceFromCode {
  const char* name;
  std::function<void(OptionButton* a, OptionButton* b, OptionButton* c)> change;
  const char* entry;
};

class TabIntoAGroup : public ProgramFixture, public ::testing::WithParamInterface<ChoiceFromCode> {};

TEST_P(TabIntoAGroup, LandsOnItsChosenOption) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPushButton* before = form->addButton("before", "before", {10, 10, 100, 25});
  QGroupBox* frame = form->addFrame("frame", "digits", {10, 40, 120, 110}, colour::lightYellow);
  OptionButton* a = form->addOption("a", "00", {10, 20, 80, 22}, frame);
  OptionButton* b = form->addOption("b", "10", {10, 50, 80, 22}, frame);
  OptionButton* c = form->addOption("c", "20", {10, 80, 80, 22}, frame);
  QPushButton* after = form->addButton("after", "after", {10, 160, 100, 25});
  form->showForm();
  QApplication::setActiveWindow(form);
  a->showSelected();
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  QTest::keyClick(a, Qt::Key_Down);  // the student chooses "10"
  ASSERT_TRUE(b->value());
  ASSERT_EQ(focusedName(), "b");
  GetParam().change(a, b, c);
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(focusedName(), GetParam().entry);
  after->setFocus();
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_EQ(focusedName(), GetParam().entry) << "by Shift+Tab";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TabIntoAGroup,
    ::testing::Values(
        ChoiceFromCode{"Select", [](OptionButton*, OptionButton*, OptionButton* c) { c->select(); }, "c"},
        ChoiceFromCode{"ShowSelected", [](OptionButton* a, OptionButton*, OptionButton*) { a->showSelected(); }, "a"},
        ChoiceFromCode{"Clear", [](OptionButton*, OptionButton* b, OptionButton*) { b->clear(); }, "a"}),
    [](const ::testing::TestParamInfo<ChoiceFromCode>& info) { return std::string(info.param.name); });

// An arrow key selects an option whose Click hides its frame and asks in a prompt; the student
// cancels, the handler shows the frame again with nothing chosen. The focus returns to the option
// the arrow moved to, so that the next arrow reaches the option after it. Whether or not the option
// left was chosen (Qt then selects the next one before moving the focus there), it is the same.
class CancelledPrompt : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelledPrompt, ReturnsTheFocusToTheOptionTheArrowMovedTo) {
  const bool leftChosen = GetParam();
  auto* form = new Form("f", "Ombrelle: Test");
  QGroupBox* frame = form->addFrame("frame", "vary", {10, 10, 200, 140}, colour::lightYellow);
  std::vector<OptionButton*> options;
  for (int k = 0; k < 4; ++k)
    options.push_back(form->addOption(QString("o%1").arg(k), "o", {10, 20 + 30 * k, 120, 22}, frame));
  QPushButton* end = form->addButton("end", "END", {300, 10, 100, 25});
  markEnding({end});
  std::vector<std::string> asked;
  for (OptionButton* o : options) {
    o->onClick = [&, o, frame] {
      asked.push_back(o->objectName().toStdString());
      frame->hide();
      QDialog prompt(form);
      QTimer::singleShot(0, &prompt, &QDialog::reject);
      prompt.exec();
      for (OptionButton* each : options) each->clear();
      frame->show();
    };
  }
  form->showForm();
  QApplication::setActiveWindow(form);
  if (leftChosen) options[0]->showSelected();
  options[0]->setFocus();
  settle();
  for (const char* reached : {"o1", "o2"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedName() == reached; }, 2000))
        << "the focus is on " << focusedName() << ", not on " << reached;
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"o1", "o2"}));
}

INSTANTIATE_TEST_SUITE_P(OptionLeft, CancelledPrompt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Chosen" : "NotChosen");
                         });

// An option whose Click hides its frame and asks two numbers in real prompts, the second refused:
// the refusal shows in a message panel with a button to go on. The focus is on no button (the
// form holds it, as the prompt that closed leaves it), and the first Tab reads the refusal on its
// way to that button.
TEST_F(KeyboardFocusTest, ARefusalAfterAnOptionsPromptsLeavesNoButtonFocused) {
  auto* form = new Form("f", "Ombrelle: Test");
  QGroupBox* frame = form->addFrame("frame", "vary", {10, 10, 200, 100}, colour::lightYellow);
  OptionButton* option = form->addOption("o", "pH", {10, 20, 120, 22}, frame);
  form->addOption("p", "time", {10, 50, 120, 22}, frame);
  MessagePanel* message = form->addMessagePanel("message", {10, 300, 400, 80});
  QPushButton* goOn = form->addButton("goOn", "click to continue", {250, 40, 120, 25}, message);
  markEnding({form->addButton("end", "END", {500, 10, 100, 25})});
  option->onClick = [&] {
    frame->hide();
    for (int asked = 0; asked < 2; ++asked) {
      QDialog prompt(form);
      QTimer::singleShot(0, &prompt, &QDialog::accept);
      prompt.exec();
    }
    message->showMessage("You must choose a maximum value of pH less than, or equal to, 14.");
  };
  form->showForm();
  QApplication::setActiveWindow(form);
  option->setFocus(Qt::TabFocusReason);
  settle();
  QTest::keyClick(option, Qt::Key_Space);
  settle();
  ASSERT_TRUE(goOn->isVisible());
  EXPECT_EQ(focusedName(), "f") << "the form holds the focus";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "message") << "the first Tab reads the refusal";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "goOn");
}

// A second window or a dialog over a form: when it closes, its opener is the active window again
// and the control that opened it has the focus back.
class SecondWindowCloses : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondWindowCloses, TheFocusReturnsToTheControlThatOpenedIt) {
  const bool dialog = GetParam();
  auto* opener = new Form("person", "Ombrelle: Test");
  opener->addButton("first", "first", {10, 10, 100, 25});
  QPushButton* open = opener->addButton("open", "open the calculator", {10, 40, 100, 25});
  opener->showForm();
  QApplication::setActiveWindow(opener);
  open->setFocus();
  settle();
  QWidget* second = nullptr;
  QObject::connect(open, &QPushButton::clicked, [&] {
    if (dialog) {
      second = new QDialog(opener);
      second->show();
    } else {
      auto* form = new Form("convert", "Ombrelle: Test");
      form->addButton("close", "Close the calculator", {10, 10, 100, 25});
      form->showForm();
      second = form;
    }
    QApplication::setActiveWindow(second);
  });
  QTest::keyClick(open, Qt::Key_Return);
  settle();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(QApplication::activeWindow(), second);
  if (dialog) {
    second->hide();
  } else {
    static_cast<Form*>(second)->unload();
  }
  settle();
  EXPECT_EQ(QApplication::activeWindow(), opener);
  EXPECT_EQ(focusedName(), "open");
}

// A second window that changed a figure on the form that opened it: back there, the focus is on
// the figure, so that it is heard.
TEST_F(KeyboardFocusTest, WhatASecondWindowChangedOnItsOpenerTakesTheFocus) {
  auto* opener = new Form("person", "Ombrelle: Test");
  QPushButton* open = opener->addButton("open", "open the calculator", {10, 10, 100, 25});
  QLabel* weight = opener->addLabel("weight", "70 kg", {10, 40, 100, 20});
  markReadable(weight, "weight");
  opener->showForm();
  QApplication::setActiveWindow(opener);
  settle();
  open->setFocus();
  Form* calculator = nullptr;
  QObject::connect(open, &QPushButton::clicked, [&] {
    calculator = new Form("convert", "Ombrelle: Test");
    QPushButton* use = calculator->addButton("use", "use 154 lb", {10, 10, 100, 25});
    QObject::connect(use, &QPushButton::clicked, [&] { weight->setText("69.9 kg"); });
    calculator->addButton("close", "Close the calculator", {10, 40, 100, 25});
    calculator->showForm();
    QApplication::setActiveWindow(calculator);
  });
  QTest::keyClick(open, Qt::Key_Return);
  settle();
  ASSERT_NE(calculator, nullptr);
  QWidget* use = calculator->findChild<QWidget*>("use");
  use->setFocus();
  QTest::keyClick(use, Qt::Key_Return);
  settle();
  QWidget* close = calculator->findChild<QWidget*>("close");
  close->setFocus();
  QTest::keyClick(close, Qt::Key_Return);  // the student closes it by a key of its own
  calculator->unload();
  settle();
  EXPECT_EQ(QApplication::activeWindow(), opener);
  EXPECT_EQ(focusedName(), "weight");
}

INSTANTIATE_TEST_SUITE_P(Windows, SecondWindowCloses, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Dialog" : "SecondForm");
                         });

}  // namespace

namespace {

// A double press on a step that asks for two numbers in a row (a range's lowest and highest), or
// on an option whose Click asks them: the second key reaches the second prompt in its first half
// second, which holds it back, so that neither Return takes its default unread nor Space types a
// blank over it; a key after that acts as ever.
struct HeldKeyCase {
  const char* name;
  bool byOption;  // the prompts are asked by an option's Click, not by a button
  Qt::Key key;    // the second press
  double waitMs;  // the program's time between the second prompt opening and the second press
  bool taken;     // whether the second press acts on the prompt
};

class PromptsOpenedByAKey : public ProgramFixture, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(PromptsOpenedByAKey, HoldBackReturnAndSpaceInTheirFirstHalfSecond) {
  const HeldKeyCase& c = GetParam();
  DialogPrompt prompt;
  std::vector<PromptAnswer> answers;
  bool taken = false;
  auto askTwo = [&] {
    // The student answers the first prompt after a while; the second press of that Return follows
    // it at once into the second prompt.
    QTimer::singleShot(0, [&] {
      auto* first = QApplication::activeModalWidget();
      ASSERT_NE(first, nullptr);
      clock->advance(600);
      QTest::keyClick(first->findChild<QWidget*>("promptText"), Qt::Key_Return);
      QTimer::singleShot(0, [&] {
        auto* second = QApplication::activeModalWidget();
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second, first);
        auto* field = second->findChild<QLineEdit*>("promptText");
        clock->advance(c.waitMs);
        QTest::keyClick(field, c.key);
        taken = !second->isVisible() || field->text() != "14";
        if (second->isVisible()) {
          clock->advance(600);
          QTest::keyClick(field, Qt::Key_Return);
        }
      });
    });
    answers.push_back(prompt.ask({"Lowest pH?", "", "1", 0, 0}));
    answers.push_back(prompt.ask({"Highest pH?", "", "14", 0, 0}));
  };
  if (c.byOption) {
    StepForm f([](StepForm&) {});
    f.frame->show();
    f.a->onClick = askTwo;
    f.a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.a, Qt::Key_Space);
  } else {
    StepForm f([&](StepForm&) { askTwo(); });
    f.pressStep();
  }
  settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(taken, c.taken);
  if (!c.taken) {
    EXPECT_EQ(answers[1].text, "14") << "the second prompt's default stands";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PromptsOpenedByAKey,
    ::testing::Values(HeldKeyCase{"TheSecondReturnOfADoublePress", false, Qt::Key_Return, 50, false},
                      HeldKeyCase{"AReturnJustBeforeHalfASecond", false, Qt::Key_Return, 490, false},
                      HeldKeyCase{"AReturnAfterHalfASecond", false, Qt::Key_Return, 500, true},
                      HeldKeyCase{"TheSecondSpaceOfADoublePress", false, Qt::Key_Space, 50, false},
                      HeldKeyCase{"ASpaceAfterHalfASecondTypes", false, Qt::Key_Space, 500, true},
                      HeldKeyCase{"AnOptionsPromptsHoldTheSecondReturn", true, Qt::Key_Return, 50, false},
                      HeldKeyCase{"AnOptionsPromptsHoldTheSecondSpace", true, Qt::Key_Space, 50, false}),
    [](const ::testing::TestParamInfo<HeldKeyCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A prompt or notice that the program opens by itself (from a timer, at a run's end) answers no
// key of the student's double press: it takes Return at once.
class ADialogTheProgramOpens : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ADialogTheProgramOpens, TakesReturnAtOnce) {
  const bool notice = GetParam();
  StepForm f([](StepForm&) {});
  bool answered = false, stillOpen = false;
  QTimer::singleShot(0, f.form, [&] {
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
      stillOpen = dialog->isVisible();
      if (stillOpen) dialog->close();
    });
    if (notice) {
      QMessageBox box(QMessageBox::Information, "Test", "The run has ended.", QMessageBox::Ok, f.form);
      answered = box.exec() == QMessageBox::Ok;
    } else {
      answered = !DialogPrompt().ask({"How many minutes?", "", "10", 0, 0}).cancelled;
    }
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered || stillOpen; }, 2000));
  EXPECT_FALSE(stillOpen) << "Return was held back";
  EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ADialogTheProgramOpens, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Notice" : "Prompt");
                         });

// How a student presses a step: Return, Space held for a moment (the event loop turns between the
// key going down and coming up), or the mouse, pressed and let go apart.
enum class Press { Return, Space, Mouse };

void pressApart(QWidget* button, Press how) {
  if (how == Press::Return) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
  } else if (how == Press::Space) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(button, Qt::Key_Space);
    settle();
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
  } else {
    QTest::mousePress(button, Qt::LeftButton);
    settle();
    QTest::mouseRelease(button, Qt::LeftButton);
  }
  settle();
}

// A step by Space or the mouse acts exactly as the same step by Return, and nothing moves the
// focus between the press and the release: a save saves (the form holds the focus after it), a
// step that prints a result is heard on it.
struct PressedCase {
  const char* name;
  Press how;
  bool saves;           // the step is a save; else it prints into a box of results
  const char* focused;  // then
};

void PrintTo(const PressedCase& c, std::ostream* os) { *os << c.name; }

class AStepPressedApart : public ProgramFixture, public ::testing::WithParamInterface<PressedCase> {};

TEST_P(AStepPressedApart, ActsOnceAsByReturn) {
  const PressedCase& c = GetParam();
  CountingStep counting(c.saves);
  // The second time too, as a student saves a second experiment.
  for (int time = 1; time <= 2; ++time) {
    pressApart(counting.f.step, c.how);
    EXPECT_EQ(counting.runs, time) << "press " << time;
    EXPECT_EQ(focusedName(), c.focused) << "press " << time;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AStepPressedApart,
    ::testing::Values(PressedCase{"SaveByReturn", Press::Return, true, "f"},
                      PressedCase{"SaveBySpace", Press::Space, true, "f"},
                      PressedCase{"SaveByMouse", Press::Mouse, true, "f"},
                      PressedCase{"ResultBySpace", Press::Space, false, "box"},
                      PressedCase{"ResultByMouse", Press::Mouse, false, "box"}),
    [](const ::testing::TestParamInfo<PressedCase>& info) { return std::string(info.param.name); });

// A real double click, through the window system as a mouse sends it: the second press within the
// double-click interval at the same place, wherever it then lands.
class DoubleClick {
 public:
  // The first click at `global`, ten seconds after any click before it.
  void first(QPoint global) {
    at_ = global;
    time_ += 10000;
    click(time_);
  }
  // The second click, `ms` after the first.
  void second(int ms = 100) { click(time_ + static_cast<ulong>(ms)); }

 private:
  void click(ulong time) {
    QWindow* window = QGuiApplication::topLevelAt(at_);
    ASSERT_NE(window, nullptr) << "no window at " << at_.x() << "," << at_.y();
    const QPointF local = window->mapFromGlobal(at_);
    qt_handleMouseEvent(window, local, at_, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
    QPointer<QWindow> still(window);
    if (still)
      qt_handleMouseEvent(window, local, at_, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time + 40);
  }
  QPoint at_;
  static inline ulong time_ = 1000000;
};

QPoint middleOf(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// A double click is one press: its second click presses nothing the first click's step brought
// up under the pointer (a button in the same place, the next prompt's OK), nor the step's own
// button again, and takes no focus.
TEST_F(KeyboardFocusTest, ADoubleClickPressesNothingTheStepBroughtUp) {
  int nexts = 0;
  StepForm f([](StepForm& form) {
    form.step->hide();
    form.next->show();
  });
  f.next->setGeometry(f.step->geometry());  // the next form's button stands where the step's was
  QObject::connect(f.next, &QPushButton::clicked, [&] { ++nexts; });
  DoubleClick click;
  click.first(middleOf(f.step));
  settle();
  ASSERT_TRUE(f.next->isVisible());
  click.second();
  settle();
  EXPECT_EQ(nexts, 0) << "the second click pressed what the first one brought up";
  EXPECT_EQ(focusedName(), "f");
}

TEST_F(KeyboardFocusTest, ADoubleClickOnAStepThatStaysRunsItOnce) {
  CountingStep counting;
  int& runs = counting.runs;
  StepForm& f = counting.f;
  DoubleClick click;
  click.first(middleOf(f.step));
  settle();
  click.second();
  settle();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(focusedName(), "box") << "the second click took the focus back to the button";
  // Two deliberate clicks a second apart are two presses: the platform's double-click interval is
  // well under that.
  click.first(middleOf(f.step));
  settle();
  click.second(1000);
  settle();
  EXPECT_EQ(runs, 3) << "a click a second after the one before pressed nothing";
}

TEST_F(KeyboardFocusTest, ADoubleClickOnAPromptsOKLeavesTheNextPromptOpen) {
  std::vector<int> answered;
  DoubleClick click;
  auto ask = [&](QWidget* parent, int number, QPoint okAt) {
    QDialog prompt(parent);
    auto* ok = new QPushButton("OK", &prompt);
    ok->setGeometry(10, 10, 80, 25);
    QObject::connect(ok, &QPushButton::clicked, &prompt, &QDialog::accept);
    prompt.setGeometry(okAt.x() - 50, okAt.y() - 22, 200, 100);  // OK's middle at okAt
    QTimer::singleShot(0, &prompt, [&, number, ok] {
      if (number == 1) click.first(middleOf(ok));
      else click.second();
      QTimer::singleShot(0, &prompt, [&prompt] {
        if (prompt.isVisible()) prompt.reject();  // the student reads it and cancels
      });
    });
    answered.push_back(prompt.exec() == QDialog::Accepted ? number : -number);
  };
  StepForm f([&](StepForm& form) {
    const QPoint okAt = middleOf(form.before) + QPoint(300, 200);
    ask(form.form, 1, okAt);
    ask(form.form, 2, okAt);
  });
  f.pressStep();
  settle();
  EXPECT_EQ(answered, (std::vector<int>{1, -2})) << "the second click answered the second prompt";
}

// The second click of a double click whose first pressed nothing goes where it lands: in a
// prompt's field, the double click selects the number there, to be typed over.
TEST_F(KeyboardFocusTest, ADoubleClickInAPromptsFieldSelectsItsNumber) {
  QString selected;
  DoubleClick click;
  StepForm f([&](StepForm&) {
    QTimer::singleShot(0, [&] {
      auto* field = QApplication::activeModalWidget()->findChild<QLineEdit*>("promptText");
      ASSERT_NE(field, nullptr);
      click.first(middleOf(field));
      click.second();
      selected = field->selectedText();
      QApplication::activeModalWidget()->close();
    });
    DialogPrompt().ask({"Highest pH?", "", "14", 0, 0});
  });
  f.pressStep();
  settle();
  EXPECT_EQ(selected.toStdString(), "14");
}

}  // namespace

namespace {

// A run that a step started ends later, on the clock: its end is heard on the text it names,
// where the student is still where the step left the focus; a place the student moved to
// meanwhile, even back to where the step had put it, is theirs.
class ARunEnds : public ProgramFixture, public ::testing::WithParamInterface<std::vector<Qt::Key>> {};

TEST_P(ARunEnds, IsHeardUnlessTheStudentMovedMeanwhile) {
  Canvas* trace = nullptr;
  QLabel* text = nullptr;
  StepForm f([&](StepForm& form) {
    form.step->hide();
    trace->cls();
    trace->print({"the trace so far"});
  });
  trace = f.form->addCanvas("trace", "oxygen electrode trace", {10, 160, 100, 40});
  trace->print({""});
  trace->show();
  text = f.form->addLabel("text", "", {10, 210, 200, 20});
  markReadable(text);
  f.pressStep();
  ASSERT_EQ(focusedName(), "trace");
  for (Qt::Key key : GetParam()) QTest::keyClick(QApplication::focusWidget(), key);
  settle();
  const std::string studentsPlace = focusedName();
  if (GetParam().size() == 2) {
    ASSERT_EQ(studentsPlace, "trace") << "the student went away and came back";
  }
  text->setText("mitochondria added");
  text->show();
  focusAfterRun(text);
  settle();
  EXPECT_EQ(focusedName(), GetParam().empty() ? "text" : studentsPlace);
}

INSTANTIATE_TEST_SUITE_P(Moves, ARunEnds,
                         ::testing::Values(std::vector<Qt::Key>{}, std::vector<Qt::Key>{Qt::Key_Tab},
                                           std::vector<Qt::Key>{Qt::Key_Backtab, Qt::Key_Tab}),
                         [](const ::testing::TestParamInfo<std::vector<Qt::Key>>& info) {
                           return info.param.empty() ? std::string("StudentStayed")
                                                     : "StudentPressed" + std::to_string(info.param.size()) + "Keys";
                         });

}  // namespace

namespace {

// Controls whose tops differ by up to half the smaller height read as one row, left to right; past
// that, the higher one comes first, so a tall box beside a button does not take it into its row.
struct RowCase {
  const char* name;
  QRect left, right;
  std::vector<std::string> order;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ARow : public ProgramFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ARow, ReadsLeftToRightWithinHalfTheSmallerHeight) {
  auto* form = new Form("f", "Ombrelle: Test");
  form->addButton("right", "right", GetParam().right);
  form->addButton("left", "left", GetParam().left);
  form->showForm();
  settle();
  std::vector<std::string> stops;
  for (QWidget* w : tabStops(form)) stops.push_back(w->objectName().toStdString());
  EXPECT_EQ(stops, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Tops, ARow,
    ::testing::Values(RowCase{"AFewPixelsHigherOnTheRight", {10, 14, 100, 25}, {400, 10, 100, 25}, {"left", "right"}},
                      RowCase{"HalfTheHeightLower", {10, 22, 100, 25}, {400, 10, 100, 25}, {"left", "right"}},
                      RowCase{"MoreThanHalfTheHeightLower", {10, 23, 100, 25}, {400, 10, 100, 25}, {"right", "left"}},
                      RowCase{"BesideATallerControlHalfItsOwnHeight", {10, 22, 100, 25}, {400, 10, 100, 200},
                              {"left", "right"}},
                      RowCase{"BesideATallerControlPastHalfItsOwnHeight", {10, 40, 100, 25}, {400, 10, 100, 200},
                              {"right", "left"}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
