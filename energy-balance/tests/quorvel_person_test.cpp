/*
 * Drives the person form of the study forms by object name. start() opens the results file, sets
 * the default person and the chosen unit, and shows the form from makePerson. click() fails the
 * test unless the named button exists and is on view. The tests pick a kind, age, height and
 * weight with the option pickers, read the summary and BMR boxes, check the refusals, and follow
 * each study button to its form; visibleForm finds a shown top-level window by object name after
 * navigation.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "convert.h"
#include "person.h"
#include "program_fixture.h"
#include "quorvel_state.h"
#include "study_forms.h"

using namespace quorvel;
using ombrelle::OptionButton;
using ombrelle::Program;
using ombrelle::testing::ProgramFixture;

namespace {

class QuorvelPersonForm : public ProgramFixture {
 protected:
  void start(const char* unit) {
    ASSERT_TRUE(Program::get().resultsFile().open());
    state.person.setDefaultPerson();
    state.energyunit = unit;
    form = static_cast<profile::PersonForm*>(makePerson(state));
    form->showForm();
  }
  void click(const char* name) {
    QAbstractButton* b = find<QAbstractButton>(form, name);
    ASSERT_TRUE(b);
    // isVisibleTo(form) asks whether the button would show along with the form, so a test cannot
    // press a button a user could not see at that step.
    ASSERT_TRUE(b->isVisibleTo(form)) << name << " is not on view";
    b->click();
  }
  void clickAll(std::initializer_list<const char*> names) {
    for (const char* name : names) click(name);
  }
  static QWidget* visibleForm(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
  }

  QuorvelState state;
  profile::PersonForm* form = nullptr;
};

}  // namespace

TEST_F(QuorvelPersonForm, LoadShowsTheSummaryOfTheDefaultPerson) {
  start(" kJ ");
  // 70 / 1.72² = 23.66, shown as 23.7. The expected weights are the BMI bounds times height
  // squared: 22 x 2.9584 = 65.1 and 27 x 2.9584 = 79.9, shown as 65 and 79.
  const std::vector<std::string> expected{
      "",
      "  You are studying a man,  50  years old, ht = 172  cm tall, wt =70.0 kg.",
      "  his BMI (body mass index) = 23.7",
      "",
      "  For a man this age and height, we would expect BMI to be between  22 - 27 ",
      "  Therefore, we would expect his weight to be between 65  -  79 kg",
  };
  EXPECT_EQ(form->Picture1->textLines(), expected);
  EXPECT_EQ(form->Picture10->textLines(),
            std::vector<std::string>{"BMI is Body Mass Index; it is the ratio of weight (in kg) / height (in m) squared"});
  EXPECT_EQ(state.person.bmi.text(), "23.7");
  for (const char* name : {"Command6", "Command7", "Command8", "Command9"})
    EXPECT_FALSE(shown(find<QWidget>(form, name))) << name;
  for (const char* name : {"studythis", "changepers", "Command3", "Command5"})
    EXPECT_TRUE(shown(find<QWidget>(form, name))) << name;
  // Picture3, which holds the refusal messages, starts empty.
  EXPECT_EQ(form->Picture3->textLines().size(), 0u);
}

TEST_F(QuorvelPersonForm, WomanOfTwentyFiveStudiedInKilojoules) {
  start(" kJ ");
  clickAll({"changepers", "Option3", "Command10", "Option7", "Option20", "ageOK"});  // 25 years
  clickAll({"Option26", "Option34", "Option43", "heightOK"});                          // 165 cm
  clickAll({"Option48", "Option56", "Option60", "weightOK"});                          // 60 kg
  // 60 / 1.65² = 22.04, shown as 22.0. The BMI bounds 20 and 25 times 2.7225 give 54.45 and 68.06,
  // shown as 54 and 68.
  const std::vector<std::string> summary{
      "",
      "  You are studying a woman,  25  years old, ht = 165  cm tall, wt =60.0 kg.",
      "  her BMI (body mass index) = 22.0",
      "",
      "  For a woman this age and height, we would expect BMI to be between  20 - 25 ",
      "  Therefore, we would expect her weight to be between 54  -  68 kg",
  };
  EXPECT_EQ(form->Picture1->textLines(), summary);

  click("studythis");
  // studythis stores the BMR in state, then swaps the summary for the BMR box and the three study
  // buttons.
  EXPECT_EQ(state.bmr.number(), 5784);
  EXPECT_FALSE(shown(form->Picture1));
  EXPECT_FALSE(shown(form->Picture10));
  EXPECT_FALSE(shown(form->studythis));
  EXPECT_FALSE(shown(form->changepers));
  for (const char* name : {"Command6", "Command7", "Command8"}) EXPECT_TRUE(shown(find<QWidget>(form, name))) << name;
  EXPECT_TRUE(shown(form->bmrbox));
  EXPECT_EQ(form->bmrbox->textLines().at(2), "  her basal metabolic rate (BMR) is 5784  kJ per day");
}

// A screen reader hears every object of the person form by name, the pickers' digit columns too,
// and the summary and BMR boxes by what they show.
TEST_F(QuorvelPersonForm, EveryObjectIsNamedAtEveryStep) {
  start(" kJ ");
  EXPECT_TRUE(everyObjectNamed()) << "the summary";
  clickAll({"changepers", "Option3"});
  EXPECT_TRUE(everyObjectNamed()) << "choosing the kind";
  clickAll({"Command10", "Option5", "Option15", "ageOK"});
  EXPECT_TRUE(everyObjectNamed()) << "a refused age";
  clickAll({"Option7", "Option20", "ageOK"});
  EXPECT_TRUE(everyObjectNamed()) << "the height picker";
  clickAll({"Option26", "Option34", "Option43", "heightOK"});
  EXPECT_TRUE(everyObjectNamed()) << "the weight picker";
  clickAll({"Option48", "Option56", "Option60", "weightOK"});
  click("studythis");
  EXPECT_TRUE(everyObjectNamed()) << "the BMR and the studies";
}

TEST_F(QuorvelPersonForm, DefaultManInKilocalories) {
  start(" kcal ");
  click("studythis");
  // The same default man gives 1674 in kcal, the value the activity diary tests set by hand.
  EXPECT_EQ(state.bmr.number(), 1674);
  EXPECT_EQ(form->bmrbox->textLines().at(2), "  his basal metabolic rate (BMR) is 1674  kcal per day");
}

TEST_F(QuorvelPersonForm, RefusalsCarryQuorvelsMessages) {
  start(" kJ ");
  // Each picker's OK refuses a value under its minimum and shows the message in Picture3. The next
  // picks then carry on from that same step.
  clickAll({"changepers", "Option4", "Command10", "Option5", "Option15", "ageOK"});
  EXPECT_EQ(form->Picture3->textLines(), std::vector<std::string>{"  Please enter an age over 1 year"});
  clickAll({"Option10", "ageOK", "Option25", "Option29", "heightOK"});
  EXPECT_EQ(form->Picture3->textLines(), std::vector<std::string>{"Please enter a height of at least 20 cm"});
  clickAll({"Option26", "heightOK", "Option48", "Option50", "Option61", "weightOK"});
  EXPECT_EQ(form->Picture3->textLines(), std::vector<std::string>{"Please enter a weight >9 kg"});
}

TEST_F(QuorvelPersonForm, HeightOfZeroFromTheConverterGivesNoBmi) {
  start(" kJ ");
  clickAll({"changepers", "Option4", "Command10", "Option10", "ageOK"});
  clickAll({"Option26", "Option35", "Option40", "heightOK"});
  // Command9 opens the converter during the weight step. Command2, with no option clicked, sends
  // back 0 cm as the height, and the converter is deleted once deferred deletes are flushed after
  // Command7.
  click("Command9");  // during the weight step
  profile::ConvertForm* calculator = form->converter();
  ASSERT_TRUE(calculator);
  calculator->Command1->click();
  calculator->Command2->click();  // no option clicked: 0 cm
  calculator->Command7->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(state.person.height, 0);
  clickAll({"Option57", "Option60", "weightOK"});
  const std::vector<std::string> lines = form->Picture1->textLines();
  ASSERT_EQ(lines.size(), 5u);
  // With a height of 0 the BMI line says it cannot be worked out, bmi stays empty, and the summary
  // has five lines.
  EXPECT_EQ(lines[2], "  his BMI (body mass index) cannot be worked out without a height");
  EXPECT_TRUE(state.person.bmi.isEmpty());
  click("studythis");  // still a finite rate: the height term is 0
  EXPECT_EQ(state.bmr.number(), 7029);  // 0.048 x 70 + 3.67 comes to just under 7.03 MJ in binary
}

TEST_F(QuorvelPersonForm, StudyButtonsLeaveForTheirForms) {
  struct Case {
    const char* button;
    const char* target;
  } cases[] = {{"Command6", "Activit"}, {"Command7", "varyen"}, {"Command8", "exercise"}};
  for (const Case& c : cases) {
    // Each pass starts from a fresh state. The results file is released at the end of each pass,
    // before the next start() asserts that it opens again.
    state = QuorvelState();
    start(" kJ ");
    QPointer<profile::PersonForm> left(form);
    click("studythis");
    click(c.button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull()) << c.button << ": the person form is unloaded";
    QWidget* target = visibleForm(c.target);
    ASSERT_TRUE(target) << c.target;
    if (std::string(c.button) == "Command7") {
      // varyen, loaded with no PAL set, puts 1.2 into state.pal.
      EXPECT_EQ(state.pal.number(), 1.2);
    }
    target->hide();
    // The target is hidden and deleted so that no study form is left over into the next pass.
    target->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Program::get().resultsFile().release();
  }
}

TEST_F(QuorvelPersonForm, PrintButtonPrintsTheWholeFileAndEnds) {
  start(" kJ ");
  ASSERT_TRUE(Program::get().resultsFile().append({"a saved line"}));
  prompt->push("Sam");
  click("Command3");
  ASSERT_TRUE(sink);
  // The saved line prints at index 6, after the six banner lines, indented nine spaces.
  EXPECT_EQ(sink->pages.at(0).at(6), std::string(9, ' ') + "a saved line");
  EXPECT_TRUE(ended);
  // Command3 prints and ends without hiding itself first.
  EXPECT_TRUE(shown(form->Command3));  // nothing hidden first
}

TEST_F(QuorvelPersonForm, NoStudyOnARateBelowZero) {
  start(" kJ ");
  clickAll({"changepers", "Option1", "Command10", "Option15", "Option16", "ageOK"});  // girl, 1 year
  clickAll({"Option25", "Option30", "Option38", "heightOK"});                        // 20 cm
  clickAll({"Option48", "Option51", "Option60", "weightOK"});                        // 10 kg
  // The BMR is preset to 4000 to show that a refused study leaves it untouched.
  state.bmr = 4000;
  click("studythis");  // 0.068 x 10 + 4.281 x 0.2 - 1.73 is below zero
  // 0.68 + 0.856 − 1.73 = −0.194 MJ, so the form refuses. It keeps the summary and changepers, and
  // shows no study button.
  EXPECT_EQ(form->Picture3->textLines(),
            std::vector<std::string>{"  The BMR equations give no rate for so small a person"});
  for (const char* name : {"Command6", "Command7", "Command8"}) EXPECT_FALSE(shown(find<QWidget>(form, name))) << name;
  EXPECT_TRUE(shown(form->changepers));
  EXPECT_TRUE(shown(form->Picture1));
  EXPECT_EQ(state.bmr.number(), 4000);
}
