/*
 * Checks the treadmill exercise form: choosing a speed, the table of rest and treadmill figures,
 * the six-question quiz that uncovers hidden figures, and the saved lines. The fixture sets a BMR
 * of 7,200 kJ a day and shows a fresh exercise form. Before a click, the tests push values onto
 * random and prompt, and the form takes them in order. answerAll answers questions 1 to 6 with the
 * digits 1 to 6.
 */
#include <gtest/gtest.h>

#include "exercise.h"
#include "program_fixture.h"

using namespace quorvel;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

class QuorvelExercise : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(Program::get().resultsFile().open());
    state.person.setDefaultPerson();
    state.person.weight = "70.0";
    state.energyunit = " kJ ";
    state.bmr = 7200;  // 150 kJ in half an hour
    form = new exercise(state);
    form->showForm();
  }
  void answerAll() {
    for (int k = 1; k <= 6; ++k) {
      // Each answer is pushed before its button is clicked, because the click asks the prompt
      // straight away.
      prompt->push(std::to_string(k));
      form->Command[k]->click();
    }
  }
  std::vector<std::string> box(int n) const { return form->Picture[n]->textLines(); }
  std::vector<std::string> saved() const { return fileLines(Program::get().resultsFile().path()); }

  QuorvelState state;
  exercise* form = nullptr;
};

}  // namespace

// A screen reader hears every box of the table by its column and row, and the quiz's answer box.
TEST_F(QuorvelExercise, EveryObjectIsNamedAtEveryStep) {
  EXPECT_TRUE(everyObjectNamed()) << "choosing a speed";
  form->Option[5]->click();
  form->OK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the table";
  EXPECT_EQ(form->Picture[9]->accessibleName().toStdString(), "oxygen on the treadmill");
  answerAll();
  EXPECT_TRUE(everyObjectNamed()) << "every answer";
  form->printit->click();
  EXPECT_TRUE(everyObjectNamed()) << "saved";
}

TEST_F(QuorvelExercise, RestAndTreadmillRowsWithTheFiguresHidden) {
  EXPECT_EQ(form->Label23->text().toStdString(),
            " Treadmill exercise for a man age 50 :  weight = 70.0 kg :  height = 172 cm  :  BMR = 7200 kJ ");
  random->push(0.0);  // rest
  random->push(0.5);  // treadmill
  form->Option[8]->click();
  EXPECT_TRUE(shown(form->OK));
  form->OK->click();
  EXPECT_FALSE(shown(form->Frame1));
  EXPECT_TRUE(shown(form->Frame2));
  // The rest row is 7.5 litres of oxygen for 150 kJ, which is 20 kJ per litre.
  EXPECT_EQ(box(1), (std::vector<std::string>{" 7.5 ", "   litres"}));
  EXPECT_EQ(box(2), (std::vector<std::string>{" 150 ", "   kJ "}));
  EXPECT_EQ(box(3), (std::vector<std::string>{" 1.01 ", "  x BMR"}));
  EXPECT_EQ(box(6), std::vector<std::string>{" 6.14 "});
  // 1125 + 37.5 kJ at 8 kph.
  EXPECT_EQ(box(10), (std::vector<std::string>{" 1162 ", "   kJ "}));
  // Treadmill energy of 1125 kJ over rest's 150 kJ is 7.5, the PAR the quiz later gives as the
  // correct value.
  EXPECT_EQ(form->Label[3]->text(), "8 kph");
  EXPECT_TRUE(shown(form->Picture[9]) && shown(form->Picture[12]));
  // The treadmill figures stay hidden until their questions are answered; only boxes 9 and 12
  // show.
  for (int n : {10, 11, 13, 14, 15, 16}) EXPECT_FALSE(shown(form->Picture[n])) << n;
  // Exactly the two pushed values are drawn, one for each row.
  EXPECT_EQ(random->draws(), 2);
}

TEST_F(QuorvelExercise, QuizAnswersRevealTheirFigures) {
  form->Option[8]->click();
  form->OK->click();
  prompt->push("1100");
  form->Command[1]->click();
  // One click asks one question, placed at 2500 by 5000 twips.
  ASSERT_EQ(prompt->asked().size(), 1u);
  EXPECT_EQ(prompt->asked()[0].text, "enter the energy used in 30 minutes");
  EXPECT_EQ(prompt->asked()[0].leftTwips, 2500);
  EXPECT_EQ(prompt->asked()[0].topTwips, 5000);
  EXPECT_TRUE(shown(form->Picture[17]));
  EXPECT_TRUE(shown(form->Picture[10]));
  EXPECT_FALSE(shown(form->Command[1]));
  // A cancelled prompt counts as an empty answer, shown as "You entered ;".
  prompt->push(std::nullopt);  // cancelled
  form->Command[2]->click();
  EXPECT_EQ(form->Picture[17]->textLines(),
            (std::vector<std::string>{"  Energy used. You entered 1100; the correct value is  1125 ", "",
                                      "  PAR.   You entered ; the correct value is  7.5 ", ""}));
  EXPECT_TRUE(shown(form->Picture[11]));
  // printit stays hidden until all six questions have been answered.
  EXPECT_FALSE(shown(form->printit));
  prompt->push("0.9");
  form->Command[3]->click();
  prompt->push("50");
  form->Command[4]->click();
  prompt->push("50");
  form->Command[5]->click();
  prompt->push("10");
  form->Command[6]->click();
  // After the sixth answer, Label13 is hidden, another and printit appear, and every box from 9 to
  // 16 is shown.
  EXPECT_FALSE(shown(form->Label13));
  EXPECT_TRUE(shown(form->another) && shown(form->printit));
  for (int n = 9; n <= 16; ++n) EXPECT_TRUE(shown(form->Picture[n])) << n;
}

TEST_F(QuorvelExercise, FirstSaveOfAVisitWritesNineLinesThenOneLinePerSpeed) {
  form->Option[8]->click();
  form->OK->click();
  answerAll();
  form->printit->click();
  ASSERT_EQ(saved().size(), 9u);
  EXPECT_EQ(saved()[8].substr(0, 9), " 8  kph  ");

  form->another->click();
  // another sets restshown to 1. The next run then keeps the rest row, and the next save adds only
  // its speed row.
  EXPECT_EQ(state.restshown, 1);
  EXPECT_TRUE(shown(form->Frame1));
  form->Option[5]->click();
  form->OK->click();
  EXPECT_EQ(box(1), (std::vector<std::string>{" 7.5 ", "   litres"}));  // the rest row stays
  EXPECT_EQ(form->Label[3]->text(), "5 kph");
  answerAll();
  form->printit->click();
  const std::vector<std::string> lines = saved();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[9].substr(0, 9), " 5  kph  ");
  EXPECT_EQ(lines[9].substr(59, 12), " 30.03     6");
}

TEST_F(QuorvelExercise, ASaveAfterAnotherSpeedWritesTheRowShownWithTheHeading) {
  random->push(0.0);
  form->Option[8]->click();
  form->OK->click();
  answerAll();
  // The run is not saved yet. After another and a new speed choice, printit is still shown.
  form->another->click();  // not saved yet
  form->Option[3]->click();  // a new speed chosen, not yet run
  ASSERT_TRUE(shown(form->printit));
  // The save writes the 8 kph row that was run, not the speed just chosen.
  form->printit->click();
  const std::vector<std::string> lines = saved();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7].substr(0, 7), "at rest");
  EXPECT_EQ(lines[8].substr(0, 25), " 8  kph   56.2      1125 ");
}

TEST_F(QuorvelExercise, LeavingResetsTheRestRow) {
  form->Option[1]->click();
  form->OK->click();
  answerAll();
  form->another->click();
  ASSERT_EQ(state.restshown, 1);
  // Leaving by diet sets restshown back to 0, so the next visit writes its heading and rest row
  // again.
  form->diet->click();
  EXPECT_EQ(state.restshown, 0);
}

TEST_F(QuorvelExercise, ABmrOfZeroShowsNoPar) {
  state.bmr = 0;
  auto* again = new exercise(state);
  again->showForm();
  again->Option[2]->click();
  again->OK->click();
  // With a BMR of 0 the PAR box shows "-". answerAll then takes the quiz all the way through on
  // that table.
  EXPECT_EQ(again->Picture[3]->textLines()[0], "-");
  answerAll();
}
