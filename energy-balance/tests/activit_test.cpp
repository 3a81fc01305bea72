/*
 * Drives the activity diary form through its buttons the way a student would, and checks what it
 * shows, saves and refuses. Each test starts from a fixture that opens the results file, sets the
 * default person at 70 kg with a BMR of 1,674 kcal, and shows a fresh Activit. enter() then
 * presses a category's time button, one option from each of the three time groups and settime, in
 * that order. The checks read labels, the chart image's pixels, the refusal panels and the lines
 * appended to the results file.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "activit.h"
#include "program_fixture.h"

using namespace quorvel;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

class QuorvelActivit : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The file must be open here, because the save tests read back what printit appends to it.
    ASSERT_TRUE(Program::get().resultsFile().open());
    state.person.setDefaultPerson();
    state.person.weight = "70.0";
    state.person.bmi = "23.7";
    state.energyunit = " kcal ";
    state.bmr = 1674;
    form = new Activit(state);
    form->showForm();
  }

  // An entry through the form: the category's button, then the options of the three groups.
  void enter(int category, int tensOption, int unitsOption, int minutesOption) {
    // tim is indexed from zero, so category 2 is tim[1]. Option holds all three groups in one
    // array: 1 to 3 are 0, 10 and 20 hours, 4 to 13 are 0 to 9 hours, 14 is 0 min and 25 is 55
    // min. So enter(2, 3, 13, 25) enters 29 h 55 min.
    form->tim[category - 1]->click();
    form->Option[tensOption]->click();
    form->Option[unitsOption]->click();
    form->Option[minutesOption]->click();
    form->settime->click();
  }

  std::string text(QLabel* label) const { return label->text().toStdString(); }
  // This is true only when tim[1] to tim[6] (categories 2 to 7) are all visible. These buttons are
  // hidden while an entry frame or a refusal panel is up.
  bool timeButtonsShown() const {
    for (int k = 2; k <= 7; ++k)
      if (form->tim[k - 1]->isHidden()) return false;
    return true;
  }
  // The centre of the pie chart is at 800 / 15, about 53.3 pixels, on both axes. y is subtracted
  // because image rows grow downward, so 90 degrees is straight up and angles run anticlockwise
  // from 3 o'clock.
  QColor chartPixelAt(double degrees, double radiusPixels) const {
    const double a = degrees * 3.14159265 / 180;
    const double c = 800.0 / 15;
    return form->Picture1->image().pixelColor(int(c + radiusPixels * std::cos(a)), int(c - radiusPixels * std::sin(a)));
  }

  QuorvelState state;
  Activit* form = nullptr;
};

}  // namespace

TEST_F(QuorvelActivit, LoadShowsTheStoredDiaryAndKeepsTheBmrAsText) {
  // Assigning 1674 to bmr gives the text "1,674" with a thousands comma, and the header line shows
  // that text unchanged.
  EXPECT_EQ(state.bmr.text(), "1,674");
  EXPECT_EQ(text(form->Label23),
            " Activity diary for a man age 50 :  weight = 70.0 kg :  height = 172 cm  :  BMR = 1,674 kcal ");
  EXPECT_EQ(text(form->timeLabel[0]), " h :  min");
  EXPECT_EQ(text(form->energyLabel[3]), "0 kcal ");
  EXPECT_EQ(text(form->Label24), "0 kcal ");
  // With nothing entered, the PAL reads ".00", with no leading zero.
  EXPECT_EQ(text(form->Label28), ".00 x BMR");
  EXPECT_EQ(state.pal.text(), ".00");
  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame1, form->Picture2, form->Picture3, form->printit,
                                                    form->diet, form->treadmill, form->goactivity, form->Label15})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(timeButtonsShown());
}

// A screen reader hears every object of the diary by a name a student would use: the colour keys,
// the examples and their pictures, the entry frame's columns, the messages and the chart.
TEST_F(QuorvelActivit, EveryObjectIsNamedAtEveryStep) {
  EXPECT_TRUE(everyObjectNamed()) << "the diary";
  // Each row's buttons are heard with the activity they are for.
  EXPECT_EQ(heardName(form, "parex1"), "examples for rest");
  EXPECT_EQ(heardName(form, "tim5"), "enter time for heavy work or light exercise");
  // parex[2] opens the examples for the third row, Moderate work, as Shape1's name confirms.
  form->parex[2]->click();
  EXPECT_TRUE(everyObjectNamed()) << "the examples";
  EXPECT_EQ(form->Shape1->accessibleName().toStdString(), "colour of Moderate work");
  form->tim[1]->click();
  EXPECT_TRUE(everyObjectNamed()) << "the entry frame";
  form->Option[3]->click();  // 20 h
  form->Option[13]->click();  // 9 h
  // 20 h + 9 h at 0 min is 29 h, which is over a day. So settime shows the refusal panel instead
  // of storing the entry.
  form->settime->click();
  EXPECT_TRUE(everyObjectNamed()) << "an entry longer than a day";
  // Command2 closes the over-a-day panel and brings the time buttons back.
  form->Command2->click();
  enter(2, 2, 12, 14);  // 10 h + 8 h
  EXPECT_TRUE(everyObjectNamed()) << "an entry and the chart";
  form->printit->click();
  EXPECT_TRUE(everyObjectNamed()) << "saved";
}

TEST_F(QuorvelActivit, EightHoursOfLightWorkAndTheChart) {
  form->tim[1]->click();
  EXPECT_TRUE(shown(form->Frame1));
  EXPECT_EQ(form->Frame1->title(), "Enter the time spent in light work: PAR 1.5 - 1.8");
  EXPECT_FALSE(timeButtonsShown());
  // A freshly opened entry frame starts at 0 h 0 min, with the first option of each group checked.
  EXPECT_TRUE(form->Option[1]->isChecked() && form->Option[4]->isChecked() && form->Option[14]->isChecked());
  form->Option[12]->click();  // 8 h
  // Each of the three groups keeps exactly one choice.
  EXPECT_TRUE(form->Option[1]->isChecked() && form->Option[14]->isChecked());
  EXPECT_FALSE(form->Option[4]->isChecked());
  form->settime->click();

  EXPECT_FALSE(shown(form->Frame1));
  // Rest takes whatever the other categories leave: 24 h minus the 8 h entered gives 16 h.
  EXPECT_EQ(text(form->timeLabel[0]), "16 h : 0 min");
  EXPECT_EQ(text(form->timeLabel[1]), "8 h : 0 min");
  EXPECT_EQ(text(form->Label28), "1.35 x BMR");
  // 1.35 x 1,674 = 2,259.9, which is shown rounded, with a comma, as 2,260.
  EXPECT_EQ(text(form->Label24), "2,260 kcal ");
  EXPECT_TRUE(timeButtonsShown());
  EXPECT_TRUE(shown(form->diet) && shown(form->treadmill) && shown(form->printit));
  // Rest fills 240 degrees from 3 o'clock, light work the last 120.
  EXPECT_EQ(chartPixelAt(120, 25), QColor(255, 255, 255));
  EXPECT_EQ(chartPixelAt(300, 25), QColor(0, 255, 255));
  EXPECT_EQ(chartPixelAt(300, 41), QColor(255, 255, 255));  // outside the circle
}

TEST_F(QuorvelActivit, AWholeDayOfOneCategoryIsAccepted) {
  enter(3, 3, 8, 14);  // 20 h + 4 h
  // Category 3 takes all 24 h, so rest is left with 0 h and the whole circle is that category's
  // green.
  EXPECT_EQ(text(form->timeLabel[0]), "0 h : 0 min");
  EXPECT_EQ(text(form->Label28), "2.15 x BMR");
  EXPECT_EQ(chartPixelAt(200, 25), QColor(0, 255, 0));
}

TEST_F(QuorvelActivit, AnEntryOverADayIsRefusedInItsOwnPanel) {
  // Category 2 alone at 29 h 55 min is refused before any sum with other categories. Nothing is
  // stored, and diet stays hidden.
  enter(2, 3, 13, 25);  // 29 h 55 min
  EXPECT_TRUE(shown(form->Picture2));
  EXPECT_EQ(form->Picture2->textLines(), std::vector<std::string>{" There are only 24 hours in a day"});
  EXPECT_FALSE(state.activitytimes[1].set);
  EXPECT_FALSE(timeButtonsShown());
  EXPECT_FALSE(shown(form->diet));
  form->Command2->click();
  EXPECT_FALSE(shown(form->Picture2));
  EXPECT_TRUE(timeButtonsShown());
}

TEST_F(QuorvelActivit, ADayOverTwentyFourHoursIsRefusedAndRolledBack) {
  enter(2, 3, 4, 14);  // 20 h light work
  const std::string palBefore = text(form->Label28);
  // Each entry alone fits in a day, but 20 h + 5 h = 25 h together. This refusal uses the other
  // panel, Picture3, beeps once, clears category 3's time and leaves the PAL as it was.
  enter(3, 1, 9, 14);  // 5 h moderate work: 25 h in all
  EXPECT_TRUE(shown(form->Picture3));
  EXPECT_EQ(Program::get().beeps(), 1);
  EXPECT_FALSE(state.activitytimes[2].set);
  EXPECT_EQ(text(form->timeLabel[2]), " h :  min");
  EXPECT_EQ(text(form->Label28), palBefore);
  // Command1 closes Picture3's panel.
  form->Command1->click();
  EXPECT_TRUE(timeButtonsShown());

  // The refused time is not in the next check nor in a save.
  enter(4, 1, 6, 14);  // 2 h moderately heavy work
  EXPECT_FALSE(shown(form->Picture3));
  EXPECT_EQ(text(form->timeLabel[0]), "2 h : 0 min");
  form->printit->click();
  const std::vector<std::string> lines = fileLines(Program::get().resultsFile().path());
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[8].substr(0, 38), "Moderate work                     h : ");
}

TEST_F(QuorvelActivit, ExamplesDuringAnEntryLeaveAWayBackToTheEntryButtons) {
  form->tim[4]->click();
  form->parex[2]->click();
  EXPECT_FALSE(shown(form->Frame1));
  EXPECT_FALSE(shown(form->Picture1));
  // Opening the examples during an entry closes the entry frame and the chart, and shows the
  // example text, the colour key and the picture.
  EXPECT_TRUE(shown(form->Label15) && shown(form->Shape1) && shown(form->examplePicture[2]));
  EXPECT_EQ(text(form->Label15).substr(0, 27), "Moderate work PAR 1.9 - 2.4");
  // Command3, the examples' OK, restores the chart, the save button and the time buttons, but not
  // the entry frame that was open before.
  form->Command3->click();
  EXPECT_TRUE(shown(form->Picture1));
  EXPECT_TRUE(shown(form->printit));
  EXPECT_TRUE(timeButtonsShown());
}

TEST_F(QuorvelActivit, ExamplesWhileAPanelShowsLeaveTheButtonsToThePanel) {
  // The over-a-day panel is up here. Closing the examples must leave the time buttons hidden until
  // that panel's own Command2 is pressed.
  enter(2, 3, 13, 25);
  form->parex[0]->click();
  form->Command3->click();
  EXPECT_FALSE(timeButtonsShown());
  form->Command2->click();
  EXPECT_TRUE(timeButtonsShown());
}

TEST_F(QuorvelActivit, SaveAppendsTheEighteenLineBlockEachTime) {
  enter(2, 1, 12, 14);
  form->printit->click();
  // A successful save hides printit. The examples' OK shows it again, and a second save appends
  // another 18 lines, 36 in all.
  EXPECT_FALSE(shown(form->printit));
  std::vector<std::string> lines = fileLines(Program::get().resultsFile().path());
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[3], "Activity diary for a man age  50  : weight = 70.0 kg: height =  172  cm");
  EXPECT_EQ(lines[4], "Body Mass Index (BMI) = 23.7 : Basal Metabolic Rate (BMR) = 1,674 kcal ");
  EXPECT_EQ(lines[15].substr(63), "1.35 x BMR");
  form->Command3->click();  // the examples' OK offers the save again
  form->printit->click();
  EXPECT_EQ(fileLines(Program::get().resultsFile().path()).size(), 36u);
}

TEST_F(QuorvelActivit, ASaveThatCannotBeWrittenKeepsItsButtonAndSaysSo) {
  enter(2, 1, 12, 14);
  // Closing the results file makes the append fail, so printit stays shown and savenotice gets
  // text.
  Program::get().resultsFile().close();
  form->printit->click();
  EXPECT_TRUE(shown(form->printit));
  EXPECT_FALSE(form->savenotice->text().isEmpty());
}

TEST_F(QuorvelActivit, ABmrOfZeroStillHasAPal) {
  // With a BMR of 0 the PAL is still worked out from the times: 24 h of category 7 (20 h + 4 h)
  // gives 6.95. The energy, PAL times BMR, comes to 0.
  state.bmr = 0;
  auto* again = new Activit(state);
  again->showForm();
  again->tim[6]->click();
  again->Option[3]->click();
  again->Option[8]->click();
  again->settime->click();
  EXPECT_EQ(again->Label28->text().toStdString(), "6.95 x BMR");
  EXPECT_EQ(again->Label24->text().toStdString(), "0 kcal ");
}
