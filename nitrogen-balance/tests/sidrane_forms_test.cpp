/*
 * Drives the nitrogen balance program's Qt forms by clicking their named buttons, as a student
 * would, and checks what they show, what lands in the results file and what gets printed. The
 * SidraneForms fixture opens the person form on a shared SidraneState. Its helpers find the
 * visible top-level form of a name, click only buttons that are on view, walk the person picker,
 * open a study and run ten protein weeks. StudyWeeks repeats the week flow, the saved block and
 * the naming checks for each of the three studies through a StudyRow. The remaining tests follow
 * single paths through the person form, the studies, the converter and the printout.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QGroupBox>
#include <functional>

#include "case_name.h"
#include "convert.h"
#include "eaarqt.h"
#include "essentials.h"
#include "program_fixture.h"
#include "protreq.h"
#include "sidrane_person.h"

using namespace sidrane;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

// The rule that opens and closes each saved block.
const std::string kRule(75, '_');

class SidraneForms : public ProgramFixture {
 protected:
  // Every test starts with the person form on view for the default person held in state, with 0.5
  // queued as the random value.
  void SetUp() override {
    ProgramFixture::SetUp();
    random->push(0.5);  // every offset 0
    (new SidranePersonForm(state))->showForm();
  }

  // The form of this name on view: a navigation hides the form it leaves at once.
  template <typename T = ombrelle::Form>
  T* current(const char* name) {
    // Takes the first top-level widget with that object name that is not hidden, so a form that a
    // navigation left behind is passed over. A match of the wrong type gives null from
    // dynamic_cast.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name && !w->isHidden()) return dynamic_cast<T*>(w);
    }
    // Records a non-fatal failure and returns null; click asserts on null before using it.
    ADD_FAILURE() << "no form " << name << " on view";
    return nullptr;
  }
  profile::PersonForm* person() { return current<profile::PersonForm>("person"); }

  void click(QWidget* form, const char* name) {
    // An ASSERT in this void helper returns only from click; the failure is still recorded against
    // the test.
    ASSERT_TRUE(form);
    QAbstractButton* b = find<QAbstractButton>(form, name);
    ASSERT_TRUE(b);
    // isVisibleTo(form) fails for a button inside a hidden frame, so a button the student could
    // not see is never clicked.
    ASSERT_TRUE(b->isVisibleTo(form)) << name << " is not on view";
    b->click();
  }
  // "Choose another person" through to the weight's OK, picking the options named.
  void choosePerson(const char* kind, std::initializer_list<const char*> age, std::initializer_list<const char*> height,
                    std::initializer_list<const char*> weight) {
    // The order the person form needs: changepers, then the kind, then Command10 for the age
    // picker, then each of age, height and weight closed by its OK.
    profile::PersonForm* form = person();
    click(form, "changepers");
    click(form, kind);
    click(form, "Command10");
    for (const char* o : age) click(form, o);
    click(form, "ageOK");
    for (const char* o : height) click(form, o);
    click(form, "heightOK");
    for (const char* o : weight) click(form, o);
    click(form, "weightOK");
  }
  // "Study this person", then the study button.
  template <typename T>
  T* study(const char* button, const char* formName) {
    // person() is looked up afresh for each click, since a click can replace the form on view.
    click(person(), "studythis");
    click(person(), button);
    return current<T>(formName);
  }
  // Ten weeks of a protein intake picked by its option names.
  void tenProteinWeeks(protreq* form, std::initializer_list<const char*> intake) {
    // Command3 runs the week and Command4 moves on; Command4 is skipped after week 10. With an
    // empty intake list each week runs on whatever the pickers show.
    for (int w = 1; w <= kLastWeek; ++w) {
      for (const char* o : intake) click(form, o);
      click(form, "Command3");
      if (w < kLastWeek) click(form, "Command4");
    }
  }
  // Reads the file at its current path on each call, so the result holds every line saved so far.
  std::vector<std::string> results() { return fileLines(Program::get().resultsFile().path()); }

  // The state every form of the program reads and writes; the person form is built on it.
  SidraneState state;
};

// Command3 belongs to the study forms, so the person form has none.
TEST_F(SidraneForms, StartsWithTheDefaultManAndAnEmptyResultsFile) {
  profile::PersonForm* form = person();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), "Ombrelle:  Nitrogen balance.");
  EXPECT_EQ(form->Picture1->textLines(),
            (std::vector<std::string>{"", "  You are studying a man,  50  years old, ht = 172  cm, wt =70.0 kg."}));
  EXPECT_EQ(state.person.weight.text(), "70.0");
  EXPECT_EQ(state.person.pronoun, "he");
  for (QPushButton* b : form->studyButtons) EXPECT_FALSE(shown(b)) << b->objectName().toStdString();
  EXPECT_TRUE(shown(form->studythis) && shown(form->changepers) && shown(form->Command5));
  EXPECT_EQ(form->Command3, nullptr);
  EXPECT_FALSE(shown(form->Picture3));
  ASSERT_TRUE(Program::get().resultsFile().isOpen());
  EXPECT_TRUE(results().empty());
}

// The requirement is 70 × 0.66 = 46.2. The start weight copies the person's weight text. The three
// study buttons replace studythis and changepers.
TEST_F(SidraneForms, StudyThisPersonFixesTheProteinParametersAndOffersTheStudies) {
  click(person(), "studythis");
  EXPECT_NEAR(state.requirement, 46.2, 1e-12);
  EXPECT_EQ(state.maxbalance, 633);
  EXPECT_EQ(state.startweight.text(), "70.0");
  profile::PersonForm* form = person();
  EXPECT_FALSE(shown(form->studythis) || shown(form->changepers));
  std::vector<std::string> captions;
  for (QPushButton* b : form->studyButtons) {
    EXPECT_TRUE(shown(b));
    captions.push_back(b->objectName().toStdString() + " " + b->text().toStdString());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Command8 Protein requirement studies", "Command1 Essential amino acids",
                                                "Command2 Amino acid requirements"}));
}

// The weight of 9.0 kg still reaches the summary. Once studythis is clicked, though, only the
// refusal shows, no study is offered and maxbalance stays 0.
TEST_F(SidraneForms, AWeightRefusedByThePersonFormIsNotStudied) {
  choosePerson("Option4", {"Option10"}, {"Option26", "Option35", "Option40"}, {"Option48", "Option50", "Option69"});
  profile::PersonForm* form = person();
  EXPECT_EQ(form->Picture1->textLines().at(1),
            "  You are studying a man,  50  years old, ht = 172  cm tall, wt =9.0 kg.");
  EXPECT_TRUE(shown(form->Frame4));
  EXPECT_TRUE(shown(form->studythis));
  click(form, "studythis");
  EXPECT_TRUE(shown(form->Picture3));
  EXPECT_EQ(form->Picture3->textLines().at(0), "   Please enter a weight >9 kg");
  for (QPushButton* b : form->studyButtons) EXPECT_FALSE(shown(b));
  EXPECT_EQ(state.maxbalance, 0);
}

// The first block is 18 lines. Returning with Command6 loads a new person form, yet the file keeps
// its lines and the second block is appended after them. Its week 1 sits at index 18 + 6 = 24,
// with the 100 g that Option2 picks.
TEST_F(SidraneForms, TheResultsFileIsOpenedOnceAcrossReloadsOfThePersonForm) {
  protreq* form = study<protreq>("Command8", "protreq");
  tenProteinWeeks(form, {});
  click(form, "printit");
  ASSERT_EQ(results().size(), 18u);

  click(form, "Command6");  // back to the person form, loaded anew
  profile::PersonForm* again = person();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Picture1->textLines().at(1), "  You are studying a man,  50  years old, ht = 172  cm, wt =70.0 kg.");
  for (QPushButton* b : again->studyButtons) EXPECT_FALSE(shown(b));
  EXPECT_EQ(results().size(), 18u);

  tenProteinWeeks(study<protreq>("Command8", "protreq"), {"Option2"});
  click(current("protreq"), "printit");
  const std::vector<std::string> lines = results();
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[24].substr(0, 18), "    1        100 g");
}

TEST_F(SidraneForms, TheSharedPickersKeepTheirStaleDigits) {
  choosePerson("Option3", {"Option9", "Option20"}, {"Option26", "Option34", "Option40"}, {"Option48", "Option55", "Option65"});
  EXPECT_EQ(state.person.age, 45);
  EXPECT_EQ(state.person.who, "woman");
  // A study and the way back reload the person form, but the age picker keeps the digits of 45.
  tenProteinWeeks(study<protreq>("Command8", "protreq"), {});
  click(current("protreq"), "Command6");
  // A new person: only the tens of the age are picked; the units digit 5 stays from before.
  profile::PersonForm* form = person();
  click(form, "changepers");
  click(form, "Option3");
  click(form, "Command10");
  click(form, "Option7");
  click(form, "ageOK");
  EXPECT_EQ(state.person.age, 25);
  EXPECT_EQ(form->Picture1->textLines().at(1), "  You are studying a woman,  25  years old");
}

TEST_F(SidraneForms, TheHeightSummaryStandsBelowAnEmptyLineWhetherAcceptedOrRefused) {
  profile::PersonForm* form = person();
  click(form, "changepers");
  click(form, "Option2");
  click(form, "Command10");
  for (const char* o : {"Option6", "Option17"}) click(form, o);
  click(form, "ageOK");
  // 19 cm is refused and yet shown; 150 cm is accepted.
  for (const char* o : {"Option25", "Option29", "Option47"}) click(form, o);
  click(form, "heightOK");
  EXPECT_TRUE(shown(form->Picture3));
  // The summary stands on the second line, below an empty first line, with "tall" after the
  // height.
  EXPECT_EQ(form->Picture1->textLines(),
            (std::vector<std::string>{"", "  You are studying a boy,  12  years old, ht = 19  cm tall."}));
  for (const char* o : {"Option26", "Option33", "Option38"}) click(form, o);
  click(form, "heightOK");
  EXPECT_TRUE(shown(form->Frame4));
  EXPECT_EQ(form->Picture1->textLines(),
            (std::vector<std::string>{"", "  You are studying a boy,  12  years old, ht = 150  cm tall."}));
}

// The converter's title has no final point, unlike the person form's title; being application
// modal, it blocks the rest of the program while the person form stays on view.
TEST_F(SidraneForms, TheConverterIsModalOverThePersonFormAndNamedWithoutThePoint) {
  profile::PersonForm* form = person();
  click(form, "changepers");
  click(form, "Option4");
  click(form, "Command10");
  click(form, "Option10");
  click(form, "ageOK");
  click(form, "Command9");
  profile::ConvertForm* converter = form->converter();
  ASSERT_TRUE(converter);
  EXPECT_EQ(converter->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(converter->windowTitle(), "Ombrelle:  Nitrogen balance");
  EXPECT_TRUE(shown(form));
}

// A screen reader hears every object of the person form, its pickers and the calculator by name.
TEST_F(SidraneForms, EveryObjectIsNamedOnThePersonFormAndTheCalculator) {
  profile::PersonForm* form = person();
  // The check is repeated at each stage, because each stage brings new objects on view.
  EXPECT_TRUE(everyObjectNamed()) << "the person";
  click(form, "changepers");
  click(form, "Option4");
  click(form, "Command10");
  EXPECT_TRUE(everyObjectNamed()) << "the age picker";
  click(form, "Option10");
  click(form, "ageOK");
  EXPECT_TRUE(everyObjectNamed()) << "the height picker";
  click(form, "Command9");
  EXPECT_TRUE(everyObjectNamed()) << "the calculator over the person form";
}

// One study at a time: how to reach it and how to run one week on it.
struct StudyRow {
  const char* name;
  const char* button;
  const char* form;
  std::function<void(QWidget*)> week;
  std::vector<const char*> endButtons;
  std::vector<const char*> alwaysShown;
};

class StudyWeeks : public SidraneForms, public ::testing::WithParamInterface<StudyRow> {
 protected:
  // Each study runs its week its own way, so the row supplies a function.
  void runOneWeek(QWidget* form) { GetParam().week(form); }
};

TEST_P(StudyWeeks, Week9OffersAnotherWeekAndWeek10TheEndOfTheExperiment) {
  const StudyRow& row = GetParam();
  click(person(), "studythis");
  click(person(), row.button);
  ombrelle::Form* form = current(row.form);
  ASSERT_TRUE(form);
  // No Command4 after week 9, so week 9's buttons stay on view for the check.
  for (int w = 1; w <= 9; ++w) {
    runOneWeek(form);
    if (w < 9) click(form, "Command4");
  }
  // The right-hand column is the buttons whose left edge is at x = 792 and that are not hidden.
  // Sorting the names makes the comparison independent of creation order.
  const auto columnShown = [form] {
    std::vector<std::string> names;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
      if (b->geometry().left() == 792 && !b->isHidden()) names.push_back(b->objectName().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  // Week 9 offers Command1, Command4 and the study's always-shown buttons.
  std::vector<std::string> week9{"Command1", "Command4"};
  for (const char* b : row.alwaysShown) week9.push_back(b);
  std::sort(week9.begin(), week9.end());
  EXPECT_EQ(columnShown(), week9);

  click(form, "Command4");
  runOneWeek(form);
  // Week 10 drops Command4 and adds the buttons that end the experiment.
  std::vector<std::string> week10{"Command1"};
  for (const char* b : row.alwaysShown) week10.push_back(b);
  for (const char* b : row.endButtons) week10.push_back(b);
  std::sort(week10.begin(), week10.end());
  EXPECT_EQ(columnShown(), week10);

  // The block: 18 lines, week 10 a column further left so that both week numbers end in column 5.
  click(form, "printit");
  // printit hides itself once it has saved.
  EXPECT_FALSE(shown(find<QWidget>(form, "printit")));
  const std::vector<std::string> lines = results();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], kRule);
  EXPECT_EQ(lines[2], "Nitrogen balance studies for a man age 50 weighing  70  kg");
  EXPECT_EQ(lines[14].substr(0, 6), "    9 ");
  EXPECT_EQ(lines[15].substr(0, 6), "   10 ");
  EXPECT_EQ(lines[17], kRule);

  // Another experiment: back to week 1 with nothing of the last one on view.
  click(form, "Command5");
  EXPECT_EQ(state.week, 1);
  EXPECT_EQ(columnShown(), [&row] {
    std::vector<std::string> names{"Command1"};
    for (const char* b : row.alwaysShown) names.push_back(b);
    std::sort(names.begin(), names.end());
    return names;
  }());
  // After the reset every week label holds a single blank.
  for (const QLabel* label : dynamic_cast<StudyForm*>(form)->weekLabels) EXPECT_EQ(label->text(), " ");
}

// A screen reader hears every object of each study by name, week after week: the header, the week
// column, the daily nitrogen balance table, the chart with its week labels and the choosing frames.
TEST_P(StudyWeeks, EveryObjectIsNamedWeekByWeek) {
  click(person(), "studythis");
  EXPECT_TRUE(everyObjectNamed()) << "the studies offered";
  click(person(), GetParam().button);
  ombrelle::Form* form = current(GetParam().form);
  ASSERT_TRUE(form);
  EXPECT_TRUE(everyObjectNamed()) << "the study";
  // Checked after every week, since each week can bring new labels onto the chart and table.
  for (int w = 1; w <= kLastWeek; ++w) {
    runOneWeek(form);
    EXPECT_TRUE(everyObjectNamed()) << "week " << w;
    if (w < kLastWeek) click(form, "Command4");
  }
  click(form, "printit");
  EXPECT_TRUE(everyObjectNamed()) << "saved";
}

// protein and essentials run a week with Command3 alone. For eaarqt, while Frame1 is visible,
// Option[13] is chosen and confirmed with Command3, and then Command10 runs the week.
INSTANTIATE_TEST_SUITE_P(
    Studies, StudyWeeks,
    ::testing::Values(
        StudyRow{"protein requirement", "Command8", "protreq",
                 [](QWidget* f) { dynamic_cast<protreq*>(f)->Command3->click(); },
                 {"printit", "Command5", "Command6", "Command9", "Command7"},
                 {"Command2"}},
        StudyRow{"essential amino acids", "Command1", "essentials",
                 [](QWidget* f) { dynamic_cast<essentials*>(f)->Command3->click(); },
                 {"printit", "Command5", "Command6", "Command8", "Command2", "Command7"},
                 {}},
        StudyRow{"amino acid requirements", "Command2", "eaarqt",
                 [](QWidget* f) {
                   auto* form = dynamic_cast<eaarqt*>(f);
                   if (form->Frame1->isVisibleTo(form)) {
                     form->Option[13]->click();
                     form->Command3->click();
                   }
                   form->Command10->click();
                 },
                 {"printit", "Command5", "Command6", "Command8", "Command9", "Command7"},
                 {}}),
    ombrelle::testing::rowNames<StudyRow>([](const StudyRow& r) { return std::string(r.name); }));

// Option3, Option13 and Option23 pick 200 + 90 + 9 = 299, which the table shows as "299 g" and the
// chart label as "299g".
TEST_F(SidraneForms, TheProteinStudyPrintsItsWeeksAndBars) {
  protreq* form = study<protreq>("Command8", "protreq");
  EXPECT_EQ(form->windowTitle(), "Kestrany: Nitrogen balance.");
  EXPECT_EQ(form->Picture5->textLines(),
            (std::vector<std::string>{"", "  You are studying a man,  50  years old, ht = 172  cm, wt =70.0 kg.",
                                      "  his usual intake =  92  g protein /day"}));
  EXPECT_FALSE(shown(form->Picture4));
  EXPECT_TRUE(form->hundredsColumn[0]->isChecked() && form->tensColumn[0]->isChecked() &&
              form->unitsColumn[0]->isChecked());
  click(form, "Option3");   // 200
  click(form, "Option13");  // 90
  click(form, "Option23");  // 9
  click(form, "Command3");
  EXPECT_EQ(state.intake, 299);
  EXPECT_TRUE(shown(form->Picture4) && shown(form->Picture2) && shown(form->Picture3));
  EXPECT_EQ(form->Picture2->textLines(), (std::vector<std::string>{" week    intake", "", "     1   299 g"}));
  EXPECT_EQ(form->Picture3->textLines().at(2).substr(0, 4), "   0");  // rule A, offset 0
  EXPECT_EQ(form->weekLabels[0]->text(), "299g");
  // Day 1's bar of 0: a black line on the axis, 100 twips in.
  const QImage& chart = form->Picture4->image();
  // Twips become pixels at 15 per pixel, so (180, 2868) is pixel (12, 191).
  EXPECT_EQ(chart.pixelColor(int(180 / 15.0), int(2868 / 15.0)), QColor(0, 0, 0));

  // Command4 resets the three pickers to their first options and their digits to 0, and hides the
  // table; the chart stays.
  click(form, "Command4");
  EXPECT_TRUE(form->hundredsColumn[0]->isChecked() && form->tensColumn[0]->isChecked() &&
              form->unitsColumn[0]->isChecked());
  EXPECT_EQ(state.intakehundreds + state.intaketens + state.intakeunits, 0);
  EXPECT_FALSE(shown(form->Picture2));
  EXPECT_TRUE(shown(form->Picture4));
}

// The growth note is set once and is still a single line after Command5 starts another experiment.
// The header uses the "tall" wording. The tables are hidden and Frame1 is offered again.
TEST_F(SidraneForms, AnotherExperimentPrintsTheGrowthNoteOnceAndTheTallHeader) {
  // A boy of 12, 150 cm, 40 kg.
  choosePerson("Option2", {"Option6", "Option17"}, {"Option26", "Option33", "Option38"}, {"Option48", "Option54", "Option60"});
  protreq* form = study<protreq>("Command8", "protreq");
  const std::vector<std::string> note{
      "The shaded area shows the expected positive nitrogen balance for a boy age 12  who is still growing."};
  EXPECT_EQ(form->Picture1->textLines(), note);
  EXPECT_TRUE(shown(form->Picture1));
  tenProteinWeeks(form, {"Option2"});
  click(form, "Command5");
  EXPECT_EQ(form->Picture1->textLines(), note);
  EXPECT_EQ(form->Picture5->textLines().at(1),
            "  You are studying a boy,  12  years old, ht = 150  cm tall, wt =40.0 kg.");
  EXPECT_FALSE(shown(form->Picture2) || shown(form->Picture3));
  EXPECT_TRUE(shown(form->Frame1));
}

// Option[21] is checked at the start and again after each week, with aacode back to "None". A week
// without lysine has intake 0 and a day 1 balance below -500.
TEST_F(SidraneForms, EssentialsLeavesOutOneAminoAcidAWeekThenOffersTheCompleteMixture) {
  essentials* form = study<essentials>("Command1", "essentials");
  EXPECT_TRUE(form->Option[21]->isChecked());
  EXPECT_TRUE(shown(form->Picture4));
  EXPECT_EQ(form->Picture5->textLines().at(2),
            "  In these studies he will receive an amino acid mixture equivalent to  46.2  g protein /day");
  click(form, "Option12");  // lysine
  EXPECT_EQ(state.essentialflag, 1);
  click(form, "Command3");
  EXPECT_EQ(state.intake, 0);
  EXPECT_EQ(form->Picture2->textLines().at(2), "     1   Lys");
  EXPECT_EQ(form->weekLabels[0]->text(), " - Lys");
  EXPECT_LT(state.balances[1][2].number(), -500);
  EXPECT_TRUE(form->Option[21]->isChecked());
  EXPECT_EQ(state.aacode, "None");
  click(form, "Command4");
  click(form, "Command3");
  EXPECT_EQ(form->Picture2->textLines().at(3), "     2   None");
  EXPECT_EQ(state.intake, 81);  // Int(2 x 0.6 x the weight that a week without lysine left)
}

// Ten weeks of essentials leave aacode "None", and eaarqt hides Command3 until an amino acid is
// chosen. Histidine then names the picker, the mixture line and the table heading. Option22 plus
// Option36 make 1 + 0.5 = 1.5, and after the week both pickers are back at 0.
TEST_F(SidraneForms, EaarqtOffersTheAminoAcidsOkOnlyOnceOneIsChosenHere) {
  // Left by the essential amino acid study: "None", which this study cannot vary.
  essentials* before = study<essentials>("Command1", "essentials");
  for (int w = 1; w <= kLastWeek; ++w) {
    click(before, "Command3");
    if (w < kLastWeek) click(before, "Command4");
  }
  click(before, "Command2");
  eaarqt* form = current<eaarqt>("eaarqt");
  ASSERT_TRUE(form);
  EXPECT_EQ(state.aacode, "None");
  EXPECT_FALSE(shown(form->Command3));
  EXPECT_TRUE(form->unitsColumn[0]->isChecked());
  click(form, "Option9");  // histidine
  click(form, "Command3");
  EXPECT_EQ(form->Frame2->title(), "select the amount of His (g /day)");
  EXPECT_EQ(form->Picture5->textLines().at(1),
            "  In these studies he will receive an amino acid mixture equivalent to  46.2  g protein /day with "
            "varying His");
  EXPECT_EQ(form->Picture2->textLines().at(0), " week    His");
  click(form, "Option22");  // 1
  click(form, "Option36");  // 0.5
  click(form, "Command10");
  EXPECT_EQ(form->Picture2->textLines().at(2), "     1     1.5 ");
  EXPECT_EQ(form->weekLabels[0]->text(), "1.5g");
  EXPECT_TRUE(form->unitsColumn[0]->isChecked() && form->tenthsColumn[0]->isChecked());
  EXPECT_EQ(state.aaunits + state.aatenths, 0);
}

// Four experiments save 4 × 18 = 72 lines; the fifth runs but is not saved. Command7 asks for a
// name once and prints 6 + 72 + 3 lines across more than one sheet, with the page banner only at
// index 3.
TEST_F(SidraneForms, PrintingKeepsEveryLineOfAFileLongerThanAPage) {
  for (int experiment = 0; experiment < 4; ++experiment) {
    protreq* form = study<protreq>("Command8", "protreq");
    tenProteinWeeks(form, {});
    click(form, "printit");
    click(form, "Command6");
  }
  const std::vector<std::string> saved = results();
  ASSERT_EQ(saved.size(), 72u);
  protreq* form = study<protreq>("Command8", "protreq");
  tenProteinWeeks(form, {});
  // Queued before the click, so the prompt finds its answer.
  prompt->push("Ann Lee");
  click(form, "Command7");
  EXPECT_TRUE(ended);
  ASSERT_TRUE(sink && sink->ended);
  ASSERT_EQ(prompt->asked().size(), 1u);
  EXPECT_EQ(prompt->asked()[0].text, "Please enter your name to identify your printout");
  // One banner; every saved line follows it in order, at tab column 10.
  std::vector<std::string> printed;
  for (const auto& page : sink->pages) printed.insert(printed.end(), page.begin(), page.end());
  ASSERT_EQ(printed.size(), 6 + saved.size() + 3);
  EXPECT_EQ(printed[3], std::string(9, ' ') + "Page 1 of printout for Ann Lee");
  for (size_t i = 0; i < saved.size(); ++i)
    EXPECT_EQ(printed[6 + i], std::string(9, ' ') + saved[i]) << "line " << i;
  EXPECT_EQ(printed.back(), std::string(9, ' ') + "end of printout for Ann Lee");
  EXPECT_GT(sink->sheets.size(), 1u);
}

// The close box ends the program and closes the results file, as ending without printing does.
TEST_F(SidraneForms, TheCloseBoxOfAStudyEndsAsWithoutPrinting) {
  protreq* form = study<protreq>("Command8", "protreq");
  form->close();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
}

}  // namespace
