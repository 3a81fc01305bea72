/*
 * Checks the energy balance form, where a chosen fraction of the day's requirement is eaten week
 * by week while the weight table and graph follow. The fixture sets the default 70 kg man with a
 * BMR of 7,011 kJ. load() shows a fresh varyen. runWeeks clicks an intake option and Command2 once
 * per week, pressing anotherweek before every week after the first.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "varyen.h"

using namespace quorvel;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

class QuorvelVaryen : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(Program::get().resultsFile().open());
    state.person.setDefaultPerson();
    state.energyunit = " kJ ";
    state.bmr = 7011;
  }
  void load() {
    form = new varyen(state);
    form->showForm();
  }
  void runWeeks(int option, int weeks) {
    for (int w = 0; w < weeks; ++w) {
      if (w > 0) form->anotherweek->click();
      form->Option[option]->click();
      form->Command2->click();
    }
  }
  std::vector<std::string> table() const { return form->Picture1->textLines(); }

  QuorvelState state;
  varyen* form = nullptr;
};

}  // namespace

// A screen reader hears the week table, the weight graph and the picture by what they show.
TEST_F(QuorvelVaryen, EveryObjectIsNamedAtEveryStep) {
  load();
  EXPECT_TRUE(everyObjectNamed()) << "choosing the intake";
  runWeeks(2, 1);
  EXPECT_TRUE(everyObjectNamed()) << "a week";
}

TEST_F(QuorvelVaryen, SetUpWithoutAPalTakes12) {
  load();
  // With no PAL set, the form takes 1.2, so the requirement is 7,011 x 1.2 = 8,413.2, shown as
  // 8413.
  EXPECT_EQ(state.pal.number(), 1.2);
  EXPECT_EQ(form->Label1->text().toStdString(), "Energy balance studies for a man age 50 weighing 70 kg");
  EXPECT_EQ(form->Label2->text().toStdString(),
            "BMR = 7011 kJ  : PAL 1.2 x BMR : energy requirement = 8413 kJ ");
  EXPECT_EQ(state.person.weight.text(), "70.0");
  EXPECT_EQ(table(), (std::vector<std::string>{"wk   intake      weight", "  0  8,413 kJ    70.0 kg"}));
  EXPECT_FALSE(shown(form->Picture1));
  EXPECT_TRUE(form->Option[1]->isChecked());
  EXPECT_TRUE(shown(form->Frame1));
}

TEST_F(QuorvelVaryen, NineWeeksAtHalfTheRequirementThenSave) {
  load();
  runWeeks(6, 1);
  EXPECT_FALSE(shown(form->Frame1));
  EXPECT_TRUE(shown(form->Picture1) && shown(form->Picture3) && shown(form->anotherweek));
  // Option 6 is half the requirement: 8,413.2 / 2 = 4,206.6, shown as 4,206.
  EXPECT_EQ(table()[2], "  1  4,206 kJ    69.0 kg");
  // The line falls from (200, 3500) to (1670, about 3578): red just below the start at x = 1670.
  const QImage& graph = form->Picture2->image();
  // Graph coordinates are divided by 15 to get image pixels.
  EXPECT_EQ(graph.pixelColor(int(1670 / 15.0), int(3578 / 15.0)), QColor(255, 0, 0));

  runWeeks(6, 8);
  EXPECT_EQ(table().back(), "  9  4,206 kJ    61.7 kg");
  // Week 9 is the last: anotherweek is hidden, and newexpt and printit appear.
  EXPECT_FALSE(shown(form->anotherweek));
  EXPECT_TRUE(shown(form->newexpt) && shown(form->printit));

  form->printit->click();
  EXPECT_FALSE(shown(form->printit));
  const std::vector<std::string> lines = fileLines(Program::get().resultsFile().path());
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[2], "Energy balance studies for a man age 50 weighing 70.0 kg");
  EXPECT_EQ(lines[3], "BMR =  7011  kJ  : PAL =  1.2  x BMR ");
  EXPECT_EQ(lines[15], "    9        4,206 kJ      50 %    61.7 kg");
}

TEST_F(QuorvelVaryen, AnotherWeekKeepsTheLevelAndAnotherExperimentStartsAgain) {
  state.pal = "1.35";
  load();
  runWeeks(12, 1);
  form->anotherweek->click();
  // anotherweek keeps the last option, 150 %, checked.
  EXPECT_TRUE(form->Option[12]->isChecked());
  EXPECT_EQ(form->feedfraction(), 1.5);
  runWeeks(12, 8);
  // newexpt restores the start weight, cuts the table back to its heading and week 0, and resets
  // the option to 100 %.
  form->newexpt->click();
  EXPECT_EQ(state.person.weight.text(), "70.0");
  EXPECT_EQ(table().size(), 2u);
  EXPECT_TRUE(form->Option[1]->isChecked());
  EXPECT_EQ(form->feedfraction(), 1);
  EXPECT_FALSE(shown(form->newexpt));
  EXPECT_TRUE(shown(form->printit));  // not saved yet
  EXPECT_TRUE(shown(form->Frame1));
  // Only the new experiment's start is saved, the weeks not run as 0.
  form->printit->click();
  const std::vector<std::string> lines = fileLines(Program::get().resultsFile().path());
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[3], "BMR =  7011  kJ  : PAL = 1.35 x BMR ");
  // With a PAL of 1.35 the requirement is 7,011 x 1.35 = 9,464.85, saved as 9,464. Week 1, never
  // run, is saved as zeros.
  EXPECT_EQ(lines[6].substr(0, 22), "    0        9,464 kJ ");
  EXPECT_EQ(lines[7], "    1             0  kJ     0 %     .0 kg");
}
