#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

#include "form.h"
#include "program_fixture.h"

using namespace ombrelle;
using ombrelle::testing::ProgramFixture;

class FormTest : public ProgramFixture {};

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
  MessagePanel* panel = form.addMessagePanel("Picture3", {32, 296, 497, 81});
  EXPECT_TRUE(panel->isHidden());
  panel->showMessage("first");
  panel->showMessage("second");
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(panel->textLines(), std::vector<std::string>{"    second"});
}

TEST_F(FormTest, MessagePanelCarriesALongMessageOnBelowItself) {
  Form form("f", "Ombrelle: Test");
  MessagePanel* panel = form.addMessagePanel("Picture3", {32, 296, 200, 81});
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
class CountingForm : public Form {
 public:
  using Form::Form;
  void Form_Load() override { ++loads; }
  int loads = 0;
};
}  // namespace

TEST_F(FormTest, NavigationLoadsAndShowsTheTargetThenUnloadsTheSource) {
  QPointer<CountingForm> from = new CountingForm("from", "Ombrelle: Test");
  from->showForm();
  auto* target = new CountingForm("target", "Ombrelle: Test");
  navigate(*from, target);
  EXPECT_EQ(target->loads, 1);
  EXPECT_TRUE(target->isVisible());
  EXPECT_TRUE(from->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(from.isNull());
  target->showForm();  // shown again: loaded once only
  EXPECT_EQ(target->loads, 1);
}

TEST_F(FormTest, AMaximisedFormHoldsTheWholeDesignArea) {
  auto* form = new Form("f", "Ombrelle: Test");
  QPushButton* end = form->addButton("Command1", "END", {784, 632, 233, 25});
  form->showForm();
  EXPECT_GE(form->width(), 1024);
  EXPECT_GE(form->height(), 768);
  EXPECT_TRUE(form->rect().contains(end->geometry()));
}

TEST_F(FormTest, LogoIsTheSuiteBitmap) {
  Form form("f", "Ombrelle: Test");
  QLabel* logo = form.addLogo("Picture1", {840, 8});
  ASSERT_FALSE(logo->pixmap().isNull());
  EXPECT_EQ(logo->pixmap().size(), QSize(165, 100));
  EXPECT_EQ(logo->geometry(), QRect(840, 8, 169, 105));
}
