/*
 * Checks the start form: the results file it opens, its notice, the default person, the one-time
 * choice of energy unit, the way on to the person form, and the two ways to end. start() builds
 * and shows a Form1 over a fresh state. The fixture supplies temp, prompt, the print sink and the
 * ended flag that the tests read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <QPointer>

#include "form1.h"
#include "person.h"
#include "program_fixture.h"
#include "quorvel_printout.h"
#include "quorvel_state.h"

using namespace quorvel;
using ombrelle::Program;
using ombrelle::testing::ProgramFixture;

namespace {

class QuorvelStartUp : public ProgramFixture {
 protected:
  void start() {
    form1 = new Form1(state);
    form1->showForm();
  }
  QuorvelState state;
  Form1* form1 = nullptr;
};

}  // namespace

TEST_F(QuorvelStartUp, LoadOpensAnEmptyResultsFileAndSetsTheDefaultPerson) {
  const std::string path = temp + "/simout.txt";
  { std::ofstream old(path); old << "an earlier run\r\n"; }
  start();
  EXPECT_TRUE(Program::get().resultsFile().isOpen());
  EXPECT_EQ(Program::get().resultsFile().path(), path);
  EXPECT_TRUE(ombrelle::testing::fileLines(path).empty());
  const std::vector<std::string> notice = form1->Picture1->textLines();
  ASSERT_EQ(notice.size(), 4u);
  EXPECT_EQ(notice[0], "As you perform experiments, you are offered the choice of saving results to print out when "
                       "you have completed your studies.");
  EXPECT_EQ(notice[2], "");
  EXPECT_EQ(notice[3], "Your selected results will be saved in a file called " + path);
  EXPECT_EQ(state.person.who, "man");
  EXPECT_EQ(state.person.possessive, "his");
  EXPECT_EQ(state.person.pronoun, "");
  EXPECT_EQ(state.person.age, 50);
  EXPECT_EQ(state.person.height, 172);
  EXPECT_EQ(state.person.weight.number(), 70);
  EXPECT_TRUE(state.energyunit.empty());
}

TEST_F(QuorvelStartUp, NoticeSaysSoWhenNoFileCanBeMade) {
  const char* oldHome = std::getenv("HOME");
  const std::string home = oldHome ? oldHome : "";
  // Pointing TEMP and HOME at folders that do not exist leaves no place to make the file. HOME is
  // put back after start().
  setenv("TEMP", (temp + "/missing").c_str(), 1);
  setenv("HOME", (temp + "/missing-too").c_str(), 1);
  start();
  setenv("HOME", home.c_str(), 1);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_EQ(form1->Picture1->textLines().back(),
            "No folder would take the results file, so results cannot be saved in this run.");
}

TEST_F(QuorvelStartUp, EnergyUnitChosenOnceForTheRun) {
  start();
  EXPECT_FALSE(shown(form1->energyOK));
  EXPECT_FALSE(shown(form1->goactivity));
  // energyOK stays hidden until a unit is clicked, and each click sets energyunit at once.
  form1->Option1->click();
  EXPECT_EQ(state.energyunit, " kcal ");
  EXPECT_TRUE(shown(form1->energyOK));
  form1->Option2->click();  // the last click counts
  EXPECT_EQ(state.energyunit, " kJ ");
  form1->energyOK->click();
  EXPECT_FALSE(shown(form1->Frame1));
  EXPECT_TRUE(shown(form1->goactivity));
}

// A screen reader hears the notice and every control of the start form by name.
TEST_F(QuorvelStartUp, EveryObjectIsNamed) {
  start();
  EXPECT_TRUE(everyObjectNamed()) << "choosing the unit";
  form1->Option2->click();
  form1->energyOK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the unit chosen";
}

TEST_F(QuorvelStartUp, GoActivityShowsThePersonFormAndKeepsForm1Loaded) {
  start();
  form1->Option2->click();
  form1->energyOK->click();
  // The QPointer becomes null if form1 is deleted. Flushing deferred deletes afterwards shows
  // whether leaving destroyed the form.
  QPointer<Form1> kept(form1);
  form1->goactivity->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(kept.isNull());
  EXPECT_TRUE(form1->loaded());
  // The person form is looked up among the top-level widgets by object name, and only a visible
  // one counts.
  auto* person = qobject_cast<profile::PersonForm*>(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == "person" && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
      }());
  ASSERT_TRUE(person);
  EXPECT_EQ(person->windowTitle(), "Ombrelle: Energy balance.");
}

TEST_F(QuorvelStartUp, EndWithoutPrintingLeavesTheResultsFileClosedAndEmpty) {
  start();
  // Ending without printing closes the file and prints nothing, so no sink is created.
  form1->endit->click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_TRUE(ombrelle::testing::fileLines(temp + "/simout.txt").empty());
  EXPECT_FALSE(sink);  // nothing printed
}

TEST_F(QuorvelStartUp, PrintoutOfAnEmptyFileIsTheBannerAndTheClosingLine) {
  start();
  // The name typed at the prompt goes into the page line and the closing line.
  prompt->push("Ann Lee");
  form1->yesprint->click();
  ASSERT_TRUE(sink);
  ASSERT_EQ(sink->pages.size(), 1u);
  const std::string rule(80, '_');
  const std::string at10(9, ' ');
  // Each printed line is indented nine spaces, so text starts in column 10. The order is: rule,
  // blank, title, page line, rule, blank, the file's lines from index 6, two blanks, then the
  // closing line.
  const std::vector<std::string> expected{
      at10 + rule, "", at10 + "Ombrelle: Energy balance.", at10 + "Page 1 of printout for Ann Lee", at10 + rule, "",
      "", "", at10 + "end of printout for Ann Lee"};
  EXPECT_EQ(sink->pages[0], expected);
  EXPECT_EQ(prompt->asked().at(0).leftTwips, 2500);
  EXPECT_EQ(prompt->asked().at(0).topTwips, 5000);
  EXPECT_TRUE(ended);
}

TEST_F(QuorvelStartUp, LongResultsFilePrintsLineByLineUnderOneBanner) {
  start();
  std::vector<std::string> lines;
  // Every seventh line is empty. The 150 lines run past one page, yet the banner must appear only
  // once.
  for (int i = 0; i < 150; ++i) lines.push_back(i % 7 == 0 ? "" : "line " + std::to_string(i));
  ASSERT_TRUE(Program::get().resultsFile().append(lines));
  prompt->push(std::nullopt);  // a cancelled name prompt prints no name
  printResultsAndEnd();
  ASSERT_TRUE(sink);
  std::vector<std::string> printed;
  for (const auto& page : sink->pages) printed.insert(printed.end(), page.begin(), page.end());
  int banners = 0;
  for (const std::string& l : printed) banners += l.find("Ombrelle: Energy balance.") != std::string::npos;
  EXPECT_EQ(banners, 1);
  // A cancelled prompt leaves the name empty, so the page line ends right after "for ".
  EXPECT_EQ(printed.at(3), std::string(9, ' ') + "Page 1 of printout for ");
  // Line i of the file lands at printed index 6 + i, after the six banner lines, and an empty line
  // is printed as the nine-space indent alone.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(printed.at(6 + i), std::string(9, ' ') + lines[i]) << i;  // an empty line stays empty on paper
  EXPECT_EQ(printed.back(), std::string(9, ' ') + "end of printout for ");
}
