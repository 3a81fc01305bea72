#include "brennick2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "program_fixture.h"
#include "save_and_end.h"

using namespace brennick;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

constexpr double kRunMs = 8000;

class BrennickForm : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    random->push(0.5);  // every draw 0.5: the noise cancels
    form = new brennick2(state);  // the fixture deletes the windows before the state goes
    form->showForm();
  }

  // The set-up chain by mouse clicks, as the student does it.
  void choose(ombrelle::OptionButton* substrate, ombrelle::OptionButton* adp, ombrelle::OptionButton* inhibitor,
              ombrelle::OptionButton* dnp) {
    if (shown(form->Command1)) form->Command1->click();
    for (ombrelle::OptionButton* o : {substrate, adp, inhibitor, dnp}) {
      ASSERT_TRUE(shown(o->parentWidget())) << o->objectName().toStdString();
      o->click();
    }
  }
  void perform() {
    ASSERT_TRUE(shown(form->start));
    form->start->click();
    clock->advance(kRunMs);
    ASSERT_FALSE(form->running());
  }
  void succinateRun() { choose(form->succinate, form->Option6, form->Option10, form->Option15); }

  std::vector<std::string> results() { return fileLines(Program::get().resultsFile().path()); }

  State state;
  brennick2* form = nullptr;
};

TEST_F(BrennickForm, StartsWithOnlyTheSetUpButtonAndTheNotice) {
  EXPECT_EQ(form->windowTitle().toStdString(), "Ombrelle : Oxidative phosphorylation.");
  EXPECT_TRUE(shown(form->Command1));
  EXPECT_EQ(form->Command1->text().toStdString(), "Set  incubation conditions");
  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame1, form->Frame3, form->Frame4, form->Frame5, form->start,
                                                    form->Label4, form->graph1, form->savethese, form->morexpts,
                                                    form->Command2, form->yesprint, form->noprint})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  const std::string path = temp + "/simout.txt";
  EXPECT_EQ(state.resultspath, path);
  EXPECT_EQ(state.runpath, temp + "/simtem.txt");
  EXPECT_EQ(form->Label7->text().toStdString(),
            "As you perform experiments, you are offered the choice of saving results to print out when you have "
            "completed your studies.\nYou do not have to print the results of all your experiments, only those you "
            "may wish to refer to later. Your results will be saved in a file called " +
                path);
  EXPECT_EQ(form->Label5->text().toStdString(), "Ombrelle");
  EXPECT_EQ(form->Label6->text().toStdString(), "Oxidative phosphorylation");
}

TEST_F(BrennickForm, ChainLeadsToTheSummaryAndEveryLaterChoiceRewritesIt) {
  form->Command1->click();
  EXPECT_FALSE(shown(form->Command1));
  EXPECT_TRUE(shown(form->Frame1));
  form->malate->click();
  EXPECT_TRUE(shown(form->Frame3));
  EXPECT_FALSE(shown(form->Frame4));
  form->Option5->click();
  form->Option12->click();
  EXPECT_FALSE(shown(form->Label4));
  form->Option15->click();
  EXPECT_TRUE(shown(form->start));
  EXPECT_TRUE(shown(form->Label4));
  EXPECT_EQ(form->Label4->text().toStdString(),
            "Incubation  with malate\n\n   0 nmol ADP\n   + rotenone\n   + no dinitrophenol");
  // Going back to the substrate: the summary says what will run.
  form->succinate->click();
  EXPECT_EQ(form->Label4->text().toStdString(),
            "Incubation  with succinate\n\n   0 nmol ADP\n   + rotenone\n   + no dinitrophenol");
  form->Option8->click();
  form->Option16->click();
  EXPECT_EQ(form->Label4->text().toStdString(),
            "Incubation  with succinate\n\n   1000 nmol ADP\n   + rotenone\n   + dinitrophenol");
}

// The run advances a step every 10 ms of the clock and never sooner: 800 steps take 8 s.
// A screen reader hears every object by a name a student would use: the set-up frames, the trace
// and the two text boxes over it, during a run and after it.
TEST_F(BrennickForm, EveryObjectIsNamedAtEveryStep) {
  EXPECT_TRUE(everyObjectNamed()) << "at the start";
  choose(form->malate, form->Option6, form->Option11, form->Option16);
  EXPECT_TRUE(everyObjectNamed()) << "set up";
  form->start->click();
  clock->advance(kRunMs / 2);
  EXPECT_TRUE(everyObjectNamed()) << "during the run";
  clock->advance(kRunMs);
  EXPECT_TRUE(everyObjectNamed()) << "the trace drawn";
  EXPECT_EQ(form->graph1->accessibleName().toStdString(), "oxygen electrode trace");
  form->savethese->click();
  form->Command2->click();
  EXPECT_TRUE(everyObjectNamed()) << "the two endings";
}

TEST_F(BrennickForm, RunIsPacedOnTheClock) {
  succinateRun();
  form->start->click();
  for (QWidget* w : std::initializer_list<QWidget*>{form->Command1, form->Frame1, form->Frame3, form->Frame4,
                                                    form->Frame5, form->start, form->Command2})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString() << " could disturb the run";
  EXPECT_TRUE(shown(form->graph1));
  EXPECT_TRUE(shown(form->Label4));
  EXPECT_EQ(form->Text2->text().toStdString(), "ADP + no inhibitor + no dinitrophenol");
  EXPECT_EQ(state.exptno, 1);
  EXPECT_EQ(state.oldx, 1450);

  clock->advance(9.9);
  EXPECT_EQ(state.oldx, 1450);
  clock->advance(0.1);
  EXPECT_EQ(state.oldx, 1460);
  clock->advance(990);
  EXPECT_EQ(state.oldx, 2450);
  EXPECT_FALSE(shown(form->Text1));
  clock->advance(10);
  EXPECT_TRUE(shown(form->Text1));  // mitochondria added
  EXPECT_FALSE(shown(form->Text2));
  clock->advance(1000);
  EXPECT_TRUE(shown(form->Text2));  // the additions
  clock->advance(kRunMs - 2010 - 1);
  EXPECT_TRUE(form->running());
  EXPECT_FALSE(shown(form->savethese));
  clock->advance(1);
  EXPECT_FALSE(form->running());
  EXPECT_EQ(state.oldx, 9450);
  EXPECT_TRUE(shown(form->savethese));
  EXPECT_TRUE(shown(form->morexpts));
  EXPECT_TRUE(shown(form->Command2));

  const std::vector<std::string> run = fileLines(state.runpath);
  ASSERT_EQ(run.size(), 802u);
  EXPECT_EQ(run[0], "Expt 1     Incubation of mitochondria with succinate and 500 nmol ADP");
  EXPECT_EQ(run[2], " 799 ");
  // The canvas keeps the trace: the first step's red segment near the 100 % line.
  const QImage image = form->graph1->image();
  EXPECT_EQ(image.pixelColor(1455 / 15, 1380 / 15), QColor(255, 0, 0));
}

TEST_F(BrennickForm, SaveAppendsTheRunOnceAsSixHundredAndTwoLines) {
  succinateRun();
  perform();
  form->savethese->click();
  EXPECT_FALSE(shown(form->savethese));
  const std::vector<std::string> lines = results();
  ASSERT_EQ(lines.size(), 602u);
  EXPECT_EQ(lines[0], "Expt 1     Incubation of mitochondria with succinate and 500 nmol ADP");
  EXPECT_EQ(lines[1], "with no inhibitor and no dinitrophenol");
  EXPECT_EQ(lines[2], " 799 ");
}

TEST_F(BrennickForm, MoreExperimentsClearsTheTraceAndCountingGoesOn) {
  succinateRun();
  perform();
  form->morexpts->click();
  EXPECT_TRUE(shown(form->Command1));
  for (QWidget* w : std::initializer_list<QWidget*>{form->graph1, form->Label4, form->savethese, form->morexpts,
                                                    form->Command2, form->Frame1, form->Frame5, form->Text1,
                                                    form->Text2})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_FALSE(form->succinate->isChecked());
  EXPECT_FALSE(form->Option15->isChecked());
  EXPECT_TRUE(form->graph1->image().pixelColor(1455 / 15, 1380 / 15) == QColor(255, 255, 255));

  choose(form->malate, form->Option8, form->Option13, form->Option16);
  perform();
  EXPECT_EQ(fileLines(state.runpath)[0], "Expt 2     Incubation of mitochondria with malate and 1000 nmol ADP");
}

TEST_F(BrennickForm, TwoSavedRunsPrintTwoPages) {
  succinateRun();
  perform();
  form->savethese->click();
  form->morexpts->click();
  choose(form->malate, form->Option6, form->Option10, form->Option15);
  perform();  // run 2 is not saved
  form->morexpts->click();
  choose(form->succinate, form->Option6, form->Option11, form->Option15);
  perform();
  form->savethese->click();
  form->Command2->click();
  EXPECT_FALSE(shown(form->savethese));
  EXPECT_FALSE(shown(form->morexpts));
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_TRUE(Program::get().resultsFile().isHeld()) << "held, lock and all, until the program ends";
  EXPECT_TRUE(shown(form->yesprint));
  EXPECT_TRUE(shown(form->noprint));
  prompt->push("Ann Student");
  form->yesprint->click();

  ASSERT_EQ(prompt->asked().size(), 1u);
  EXPECT_EQ(prompt->asked()[0].text, "Please enter your name to identify your printout");
  EXPECT_EQ(prompt->asked()[0].leftTwips, 1000);
  EXPECT_EQ(prompt->asked()[0].topTwips, 5000);
  EXPECT_TRUE(ended);
  ASSERT_TRUE(sink);
  EXPECT_TRUE(sink->ended);
  ASSERT_EQ(sink->pages.size(), 2u);
  EXPECT_EQ(sink->pages[0][4], "Printout for Ann Student");
  EXPECT_EQ(sink->pages[0][8].substr(0, 7), "Expt 1 ");
  EXPECT_EQ(sink->pages[1][8].substr(0, 7), "Expt 3 ");  // the unsaved run leaves a gap
  EXPECT_EQ(sink->pages[1][9], "           with oligomycin and no dinitrophenol");
  ASSERT_EQ(sink->drawn.size(), 2u * 620u);
  const auto& first = sink->drawn[620];
  EXPECT_EQ(first.page, 1u);
  EXPECT_EQ(first.x1, 1500);
  EXPECT_EQ(first.y1, 3327);
  EXPECT_EQ(first.y2, 2500 + 799);
  EXPECT_EQ(sink->drawn[620 + 619].y2, 8000);  // the last tick
}

TEST_F(BrennickForm, CancelledNameAndNoSavedRunPrintNoPage) {
  succinateRun();
  perform();
  form->Command2->click();
  prompt->push(std::nullopt);
  form->yesprint->click();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(!sink || !sink->begun);  // no run saved: no page, no sheet
  EXPECT_EQ(Program::get().lastNotice().toStdString(), "No results were saved in this run, so nothing was printed.");
}

// A saved run that something outside the suite took from the results file makes no page: the
// student is told that nothing was printed, and why.
TEST_F(BrennickForm, ASavedRunEmptiedFromOutsidePrintsNothingAndSaysWhy) {
  succinateRun();
  perform();
  form->savethese->click();
  form->Command2->click();
  std::filesystem::resize_file(Program::get().resultsFile().path(), 0);
  prompt->push("Ann Student");
  form->yesprint->click();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(!sink || !sink->begun);
  EXPECT_EQ(Program::get().lastNotice().toStdString(),
            "The results file " + state.resultspath +
                " no longer holds the results saved in this run, so nothing was printed.");
}

// Ending by the keyboard: a second Return after END ends nothing, and when the print button hides
// itself the focus is not handed on along the tab order to a text of the trace.
TEST_F(BrennickForm, PrintingByKeyboardHandsTheTraceTextsNoFocus) {
  QApplication::setActiveWindow(form);
  succinateRun();
  perform();
  form->Command2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Command2, Qt::Key_Return);
  QApplication::processEvents();
  QWidget* again = QApplication::focusWidget();
  ASSERT_NE(again, nullptr) << "a second Return must reach a control or the form";
  QTest::keyClick(again, Qt::Key_Return);
  EXPECT_FALSE(ended) << "after END a second Return ends nothing";
  form->yesprint->setFocus(Qt::TabFocusReason);  // the student tabs on to it
  prompt->push("Ann Student");
  QTest::keyClick(form->yesprint, Qt::Key_Return);
  EXPECT_TRUE(ended);
  for (auto* box : {form->Text1, form->Text2}) {
    EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString();
  }
}

TEST_F(BrennickForm, CloseBoxDuringARunStopsItAndClosesBothFiles) {
  succinateRun();
  form->start->click();
  clock->advance(3000);
  ASSERT_TRUE(form->running());
  form->close();
  EXPECT_FALSE(form->running());
  EXPECT_TRUE(ended);
  EXPECT_FALSE(state.runFile.isOpen());
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_EQ(fileLines(state.runpath).size(), 2u + 300u);
  clock->advance(kRunMs);  // nothing more is drawn or written
  EXPECT_EQ(fileLines(state.runpath).size(), 2u + 300u);
}

// A run file that cannot be made does not stop the run, and the run is saved from memory.
TEST_F(BrennickForm, RunFileThatCannotBeMadeStillRunsAndSaves) {
  std::ofstream(temp + "/blocker") << "x";
  state.runpath = temp + "/blocker/simtem.txt";
  succinateRun();
  perform();
  EXPECT_TRUE(shown(form->savethese));
  form->savethese->click();
  const std::vector<std::string> lines = results();
  ASSERT_EQ(lines.size(), 602u);
  EXPECT_EQ(lines[1], "with no inhibitor and no dinitrophenol");
}

TEST_F(BrennickForm, SaveThatCannotBeWrittenKeepsItsButtonAndSaysSo) {
  succinateRun();
  perform();
  Program::get().resultsFile().close();
  form->savethese->click();
  EXPECT_TRUE(shown(form->savethese));
  EXPECT_EQ(form->Label7->text().toStdString(), ombrelle::kCannotSave);
}

// A student without a mouse: Space presses and chooses, Tab moves on through the chain in its
// order, an arrow key moves a choice within its frame, and Return starts the run.
TEST_F(BrennickForm, KeyboardAloneSetsUpAndStartsARun) {
  QApplication::setActiveWindow(form);
  form->Command1->setFocus();
  QTest::keyClick(form->Command1, Qt::Key_Space);
  ASSERT_TRUE(shown(form->Frame1));
  auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : ""; };
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  if (focused() != "malate") key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "malate");
  key(Qt::Key_Space);
  EXPECT_EQ(state.substratename, "malate");
  key(Qt::Key_Right);
  EXPECT_EQ(state.substratename, "succinate");
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "Option5");
  key(Qt::Key_Space);
  EXPECT_EQ(state.ADP, 0);
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), "Option6");
  EXPECT_EQ(state.ADP, 0.5);
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "Option10");
  key(Qt::Key_Space);
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "Option15");
  key(Qt::Key_Space);
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), "start");
  key(Qt::Key_Return);
  QApplication::processEvents();  // the step is over once the handler has returned
  EXPECT_TRUE(form->running());
  EXPECT_EQ(form->Text2->text().toStdString(), "ADP + no inhibitor + no dinitrophenol");
  // The run over, the keyboard is on the trace it drew: Return again saves nothing.
  clock->advance(kRunMs);
  QApplication::processEvents();
  ASSERT_EQ(focused(), "graph1");
  key(Qt::Key_Return);
  EXPECT_TRUE(shown(form->savethese));
  EXPECT_TRUE(results().empty());
}

// The texts over the trace label it: read by Tab, never changed by a key.
TEST_F(BrennickForm, TheTracesLabelsTakeNoTyping) {
  QApplication::setActiveWindow(form);
  succinateRun();
  perform();
  for (auto* box : {form->Text1, form->Text2}) {
    const QString before = box->text();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "q");
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), before.toStdString()) << box->objectName().toStdString();
  }
}

// The run's end is heard on the trace, where its step left the student; a student who went on by
// Tab during the run keeps that place.
class BrennickRunEnd : public BrennickForm, public ::testing::WithParamInterface<bool> {};

TEST_P(BrennickRunEnd, IsHeardOnTheTraceUnlessTheStudentMovedOn) {
  const bool moved = GetParam();
  QApplication::setActiveWindow(form);
  succinateRun();
  form->start->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->start, Qt::Key_Return);
  QApplication::processEvents();
  clock->advance(kRunMs / 2);
  QApplication::processEvents();
  ASSERT_TRUE(form->running());
  // The run is heard as what it incubates, so that its end, on the trace, is a move a reader tells.
  ASSERT_EQ(QApplication::focusWidget(), form->Label4);
  if (moved) {
    // On by Tab past the trace, which the first Tab reads as the step drew it.
    for (int tabs = 0; tabs < 10 && (tabs == 0 || QApplication::focusWidget() == form->graph1); ++tabs) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_NE(QApplication::focusWidget(), form->graph1) << "the student moved on";
    ASSERT_NE(QApplication::focusWidget(), form->Label4) << "the student moved on";
  }
  QWidget* place = QApplication::focusWidget();
  clock->advance(kRunMs);
  QApplication::processEvents();
  ASSERT_FALSE(form->running());
  EXPECT_EQ(QApplication::focusWidget(), moved ? place : form->graph1);
}

INSTANTIATE_TEST_SUITE_P(Student, BrennickRunEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "TabbedAwayDuringTheRun" : "StayedOnTheTrace";
                         });

}  // namespace
