/*
 * Drives the enzyme program's start-up form, enzyme1, and its main form, enzassay, on top of
 * ProgramFixture, whose temp folder, prompt, print sink and ended flag the tests read. SetUp
 * builds the form on a fresh State and shows it; that is when the results path is chosen and the
 * file emptied. Each test then clicks, types or uses an accessibility action, and checks the
 * State, the widgets and the results file.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "enzassay.h"
#include "enzyme1.h"
#include "program_fixture.h"

using namespace enzyme;
using ombrelle::Program;

class EnzymeStartup : public ombrelle::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    form = new enzyme1(state);
    form->showForm();
  }
  State state;
  enzyme1* form = nullptr;
};

// At the start pH is 7, substrate is 100 and none of the five enzyme options is chosen.
TEST_F(EnzymeStartup, LoadEmptiesTheResultsFileAndNamesItInTheNotice) {
  const std::string path = temp + "/simout.txt";
  EXPECT_EQ(state.resultspath, path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  EXPECT_TRUE(form->Label6->text().contains(QString::fromStdString(path) + "\n This file is wiped"));
  EXPECT_EQ(state.conditions[kPh].number(), 7);
  EXPECT_EQ(state.conditions[kSubstrate].number(), 100);
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(form->Option[n]->value());
  EXPECT_EQ(form->windowTitle(), "Ombrelle: Enzyme Assay.");
}

// A screen reader hears every object of the start form by a name a student would use.
TEST_F(EnzymeStartup, EveryObjectIsNamed) {
  // Naming is checked at the start, after OK is pressed with no enzyme chosen, and after an enzyme
  // is picked.
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  form->Command2->click();
  EXPECT_TRUE(everyObjectNamed()) << "OK without an enzyme";
  form->Option[2]->click();
  EXPECT_TRUE(everyObjectNamed()) << "an enzyme chosen";
}

// Only the last click sets the enzyme: Enzyme 4's constants are a Km of 25 and a catalysis energy
// of 39000.
TEST_F(EnzymeStartup, TheLastEnzymeClickedCounts) {
  form->Option[2]->click();
  form->Option[4]->click();
  EXPECT_EQ(state.enzymeNumber, 4);
  EXPECT_EQ(state.constants.km, 25);
  EXPECT_EQ(state.constants.catalysisEnergy, 39000);
}

// OK with no enzyme chosen beeps once and opens no main form. The main form's title has two spaces
// after the colon, where the start form's title has one.
TEST_F(EnzymeStartup, OkWaitsForAnEnzyme) {
  form->Command2->click();
  EXPECT_EQ(form->mainForm(), nullptr);
  EXPECT_EQ(Program::get().beeps(), 1);
  form->Option[2]->click();
  form->Command2->click();
  ASSERT_NE(form->mainForm(), nullptr);
  EXPECT_EQ(form->mainForm()->windowTitle(), "Ombrelle:  Enzyme Assay.");
  EXPECT_TRUE(form->mainForm()->isVisible());
}

TEST_F(EnzymeStartup, EndAtOnceLeavesAnEmptyClosedResultsFile) {
  form->quitbutton->click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_EQ(std::filesystem::file_size(state.resultspath), 0u);
}

// END reveals the two ending buttons and closes nothing yet. Printing asks for a name through the
// prompt, then prints the title and the closing line, each indented nine spaces.
TEST_F(EnzymeStartup, EndOffersTheTwoEndingsAndPrintingEnds) {
  form->Option[1]->click();
  form->Command2->click();
  enzassay* main = form->mainForm();
  EXPECT_TRUE(main->yesprint->isHidden());
  main->Command1->click();
  EXPECT_FALSE(main->yesprint->isHidden());
  EXPECT_FALSE(main->noprint->isHidden());
  EXPECT_TRUE(Program::get().resultsFile().isOpen());  // END closes nothing
  prompt->push("Ann");
  main->yesprint->click();
  EXPECT_TRUE(ended);
  ASSERT_TRUE(sink);
  EXPECT_EQ(sink->pages.at(0).at(2), std::string(9, ' ') + "Ombrelle: Enzyme Assay.");
  EXPECT_EQ(sink->pages.at(0).back(), std::string(9, ' ') + "end of printout for Ann");
}

// TEMP and HOME point below a file, so no results folder can be made. The old form is deleted
// first, because a new one is built in its place, and HOME is restored once the form is shown.
TEST_F(EnzymeStartup, NoFolderForTheResultsSaysSo) {
  delete form;
  setenv("TEMP", "/proc/version/x", 1);
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", "/proc/version/y", 1);
  form = new enzyme1(state);
  form->showForm();
  setenv("HOME", home.c_str(), 1);
  EXPECT_TRUE(state.resultspath.empty());
  EXPECT_TRUE(form->Label6->text().contains("results cannot be saved in this run"));
}

TEST_F(EnzymeStartup, CorrectErrorHidesThePanelAndShowsTheVaryFrame) {
  form->Option[3]->click();
  form->Command2->click();
  enzassay* main = form->mainForm();
  main->Frame1->hide();
  main->Picture3->showMessage("You must choose a value of pH between 1 and 14");
  main->correcterror->click();
  EXPECT_TRUE(main->Picture3->isHidden());
  EXPECT_FALSE(main->Frame1->isHidden());
}

// A student without a mouse: Space picks the first enzyme, the arrow keys move the choice on to
// Enzyme 3, Tab reaches OK and Return presses it.
TEST_F(EnzymeStartup, TheKeyboardAloneChoosesAnEnzymeAndGoesOn) {
  // The form must be the active window for the key clicks to reach the focused widget.
  QApplication::setActiveWindow(form);
  form->Option[1]->setFocus();
  QTest::keyClick(form->Option[1], Qt::Key_Space);
  // Two Down presses move the choice from Enzyme 1 on to Enzyme 3.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(form->Option[3]->value());
  EXPECT_EQ(state.enzymeNumber, 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Command2);
  QTest::keyClick(form->Command2, Qt::Key_Return);
  ASSERT_NE(form->mainForm(), nullptr);
  EXPECT_TRUE(form->mainForm()->isVisible());
  EXPECT_EQ(state.constants.km, kEnzymes[2].km);
}

// A screen reader's toggle action on an option is the student's choice.
TEST_F(EnzymeStartup, AnAccessibleToggleChoosesTheEnzyme) {
  QAccessibleInterface* option = QAccessible::queryAccessibleInterface(form->Option[4]);
  ASSERT_NE(option, nullptr);
  option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QCoreApplication::processEvents();  // the click follows the action from the event loop
  EXPECT_EQ(state.enzymeNumber, 4);
  form->Command2->click();
  EXPECT_NE(form->mainForm(), nullptr);
}
