/*
 * Tests Form and its controls, each built on ProgramFixture: option groups and their Click counts,
 * closing a form, the message panel, navigation between forms, the form's size and logo, label
 * borders, key clicks on buttons, and loading a form only once. Two parameterised suites list the
 * ways an option can become selected and the screen-reader actions on options and buttons.
 * Accessible actions return before the Click they cause; that Click runs later from the event
 * loop, so those tests process events before they count.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QCoreApplication>
#include <QPointer>

#include "form.h"
#include "program.h"
#include "program_fixture.h"
#include "prompt.h"

using namespace ombrelle;
using ombrelle::testing::ProgramFixture;

// Adds nothing to ProgramFixture; it only gives these tests a suite name.
class FormTest : public ProgramFixture {};

// Traced counts: a's click gives clicksA 1, selecting a again leaves it at 1, selecting b gives
// clicksB 1, and clearing runs nothing, so the total stays at 2.
TEST_F(FormTest, OptionSemantics) {
  Form form("f", "Ombrelle: Test");
  int clicksA = 0, clicksB = 0;
  OptionButton* a = form.addOption("a", "A", {0, 0, 80, 20});
  OptionButton* b = form.addOption("b", "B", {0, 30, 80, 20});
  a->onClick = [&] { ++clicksA; };
  b->onClick = [&] { ++clicksB; };

  a->click();  // a user's click selects and runs Click
  EXPECT_TRUE(a->value());
  EXPECT_EQ(clicksA, 1);
  a->select();  // from code, already selected: nothing runs
  EXPECT_EQ(clicksA, 1);
  b->select();  // from code, not yet selected: Click runs and the group stays exclusive
  EXPECT_EQ(clicksB, 1);
  EXPECT_FALSE(a->value());
  clearOptions({a, b});  // clearing runs nothing
  EXPECT_FALSE(a->value());
  EXPECT_FALSE(b->value());
  EXPECT_EQ(clicksA + clicksB, 2);
  a->click();
  EXPECT_TRUE(a->value());
}

// Options inside the inner frame form a group of their own, but clearOptions can clear options
// from both groups in one call.
TEST_F(FormTest, OptionsOfANestedFrameAreAGroupOfTheirOwn) {
  Form form("f", "Ombrelle: Test");
  QGroupBox* outer = form.addFrame("Frame1", "outer", {0, 0, 300, 200}, colour::lightYellow);
  QGroupBox* inner = form.addFrame("Frame2", "inner", {150, 20, 140, 160}, colour::lightYellow, outer);
  OptionButton* a = form.addOption("a", "A", {8, 20, 80, 20}, outer);
  OptionButton* b = form.addOption("b", "B", {8, 50, 80, 20}, outer);
  OptionButton* c = form.addOption("c", "C", {8, 20, 80, 20}, inner);
  a->click();
  c->click();
  EXPECT_TRUE(a->value());  // choosing in the inner frame leaves the outer frame's choice
  EXPECT_TRUE(c->value());
  b->click();
  EXPECT_FALSE(a->value());
  EXPECT_TRUE(c->value());
  clearOptions({b, c});
  EXPECT_FALSE(b->value());
  EXPECT_FALSE(c->value());
}

// The results file is opened first, so the test can see that closing the form closes it and sets
// the fixture's ended flag.
TEST_F(FormTest, CloseBoxEndsTheProgramAndClosesTheResultsFile) {
  ASSERT_TRUE(Program::get().resultsFile().open());
  Form form("f", "Ombrelle: Test");
  form.showForm();
  form.close();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
}

TEST_F(FormTest, MessagePanelShowsOnlyTheNewestMessage) {
  Form form("f", "Ombrelle: Test");
  // The panel stays hidden until its first message arrives.
  MessagePanel* panel = form.addMessagePanel("Picture3", {32, 296, 497, 81});
  EXPECT_TRUE(panel->isHidden());
  panel->showMessage("first");
  panel->showMessage("second");
  EXPECT_FALSE(panel->isHidden());
  // Only the newest message is kept, and it is indented by four spaces.
  EXPECT_EQ(panel->textLines(), std::vector<std::string>{"    second"});
}

TEST_F(FormTest, MessagePanelCarriesALongMessageOnBelowItself) {
  Form form("f", "Ombrelle: Test");
  MessagePanel* panel = form.addMessagePanel("Picture3", {32, 296, 200, 81});
  // In a panel 200 pixels wide this message wraps over several lines. Each line keeps the
  // four-space indent, and joining the rest of each line with single spaces gives back the whole
  // message, so the text breaks only at spaces.
  panel->showMessage("You must choose a maximum value of incubation temperature greater than the minimum");
  const std::vector<std::string> lines = panel->textLines();
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& l : lines) {
    EXPECT_EQ(l.substr(0, 4), "    ");
    joined += (joined.empty() ? "" : " ") + l.substr(4);
  }
  EXPECT_EQ(joined, "You must choose a maximum value of incubation temperature greater than the minimum");
}

namespace {
// Counts Form_Load calls, so tests can check that a form loads once only.
class CountingForm : public Form {
 public:
  using Form::Form;
  void Form_Load() override { ++loads; }
  int loads = 0;
};
}  // namespace

TEST_F(FormTest, NavigationLoadsAndShowsTheTargetThenUnloadsTheSource) {
  // Held by a QPointer because navigating away schedules the source form for deferred deletion;
  // the pointer turns null once that deletion happens.
  QPointer<CountingForm> from = new CountingForm("from", "Ombrelle: Test");
  from->showForm();
  auto* target = new CountingForm("target", "Ombrelle: Test");
  navigate(*from, target);
  EXPECT_EQ(target->loads, 1);
  EXPECT_TRUE(target->isVisible());
  EXPECT_TRUE(from->isHidden());
  // No event loop runs in this test, so the deferred deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(from.isNull());
  target->showForm();  // shown again: loaded once only
  EXPECT_EQ(target->loads, 1);
}

TEST_F(FormTest, AMaximisedFormHoldsTheWholeDesignArea) {
  auto* form = new Form("f", "Ombrelle: Test");
  // The button ends at x 1017 and y 657, inside a 1024 by 768 area, so a form that holds that area
  // must also contain the button.
  QPushButton* end = form->addButton("Command1", "END", {784, 632, 233, 25});
  form->showForm();
  EXPECT_GE(form->width(), 1024);
  EXPECT_GE(form->height(), 768);
  EXPECT_TRUE(form->rect().contains(end->geometry()));
}

TEST_F(FormTest, NothingIsDrawnOnTheFormItself) {
  auto* form = new Form("f", "Ombrelle: Test");
  form->showForm();
  const QImage image = form->grab().toImage();
  ASSERT_GE(image.width(), 1024);
  ASSERT_GE(image.height(), 768);
  // Every pixel of the grab is checked, and any pixel that is not white is counted.
  int marked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) ++marked;
  EXPECT_EQ(marked, 0) << "a form without controls is white all over";
}

TEST_F(FormTest, LogoIsTheSuiteBitmap) {
  Form form("f", "Ombrelle: Test");
  QLabel* logo = form.addLogo("Picture1", {840, 8});
  ASSERT_FALSE(logo->pixmap().isNull());
  EXPECT_EQ(logo->pixmap().size(), QSize(165, 100));
  // The label is 169 by 105, which is larger than its 165 by 100 pixmap.
  EXPECT_EQ(logo->geometry(), QRect(840, 8, 169, 105));
}

// Every way an option can become selected, on a form and inside a frame nested in a frame: how
// many times its Click runs.
enum class Way {
  MouseClick,
  // A click near the right edge of the option's box, past its caption text.
  MouseClickRightOfTheCaption,
  SpaceKey,
  ArrowKey,
  AccessibleToggle,
  AccessiblePress,
  CodeWhenClear,
  CodeWhenSelected
};
// clicks is how many times the second option's Click must run; every row expects 1.
struct SelectionCase {
  const char* name;
  Way way;
  bool nested;
  int clicks;
};

// Combines the fixture with gtest's parameter interface so each SelectionCase runs with a fresh
// program.
class OptionSelection : public ProgramFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(OptionSelection, RunsClickAsAUserChoiceDoes) {
  const SelectionCase& c = GetParam();
  auto* form = new Form("f", "Ombrelle: Test");
  QWidget* parent = form;
  if (c.nested) {
    QGroupBox* outer = form->addFrame("Frame1", "outer", {0, 0, 400, 300}, colour::lightYellow);
    parent = form->addFrame("Frame2", "inner", {20, 30, 300, 200}, colour::lightYellow, outer);
  }
  OptionButton* first = form->addOption("first", "First", {8, 20, 120, 24}, parent);
  OptionButton* second = form->addOption("second", "Second", {8, 50, 120, 24}, parent);
  int firstClicks = 0, secondClicks = 0;
  first->onClick = [&] { ++firstClicks; };
  second->onClick = [&] { ++secondClicks; };
  form->showForm();
  QApplication::setActiveWindow(form);  // keys reach only the focused control of the active window
  first->click();  // the student starts from the first option
  ASSERT_EQ(firstClicks, 1);
  // For CodeWhenSelected, second is selected here first, so the select in the switch finds it
  // already selected. The expected single click therefore comes from this earlier call.
  if (c.way == Way::CodeWhenSelected) second->select();

  // The interface is looked up for every way but is used only by the two accessible ways.
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(second);
  switch (c.way) {
    case Way::MouseClick: QTest::mouseClick(second, Qt::LeftButton); break;
    case Way::MouseClickRightOfTheCaption:  // within the box as the form's design places it
      QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() - 3, second->height() / 2));
      break;
    case Way::SpaceKey:
      second->setFocus();
      QTest::keyClick(second, Qt::Key_Space);
      break;
    case Way::ArrowKey:
      first->setFocus();
      QTest::keyClick(first, Qt::Key_Down);
      break;
    case Way::AccessibleToggle: access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); break;
    case Way::AccessiblePress: access->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); break;
    case Way::CodeWhenClear:
    case Way::CodeWhenSelected: second->select(); break;
  }
  // An accessible action only queues the Click, so nothing has run until events are processed.
  if (c.way == Way::AccessibleToggle || c.way == Way::AccessiblePress) {
    EXPECT_EQ(secondClicks, 0);  // the action has returned; its click follows from the event loop
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(second->value());
  EXPECT_FALSE(first->value());
  EXPECT_EQ(secondClicks, c.clicks);
  EXPECT_EQ(firstClicks, 1);  // losing the selection runs nothing
}

// The nested-frame rows cover only the arrow key, the accessible toggle and the mouse click.
INSTANTIATE_TEST_SUITE_P(
    Ways, OptionSelection,
    ::testing::Values(SelectionCase{"MouseClick", Way::MouseClick, false, 1},
                      SelectionCase{"MouseClickRightOfTheCaption", Way::MouseClickRightOfTheCaption, false, 1},
                      SelectionCase{"SpaceKey", Way::SpaceKey, false, 1},
                      SelectionCase{"ArrowKey", Way::ArrowKey, false, 1},
                      SelectionCase{"AccessibleToggle", Way::AccessibleToggle, false, 1},
                      SelectionCase{"AccessiblePress", Way::AccessiblePress, false, 1},
                      SelectionCase{"CodeWhenClear", Way::CodeWhenClear, false, 1},
                      SelectionCase{"CodeWhenSelected", Way::CodeWhenSelected, false, 1},
                      SelectionCase{"ArrowKeyInANestedFrame", Way::ArrowKey, true, 1},
                      SelectionCase{"AccessibleToggleInANestedFrame", Way::AccessibleToggle, true, 1},
                      SelectionCase{"MouseClickInANestedFrame", Way::MouseClick, true, 1}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// A screen reader's action on a control whose Click opens a prompt: the action returns before the
// Click runs, so the screen reader never waits on the prompt for its reply, and the Click runs
// once, after it, from the event loop.
struct ActionCase {
  const char* name;
  bool option;  // an option button, else a command button
  bool selected;  // the option is selected already
  // The Qt action name passed to doAction.
  QString action;
};

class AccessibleAction : public ProgramFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(AccessibleAction, ReturnsBeforeTheClickThatRunsOnceAfterIt) {
  const ActionCase& c = GetParam();
  auto* form = new Form("f", "Ombrelle: Test");
  int clicks = 0;
  // The Click opens an input box, which the fixture's prompt records, so prompt->asked() shows
  // whether and when the box was opened.
  auto click = [&] {
    ++clicks;
    inputBox("pH of incubation?", "", "7", 0, 0);
  };
  QAbstractButton* control = nullptr;
  if (c.option) {
    OptionButton* option = form->addOption("Option1", "pH of incubation", {8, 20, 160, 24});
    option->onClick = click;
    // In SelectedOptionToggle the option is already selected, yet the expected counts still
    // require one Click and one prompt after the toggle.
    if (c.selected) option->showSelected();
    control = option;
  } else {
    QPushButton* button = form->addButton("Command1", "use these values", {8, 60, 160, 25});
    QObject::connect(button, &QPushButton::clicked, click);
    control = button;
  }
  form->showForm();
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
  ASSERT_TRUE(access && access->actionInterface());
  access->actionInterface()->doAction(c.action);
  // Right after doAction returns, neither the Click nor the prompt has happened yet.
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(prompt->asked().empty());
  // Spins the event loop until the Click runs. Processing events once more gives any second queued
  // Click a chance to run, so a count of 1 shows the Click ran only once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(prompt->asked().size(), 1u);
  // An option ends up checked; a push button does not, so isChecked matches the option flag.
  EXPECT_EQ(control->isChecked(), c.option);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleAction,
    ::testing::Values(ActionCase{"OptionToggle", true, false, QAccessibleActionInterface::toggleAction()},
                      ActionCase{"OptionPress", true, false, QAccessibleActionInterface::pressAction()},
                      ActionCase{"SelectedOptionToggle", true, true, QAccessibleActionInterface::toggleAction()},
                      ActionCase{"ButtonPress", false, false, QAccessibleActionInterface::pressAction()}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// The option is deleted while its queued Click is still waiting. Processing events afterwards must
// run nothing.
TEST_F(FormTest, AnAccessibleActionOnAnOptionThatGoesBeforeItsClickRunsNothing) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPointer<OptionButton> option = form->addOption("Option1", "pH of incubation", {8, 20, 160, 24});
  int clicks = 0;
  option->onClick = [&] { ++clicks; };
  QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
      QAccessibleActionInterface::toggleAction());
  delete option.data();
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 0);
}

// With nothing selected and focus on the first option, Down selects the second and Up selects the
// first again. Each becoming selected runs its own Click exactly once.
TEST_F(FormTest, AnArrowKeySelectsTheOptionItReachesWhenNoneIsSelectedYet) {
  auto* form = new Form("f", "Ombrelle: Test");
  OptionButton* first = form->addOption("first", "First", {8, 20, 120, 24});
  OptionButton* second = form->addOption("second", "Second", {8, 50, 120, 24});
  int firstClicks = 0, secondClicks = 0;
  first->onClick = [&] { ++firstClicks; };
  second->onClick = [&] { ++secondClicks; };
  form->showForm();
  QApplication::setActiveWindow(form);
  first->setFocus();  // tabbed into a group where nothing is chosen
  QTest::keyClick(first, Qt::Key_Down);
  EXPECT_TRUE(second->value());
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(firstClicks, 0);
  QTest::keyClick(second, Qt::Key_Up);
  EXPECT_TRUE(first->value());
  EXPECT_FALSE(second->value());
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 1);
}

// The label is 233 by 25, so columns 0 and 232 and rows 0 and 24 are its edges, and these must be
// black even with red text. Pixel (2,2) lies inside and shows the back colour. Without the border,
// the left edge shows the back colour too.
TEST_F(FormTest, ALabelsSingleBorderIsBlackWhateverTheColourOfItsText) {
  auto* form = new Form("f", "Ombrelle: Test");
  QLabel* label = form->addLabel("Label2", "supplemented medium", {20, 20, 233, 25});
  setBackColor(label, QColor(255, 255, 128));
  setTextColor(label, QColor(255, 0, 0));
  setBorder(label, true);
  const QImage bordered = label->grab().toImage();
  EXPECT_EQ(bordered.pixelColor(0, 12), QColor(Qt::black));
  EXPECT_EQ(bordered.pixelColor(232, 12), QColor(Qt::black));
  EXPECT_EQ(bordered.pixelColor(100, 0), QColor(Qt::black));
  EXPECT_EQ(bordered.pixelColor(100, 24), QColor(Qt::black));
  EXPECT_EQ(bordered.pixelColor(2, 2), QColor(255, 255, 128));
  setBorder(label, false);
  EXPECT_EQ(label->grab().toImage().pixelColor(0, 12), QColor(255, 255, 128));
}

// Return, keypad Enter and Space each click the focused button once, giving counts 1, 2 and 3.
TEST_F(FormTest, ReturnAndEnterClickTheFocusedButtonAsSpaceDoes) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPushButton* ok = form->addButton("ok", "OK", {10, 10, 80, 25});
  int clicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  form->showForm();
  QApplication::setActiveWindow(form);
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 2);
  QTest::keyClick(ok, Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  ok->hide();  // a hidden button is never clicked by a key
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(clicks, 3);
}

// load() runs Form_Load but leaves the form hidden. A second load and a later showForm do not run
// it again.
TEST_F(FormTest, AFormLoadedHiddenIsNotLoadedAgainWhenShown) {
  auto* form = new CountingForm("again", "Ombrelle: Test");
  form->load();
  EXPECT_EQ(form->loads, 1);
  EXPECT_TRUE(form->isHidden());
  form->load();
  form->showForm();
  EXPECT_EQ(form->loads, 1);
  EXPECT_TRUE(form->isVisible());
}
