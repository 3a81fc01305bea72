/*
 * Tests the enzyme assay's main form by driving it as a student would. The fixture opens the start
 * form, picks an enzyme there and moves on to the main form. Each test queues prompt answers and
 * random draws, then clicks buttons and checks the panels, the labels, the state and the saved or
 * printed lines. The tests follow an experiment in order: choose a condition to vary and answer
 * its lowest and highest prompts, approve the planned values, set the fixed conditions with change
 * buttons, choose an inhibitor and its maximum, incubate, then save or print. Parameterised suites
 * repeat the refusals, the planned values and the saved blocks across conditions and inhibitors.
 */
#include "enzassay.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>

#include <optional>
#include <string>
#include <vector>

#include "enzyme1.h"
#include "format.h"
#include "kinetics.h"
#include "case_name.h"
#include "accessible_tree.h"
#include "program_fixture.h"
#include "save_and_end.h"
#include "results_tables.h"
#include "setup.h"

using namespace enzyme;
using ombrelle::Program;

namespace {

// Each canvas is compared through its text lines, so a test checks what was written on it rather
// than its pixels.
std::vector<std::string> lines(const ombrelle::Canvas* c) { return c->textLines(); }
// A value label is marked by its Window background: white when its setting is accepted, red when
// it must be set again.
QColor background(const QLabel* l) { return l->palette().color(QPalette::Window); }

// Every test starts on the main form with the chosen enzyme and the default conditions. Answers
// queued in prompt are used in the order the form asks; a prompt with no queued answer acts as
// Cancel.
class EnzymeMain : public ombrelle::testing::ProgramFixture {
 protected:
  void SetUp() override {
    // The base fixture must set up first so that prompt, random and the results file exist before
    // the forms are built.
    ProgramFixture::SetUp();
    start = new enzyme1(state);
    start->showForm();
    // The enzyme is picked on the start form before Command2 opens the main form, so the form
    // shows that enzyme's number.
    start->Option[enzymeNumber()]->click();
    start->Command2->click();
    form = start->mainForm();
  }
  // Overridden by subclasses to run the same steps with another enzyme, as EnzymeFive does with 5.
  virtual int enzymeNumber() const { return 1; }

  // Chooses condition k and answers its two range prompts (nullopt: Cancel).
  void vary(int k, std::optional<std::string> lowest, std::optional<std::string> highest = std::nullopt) {
    // A nullopt answer is queued as Cancel on the first prompt.
    prompt->push(lowest);
    // The highest answer is queued only when both are given. A refused or cancelled lowest never
    // asks the second prompt, and a missing highest leaves the second prompt unanswered, which
    // cancels.
    if (lowest && highest) prompt->push(highest);
    // Clicking the option starts the whole exchange at once: both prompts are asked and answered
    // inside this click.
    form->Option[k]->click();
  }
  void varyAndApprove(int k, const std::string& lowest, const std::string& highest) {
    vary(k, lowest, highest);
    // Approval is possible only when the planned values are shown; a refused range hides rangeOK,
    // so the test stops here with the range in its message.
    ASSERT_FALSE(form->rangeOK->isHidden()) << "range " << lowest << " - " << highest << " refused";
    press(form->rangeOK);
  }
  // Clicks a button the student can see (a hidden one would still run its handler).
  static void press(QAbstractButton* b) {
    // Asserting visibility first makes a test fail when it presses a button the student could not
    // reach.
    ASSERT_FALSE(b->isHidden()) << b->objectName().toStdString() << " is hidden";
    b->click();
  }
  // inhibitor 0 none, 1 A, 2 B; maximum 1 to 4 picks Option9 to Option12.
  void perform(int inhibitor = 0, int maximum = 1) {
    // Options 6, 7 and 8 pick no inhibitor, inhibitor A or inhibitor B.
    form->Option[6 + inhibitor]->click();
    // With no inhibitor the maximum options are left alone. Option 8 plus maximum gives 9 to 12,
    // the four entries of kInhibitorMaxima (1, 10, 100, 1000).
    if (inhibitor != 0) form->Option[8 + maximum]->click();
    press(form->incubate);
  }
  // The panel's message; one too wide for the panel goes on, from the same column, on the next line.
  std::string message() const {
    std::string m;
    // The first line is kept with its four-column indent. Each later line loses those four columns
    // and is joined with one blank, so a message wrapped over two lines compares as one string
    // with one leading indent.
    for (const std::string& line : form->Picture3->textLines()) m += m.empty() ? line : " " + line.substr(4);
    return m;
  }
  // The saved file is read back line by line from the path the state names, so tests see exactly
  // what was written.
  std::vector<std::string> saved() const { return ombrelle::testing::fileLines(state.resultspath); }

  State state;
  enzyme1* start = nullptr;
  enzassay* form = nullptr;
};

// A screen reader hears every object of the main form by a name a student would use, at every
// step of an experiment: the planned values, the set-up with a refused setting, the results.
TEST_F(EnzymeMain, EveryObjectIsNamedAtEveryStep) {
  // Checked before anything is chosen, while only the choice of a condition is shown.
  EXPECT_TRUE(everyObjectNamed()) << "choosing what to vary";
  vary(kPh, "4", "9");
  EXPECT_TRUE(everyObjectNamed()) << "the planned values";
  press(form->rangeOK);
  prompt->push("101");
  form->changetemp->click();
  EXPECT_TRUE(everyObjectNamed()) << "a refused temperature";
  // A refused setting blanks the label's text, yet the reader still hears the condition's name and
  // that it is not set.
  EXPECT_EQ(heardName(form, "Label9"), "temperature: to be set again, not set") << "the blank box says so";
  prompt->push("30");
  form->changetemp->click();
  // An accepted setting replaces the spoken name with the condition and its value with unit.
  EXPECT_EQ(heardName(form, "Label9"), "temperature 30 °C");
  form->Option[7]->click();
  EXPECT_TRUE(everyObjectNamed()) << "an inhibitor chosen";
  perform(1, 2);
  EXPECT_TRUE(everyObjectNamed()) << "the results";
  press(form->savethese);
  press(form->Command1);
  // Command1 goes on from the results to the two endings, and these must be named as well.
  EXPECT_TRUE(everyObjectNamed()) << "the two endings";
}

// ---- the range prompts -------------------------------------------------------------------

TEST_F(EnzymeMain, RangePromptsAskWithTheLimitsAtTheirPosition) {
  vary(kPh, "4", "9");
  ASSERT_EQ(prompt->asked().size(), 2u);
  const auto& first = prompt->asked()[0];
  // The prompt starts with the two carriage returns of kPromptBreaks. The pH unit is a single
  // blank, which leaves the trailing space after 1.
  EXPECT_EQ(first.text, "\r\rThe lowest value you may use is 1 ");
  EXPECT_EQ(first.title, "Enter the minimum pH");
  // The default answer is the limit itself, so accepting the prompt unchanged chooses the full
  // range.
  EXPECT_EQ(first.defaultText, "1");
  EXPECT_EQ(first.leftTwips, 500);
  EXPECT_EQ(first.topTwips, 500);
  const auto& second = prompt->asked()[1];
  EXPECT_EQ(second.text, "\r\rThe highest value you may use is 14 ");
  EXPECT_EQ(second.title, "Enter the maximum pH");
  EXPECT_EQ(second.defaultText, "14");
  // The choosing frame stays hidden while the planned values wait for approval.
  EXPECT_TRUE(form->Frame1->isHidden());
}

// One refused range: the condition, the typed lowest, an optional highest (nullopt means the
// second prompt is never answered) and the expected message without its indent.
struct Refusal {
  int condition;
  const char* lowest;
  std::optional<std::string> highest;
  const char* message;
};

class EnzymeRangeRefusal : public EnzymeMain, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EnzymeRangeRefusal, ShowsItsMessageAndGivesTheSettingBack) {
  const Refusal& r = GetParam();
  // The setting is taken before varying so the test can show that a refusal puts back exactly what
  // was there.
  const std::string before = state.conditions[r.condition].joined();
  vary(r.condition, std::string(r.lowest), r.highest);
  EXPECT_FALSE(form->Picture3->isHidden());
  // Messages are written four columns in; message() keeps that indent only on the first line.
  EXPECT_EQ(message(), std::string(4, ' ') + r.message);
  EXPECT_TRUE(form->Picture1->isHidden());
  // A refusal clears the option, so choosing the same condition again is a fresh click.
  EXPECT_FALSE(form->Option[r.condition]->value());
  EXPECT_EQ(state.conditions[r.condition].joined(), before);
  EXPECT_TRUE(form->Frame1->isHidden());
  // correcterror dismisses the message and brings back the choosing frame.
  form->correcterror->click();
  EXPECT_FALSE(form->Frame1->isHidden());
  // The same condition can be chosen again and asks again.
  varyAndApprove(r.condition, std::to_string(setup::kVaryOptions[r.condition].lower),
                 std::to_string(setup::kVaryOptions[r.condition].upper));
  // The full range from lowest to upper limit is accepted and leads on to the set-up panel.
  EXPECT_FALSE(form->Picture2->isHidden());
}

// The rows cover both prompts. pH 0.5 is under the lower limit; a lowest equal to the upper limit
// (14, 60) is refused because the minimum must be below it. A word or an empty answer is not a
// number and gets the greater-than-or-equal message.
INSTANTIATE_TEST_SUITE_P(
    Messages, EnzymeRangeRefusal,
    ::testing::Values(
        Refusal{kPh, "0.5", std::nullopt, "You must choose a minimum value of pH greater than, or equal to,  1 "},
        Refusal{kPh, "14", std::nullopt, "You must choose a minimum value of pH less than  14 "},
        Refusal{kTime, "60", std::nullopt, "You must choose a minimum value of incubation time less than  60 "},
        Refusal{kEnzymeAmount, "lots", std::nullopt,
                "You must choose a minimum value of amount of enzyme greater than, or equal to,  0 "},
        Refusal{kEnzymeAmount, "", std::nullopt,
                "You must choose a minimum value of amount of enzyme greater than, or equal to,  0 "},
        Refusal{kPh, "4", std::string("15"), "You must choose a maximum value of pH less than, or equal to,  14 "},
        Refusal{kTemperature, "20", std::string("hot"),
                "You must choose a maximum value of incubation temperature less than, or equal to,  100 "},
        Refusal{kTemperature, "20", std::string("1e40"),
                "You must choose a maximum value of incubation temperature less than, or equal to,  100 "},
        Refusal{kSubstrate, "100", std::string("50"),
                "You must choose a maximum value of substrate concentration greater than the minimum you have set "}),
    ombrelle::testing::rowNames<Refusal>([](const Refusal& r) { return std::string(setup::kVaryOptions[r.condition].name) + "_from_" + r.lowest + "_to_" + r.highest.value_or("cancel"); }));

// The substrate refusal is the long one here: it must wrap onto exactly two lines.
TEST_F(EnzymeMain, ALongMessageGoesOnOnTheNextLineFromTheSameColumn) {
  vary(kSubstrate, "100", "50");
  const auto shown = form->Picture3->textLines();
  ASSERT_EQ(shown.size(), 2u);
  // The continuation line starts with the same four blanks as the first line, and the next column
  // holds text.
  EXPECT_EQ(shown[1].substr(0, 4), "    ");
  EXPECT_NE(shown[1][4], ' ');
  const QFontMetrics fm(form->Picture3->font());
  // Each line is measured in the panel's own font so that no line runs past the visible width.
  for (const std::string& line : shown)
    EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(line)), form->Picture3->contentsRect().width()) << line;
}

// pH 0 is refused, then time 60 is refused. The panel is cleared between the two, so only the
// second message remains.
TEST_F(EnzymeMain, TwoRefusalsLeaveOnlyTheSecondMessage) {
  vary(kPh, "0");
  vary(kTime, "60");
  EXPECT_EQ(form->Picture3->textLines().size(), 1u);
  EXPECT_EQ(message(), "    You must choose a minimum value of incubation time less than  60 ");
}

TEST_F(EnzymeMain, CancelOnEitherRangePromptReturnsToChoosingWithoutAMessage) {
  // The first pass cancels the lowest prompt. The second answers 5 and cancels the highest prompt.
  for (bool onSecond : {false, true}) {
    vary(kTime, onSecond ? std::optional<std::string>("5") : std::nullopt, std::nullopt);
    EXPECT_TRUE(form->Picture3->isHidden());
    EXPECT_FALSE(form->Frame1->isHidden());
    EXPECT_FALSE(form->Option[kTime]->value());
    // Cancelling leaves the time at its default of 10 and shows no planned values.
    EXPECT_EQ(state.conditions[kTime].number(), 10);
    EXPECT_TRUE(form->Picture1->isHidden());
  }
}

TEST_F(EnzymeMain, SetDifferentValuesDiscardsThePlanAndGivesTheSettingBack) {
  vary(kTemperature, "20", "40");
  // While a range is being considered the condition's setting reads 0.
  EXPECT_EQ(state.conditions[kTemperature].number(), 0);  // while the range is considered
  // rangenotOK gives up the plan. The planned values are wiped, the choosing frame comes back, and
  // temperature returns to its earlier 30.
  form->rangenotOK->click();
  EXPECT_TRUE(form->Picture1->isHidden());
  EXPECT_TRUE(lines(form->Picture1).empty());
  EXPECT_FALSE(form->Frame1->isHidden());
  EXPECT_FALSE(form->Option[kTemperature]->value());
  EXPECT_EQ(state.conditions[kTemperature].number(), 30);
}

// ---- the planned values --------------------------------------------------------------------

struct Plan {
  int condition;
  const char* lowest;
  const char* highest;
  std::vector<std::string> values;  // the eleven lines
};

class EnzymePlannedValues : public EnzymeMain, public ::testing::WithParamInterface<Plan> {};

TEST_P(EnzymePlannedValues, StandRightAlignedUnderTheHeading) {
  const Plan& p = GetParam();
  vary(p.condition, std::string(p.lowest), std::string(p.highest));
  ASSERT_FALSE(form->Picture1->isHidden());
  EXPECT_FALSE(form->rangeOK->isHidden());
  EXPECT_FALSE(form->rangenotOK->isHidden());
  // The heading is the enzyme number line, an empty line for pH only, the varied name, then the
  // set-up line.
  std::vector<std::string> shown = lines(form->Picture1);
  std::vector<std::string> heading = {" Incubating enzyme number  1 "};
  if (p.condition == kPh) heading.push_back("");
  heading.push_back(" Varying " + std::string(setup::kVaryOptions[p.condition].name));
  heading.push_back(" Incubations will be set up as:");
  // The heading lines are followed by exactly eleven values, one for each tenth of the range.
  ASSERT_EQ(shown.size(), heading.size() + 11);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + heading.size()), heading);
  EXPECT_EQ(std::vector<std::string>(shown.begin() + heading.size(), shown.end()), p.values);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, EnzymePlannedValues,
    ::testing::Values(
        Plan{kPh,
             "4",
             "9",
             {"    pH   4.00", "    pH   4.50", "    pH   5.00", "    pH   5.50", "    pH   6.00", "    pH   6.50",
              "    pH   7.00", "    pH   7.50", "    pH   8.00", "    pH   8.50", "    pH   9.00"}},
        Plan{kPh,
             "9",
             "14",
             {"    pH   9.00", "    pH   9.50", "    pH  10.00", "    pH  10.50", "    pH  11.00", "    pH  11.50",
              "    pH  12.00", "    pH  12.50", "    pH  13.00", "    pH  13.50", "    pH  14.00"}},
        Plan{kTime,
             "0",
             "60",
             {"      0.0 min", "      6.0 min", "     12.0 min", "     18.0 min", "     24.0 min", "     30.0 min",
              "     36.0 min", "     42.0 min", "     48.0 min", "     54.0 min", "     60.0 min"}},
        Plan{kSubstrate,
             "0",
             "250",
             {"      0 mM", "     25 mM", "     50 mM", "     75 mM", "    100 mM", "    125 mM", "    150 mM",
              "    175 mM", "    200 mM", "    225 mM", "    250 mM"}}),
    ombrelle::testing::rowNames<Plan>([](const Plan& p) { return std::string(setup::kVaryOptions[p.condition].name) + "_from_" + p.lowest + "_to_" + p.highest; }));

// Equal ends give a step of zero, so every row of the column holds 50.
TEST_F(EnzymeMain, EqualEndsAreAcceptedAndFillTheColumnWithOneValue) {
  varyAndApprove(kEnzymeAmount, "50", "50");
  for (int i = 1; i <= kRows; ++i) EXPECT_EQ(state.incubations[i][kEnzymeAmount], 50) << i;
}

// ---- use these values and the change buttons -----------------------------------------------

TEST_F(EnzymeMain, UseTheseValuesShowsTheSetUpPanel) {
  varyAndApprove(kPh, "4", "9");
  EXPECT_TRUE(form->Picture1->isHidden());
  EXPECT_TRUE(form->rangeOK->isHidden());
  EXPECT_FALSE(form->Picture2->isHidden());
  // Label 11 names the enzyme and the varied condition and tells the student that the other
  // conditions may be changed.
  EXPECT_FALSE(form->Label[11]->isHidden());
  EXPECT_EQ(form->Label[11]->text(),
            " Incubation of enzyme 1,  varying pH\n  You may change the other incubation conditions");
  // Labels 6 to 10 show conditions 1 to 5. The varied one shows its range in red; the fixed ones
  // show their defaults in black.
  const char* values[6] = {"", "4 - 9", "10 min", "100 µL", "30 °C", "100 mM"};
  for (int c = kPh; c <= kSubstrate; ++c) {
    EXPECT_EQ(form->Label[5 + c]->text().toStdString(), values[c]);
    const QColor text = form->Label[5 + c]->palette().color(QPalette::WindowText);
    EXPECT_EQ(text, c == kPh ? ombrelle::colour::red : ombrelle::colour::black) << c;
    // Only the varied condition's change button is hidden.
    EXPECT_EQ(form->changeButton[c]->isHidden(), c == kPh) << c;
  }
  // changeButton[k] and the named buttons are the same objects, so a test may use either.
  EXPECT_EQ(form->changeph, form->changeButton[kPh]);
  // The column runs over 100 steps: row 1 holds 4 and row 101 holds 9.
  EXPECT_EQ(state.incubations[1][kPh], 4);
  EXPECT_EQ(state.incubations[101][kPh], 9);
  // Row 2 is 4 + (2 − 1) × (9 − 4) / 100 = 4.05, worked in single precision, hence the float
  // comparison.
  EXPECT_FLOAT_EQ(static_cast<float>(state.incubations[2][kPh]), 4.05f);
  // Incubate stays hidden until an inhibitor choice is made.
  EXPECT_TRUE(form->incubate->isHidden());
}

TEST_F(EnzymeMain, ChangeButtonsAcceptBothEndsOfTheirRanges) {
  varyAndApprove(kPh, "4", "9");
  form->changeph->setVisible(true);  // pH is varied here; its button still sets the column
  // These ends match the low and high of kChangeButtons for each condition.
  const double ends[6][2] = {{0, 0}, {1, 14}, {0, 60}, {0, 250}, {0, 100}, {0, 250}};
  for (int c = kPh; c <= kSubstrate; ++c) {
    for (double end : ends[c]) {
      // Each end is typed as a plain number, and the condition's text must read back as that same
      // string.
      const std::string typed = ombrelle::plainNumber(end);
      prompt->push(typed);
      form->changeButton[c]->click();
      EXPECT_TRUE(form->Picture3->isHidden()) << c << " " << typed;
      // Row 110, the last row setFixedCondition fills, shows that the whole column took the
      // setting.
      EXPECT_EQ(state.incubations[110][c], end);
      EXPECT_EQ(state.conditions[c].text(), typed);
      EXPECT_EQ(background(form->Label[5 + c]), ombrelle::colour::white);
    }
  }
  // The last prompt was the substrate button's, and its words keep their mmol/L form.
  EXPECT_EQ(prompt->asked().back().text, "\r\rYou must choose a value between 0 - 250 mmol/L");
  EXPECT_EQ(prompt->asked().back().title, "Enter the new substrate concentration");
  // No end of any range is refused, so nothing beeps.
  EXPECT_EQ(Program::get().beeps(), 0);
}

TEST_F(EnzymeMain, ARefusedSettingBeepsBlanksTheLabelRedAndKeepsTheTable) {
  varyAndApprove(kPh, "4", "9");
  // 45 is accepted first so the table holds a value that the later refusals must keep.
  prompt->push("45");
  form->changetemp->click();
  // The prompt that took 45 had offered the earlier setting, 30, as its default.
  EXPECT_EQ(prompt->asked().back().defaultText, "30");
  EXPECT_EQ(prompt->asked().back().leftTwips, 500);
  int refusals = 0;
  // An out-of-range number, a word and an empty answer are each refused in the same way.
  for (const char* typed : {"101", "warm", ""}) {
    prompt->push(std::string(typed));
    form->changetemp->click();
    // Every refusal beeps once, so the count climbs by one each time.
    EXPECT_EQ(Program::get().beeps(), ++refusals) << typed;
    EXPECT_EQ(message(), "    You must choose a temperature between 0 and 100 °C");
    EXPECT_EQ(form->Label[9]->text(), " ");
    EXPECT_EQ(background(form->Label[9]), ombrelle::colour::red);
    // The condition's setting reads 0 while the incubation rows keep the last accepted 45.
    EXPECT_EQ(state.conditions[kTemperature].number(), 0);
    EXPECT_EQ(state.incubations[1][kTemperature], 45);
    // needsSetting stays true until a value is accepted. Until then the run cannot start.
    EXPECT_TRUE(form->needsSetting(kTemperature));
  }
  // Cancel changes nothing.
  prompt->push(std::nullopt);
  form->changetemp->click();
  EXPECT_EQ(form->Label[9]->text(), " ");
  EXPECT_EQ(Program::get().beeps(), 3);
  prompt->push("37");
  form->changetemp->click();
  // An accepted 37 fills the label, turns it white and clears the need to set it.
  EXPECT_EQ(form->Label[9]->text(), "37 °C");
  EXPECT_EQ(background(form->Label[9]), ombrelle::colour::white);
  EXPECT_FALSE(form->needsSetting(kTemperature));
}

// A screen reader in short: it holds the reading that has the focus, and speaks its name as the
// focus comes to it or as that reading's name changes.
class ListeningReader {
 public:
  explicit ListeningReader(QWidget* focused) {
    // The lambda given to Qt cannot capture this, so the reader is found through the static slot.
    listening() = this;
    // The focused object's id is remembered so that name changes elsewhere are not spoken.
    on_ = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(focused));
    // The earlier handler is kept and put back by the destructor, so a reader lasts only as long
    // as its scope.
    previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) { listening()->hear(event); });
  }
  ~ListeningReader() {
    QAccessible::installUpdateHandler(previous_);
    listening() = nullptr;
  }
  ListeningReader(const ListeningReader&) = delete;
  ListeningReader& operator=(const ListeningReader&) = delete;
  std::vector<std::string> said;

 private:
  // A single static slot holds the current reader. Only one may listen at a time.
  static ListeningReader*& listening() {
    static ListeningReader* reader = nullptr;
    return reader;
  }
  void hear(QAccessibleEvent* event) {
    QAccessibleInterface* reading = event->accessibleInterface();
    // Events with no accessible interface have nothing to speak and are skipped.
    if (!reading) return;
    const QAccessible::Id id = QAccessible::uniqueId(reading);
    // A focus event moves the reader to the new object and speaks it. A name change is spoken only
    // when it comes from the focused object, and any other event is ignored.
    if (event->type() == QAccessible::Focus) on_ = id;
    else if (event->type() != QAccessible::NameChanged || id != on_) return;
    said.push_back(reading->text(QAccessible::Name).toStdString());
  }
  // Zero stands for no object until the constructor records the focused one.
  QAccessible::Id on_ = 0;
  QAccessible::UpdateHandler previous_ = nullptr;
};

// A student on a value label (a change button pressed by a screen reader's action, which leaves the
// focus where it was) hears it marked to be set again and blanked, then set, once each.
TEST_F(EnzymeMain, AReaderOnAValueLabelHearsWhatItNowSays) {
  // Accessibility is turned on first so that Qt sends the focus and name events the reader listens
  // for.
  ombrelle::testing::activateAccessibility();
  varyAndApprove(kPh, "4", "9");
  // The form must be the active window for setFocus to give the label real focus.
  QApplication::setActiveWindow(form);
  form->Label[9]->setFocus();
  ASSERT_TRUE(form->Label[9]->hasFocus());
  ListeningReader reader(form->Label[9]);
  prompt->push("101");
  form->changetemp->click();
  // The refusal both marks and blanks the label, yet the reader hears one combined name, once.
  EXPECT_EQ(reader.said, std::vector<std::string>{"temperature: to be set again, not set"});
  reader.said.clear();
  prompt->push("37");
  form->changetemp->click();
  EXPECT_EQ(reader.said, std::vector<std::string>{"temperature 37 °C"});
}

TEST_F(EnzymeMain, CancelOnAChangeButtonChangesNothing) {
  varyAndApprove(kPh, "4", "9");
  // With no answer queued the prompt cancels, so the label, the message panel, the setting and the
  // beep count stay as they were.
  form->changesubs->click();  // no answer scripted: Cancel
  EXPECT_EQ(form->Label[10]->text(), "100 mM");
  EXPECT_TRUE(form->Picture3->isHidden());
  EXPECT_EQ(state.conditions[kSubstrate].number(), 100);
  EXPECT_EQ(Program::get().beeps(), 0);
}

TEST_F(EnzymeMain, InhibitorsSetTheirConstantAndWaitForAConcentration) {
  varyAndApprove(kPh, "4", "9");
  form->Option[7]->click();
  // Inhibitor A gives 16 and B gives 24. At 0.8 and 1.2 times Km, both come from a Km of 20 for
  // enzyme 1.
  EXPECT_DOUBLE_EQ(state.inhibitorConstant, 16);
  EXPECT_EQ(state.inhibitorKind, 1);
  EXPECT_FALSE(form->Frame2->isHidden());
  EXPECT_TRUE(form->incubate->isHidden());
  // Option 11 is maximum 100, the third entry of kInhibitorMaxima. Choosing it reveals incubate.
  form->Option[11]->click();
  EXPECT_EQ(state.inhibitorMaximum, 100);
  EXPECT_FALSE(form->incubate->isHidden());
  form->Option[8]->click();
  EXPECT_DOUBLE_EQ(state.inhibitorConstant, 24);
  // Switching between A and B clears the maximum option, yet the stored maximum still allows the
  // run.
  EXPECT_FALSE(form->Option[11]->value());
  EXPECT_FALSE(form->incubate->isHidden());  // the maximum already chosen stands
  // Choosing no inhibitor sets the kind to 0 and leaves the inhibitor frame showing.
  form->Option[6]->click();
  EXPECT_EQ(state.inhibitorKind, 0);
  EXPECT_FALSE(form->Frame2->isHidden());
}

// ---- the incubation ------------------------------------------------------------------------

TEST_F(EnzymeMain, IncubationShowsSummaryTableAndGraph) {
  varyAndApprove(kPh, "4", "9");
  perform();
  // One run counts as experiment 1 and remembers pH as the condition varied last.
  EXPECT_EQ(state.experimentNumber.number(), 1);
  EXPECT_EQ(state.previousCondition, kPh);
  // After the run the varied condition's setting is the highest of its range.
  EXPECT_EQ(state.conditions[kPh].number(), 9);
  for (QWidget* w : {static_cast<QWidget*>(form->incubate), static_cast<QWidget*>(form->Frame2),
                     static_cast<QWidget*>(form->Picture2), static_cast<QWidget*>(form->Label[11])})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  for (QWidget* w :
       {static_cast<QWidget*>(form->Picture4), static_cast<QWidget*>(form->resbox), static_cast<QWidget*>(form->graph),
        static_cast<QWidget*>(form->morexpts), static_cast<QWidget*>(form->savethese)})
    EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  // Labels 13 to 18 frame the graph.
  for (int n = 13; n <= 18; ++n) EXPECT_FALSE(form->Label[n]->isHidden()) << n;
  // Without an inhibitor only the first results table is shown.
  for (auto* box : {form->res2, form->res3, form->res4, form->res5}) EXPECT_TRUE(box->isHidden());

  const std::vector<std::string> summary = {"",
                                            "Incubating enzyme no 1 ",
                                            " varying pH",
                                            " from 4  -  9   ",
                                            "",
                                            "  1 mL incubation:",
                                            "",
                                            "  100  µL of enzyme",
                                            "  temperature =  30 °C",
                                            "  incubation time =  10  min",
                                            "  substrate  =  100  mmol/L",
                                            "",
                                            " no added inhibitor"};
  EXPECT_EQ(lines(form->Picture4), summary);
  const auto table = lines(form->resbox);
  // Five heading lines and eleven rows: rows 5 to 15 run from pH 4.00 to 9.00.
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(table[0], "       No inhibitor");
  EXPECT_EQ(table[3], " pH      product");
  EXPECT_EQ(table[4], "           µmol");
  EXPECT_EQ(table[5].substr(0, 7), "   4.00");
  EXPECT_EQ(table[15].substr(0, 7), "   9.00");
  EXPECT_EQ(form->Label[14]->text(), "30");
  EXPECT_EQ(form->Label[16]->text(), "pH");
  EXPECT_EQ(form->Label[17]->text(), "4");
  EXPECT_EQ(form->Label[18]->text(), "9");
}

TEST_F(EnzymeMain, ATimeAxisNamesItsUnit) {
  varyAndApprove(kTime, "0", "60");
  perform();
  // A time axis adds its unit in brackets after the name.
  EXPECT_EQ(form->Label[16]->text(), "incubation time   ( min)");
  EXPECT_EQ(form->Label[17]->text(), "0");
  EXPECT_EQ(form->Label[18]->text(), "60");
  // The table heading also takes the varied unit, in place of the blank that pH has.
  EXPECT_EQ(lines(form->resbox)[4], " min       µmol");
}

TEST_F(EnzymeMain, NoEnzymeGivesTheSmallestAxis) {
  varyAndApprove(kEnzymeAmount, "0", "0");
  perform();
  // With no enzyme the axis top shown in label 14 falls to its least value, 1.
  EXPECT_EQ(form->Label[14]->text(), "1");
}

TEST_F(EnzymeMain, AMeanJustBelowTenIsPlacedAsTen) {
  varyAndApprove(kEnzymeAmount, "38", "250");
  // The pH is set to 4.6 so that the product of row 1 comes from fixed conditions the test can
  // compute here.
  prompt->push("4.6");
  form->changeph->click();
  // Row 1 holds 38 µL; the draws make both of its duplicates read 9.996.
  const auto run = kinetics::runConstants(state.constants);
  // The exact product of row 1 is computed with the form's own constants and conditions, so the
  // draw can be worked back from it.
  const double exact = kinetics::incubate(state.constants, run, kinetics::seriesConstants(state.constants, 0, 0, 0),
                                          kinetics::rowConditions(state, 1))
                           .product;
  // The test takes a reading to be exact × (0.975 + 0.05 × draw). Solving for a reading of 9.996
  // gives the draw, which must lie in [0, 1).
  const double r = (9.996 / exact - 0.975) / 0.05;
  ASSERT_GE(r, 0);
  ASSERT_LT(r, 1);
  // The same draw is queued for both duplicates of row 1, then a zero.
  random->push(r);
  random->push(r);
  random->push(0);
  perform();
  // The mean 9.996 is printed as 10.00 and still fits the column next to 38.0.
  EXPECT_EQ(lines(form->resbox)[5], "  38.0    10.00");
}

TEST_F(EnzymeMain, InhibitorTablesStandBesideTheFirst) {
  varyAndApprove(kSubstrate, "0", "250");
  perform(1, 1);
  // Five tables (no inhibitor and four concentrations) each take 101 rows × 2 duplicates = 202
  // draws.
  EXPECT_EQ(random->draws(), 5 * 202);
  const ombrelle::Canvas* boxes[4] = {form->res2, form->res3, form->res4, form->res5};
  // With maximum 1 the four concentrations halve from the maximum: 1, 0.5, 0.25, 0.125 mM.
  const char* concentrations[4] = {" 0.125 mM", " 0.25 mM", " 0.5 mM", " 1 mM"};
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(boxes[s]->isHidden());
    const auto t = lines(boxes[s]);
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0], "Inhibitor A");
    EXPECT_EQ(t[1], concentrations[s]);
    EXPECT_EQ(t[3], " product");
    EXPECT_EQ(t[4], "  µmol");
    EXPECT_EQ(t[5], "  0.00");  // no substrate, nothing formed
  }
  const auto summary = lines(form->Picture4);
  EXPECT_EQ(summary[summary.size() - 2], " plus inhibitor A");
  // The summary ends with the inhibitor and the span of its concentrations.
  EXPECT_EQ(summary.back(), "  from 0.125  -  1 mmol/L");
}

// ---- the previous condition and the refused run ---------------------------------------------

TEST_F(EnzymeMain, ThePreviousConditionMustBeSetAgainBeforeTheNextRun) {
  varyAndApprove(kTemperature, "20", "60");
  perform();
  press(form->morexpts);
  varyAndApprove(kPh, "4", "9");
  // The condition varied last is not carried over: its label reads 0 °C in red until it is set
  // again.
  EXPECT_EQ(form->Label[9]->text(), "0 °C");
  EXPECT_EQ(background(form->Label[9]), ombrelle::colour::red);
  form->Option[6]->click();
  press(form->incubate);
  // Incubate refuses the run and names the condition that still needs a setting.
  EXPECT_EQ(message(), "    You must set the incubation temperature before performing the incubations");
  // The refused run does not count: the experiment number stays at 1 and no summary appears.
  EXPECT_EQ(state.experimentNumber.number(), 1);
  EXPECT_FALSE(form->Picture2->isHidden());
  EXPECT_FALSE(form->incubate->isHidden());
  EXPECT_TRUE(form->Picture4->isHidden());
  form->correcterror->click();
  prompt->push("30");
  form->changetemp->click();
  press(form->incubate);
  EXPECT_EQ(state.experimentNumber.number(), 2);
  EXPECT_FALSE(form->Picture4->isHidden());
  // The summary's temperature line now shows the value typed through the change button.
  EXPECT_EQ(lines(form->Picture4)[8], "  temperature = 30°C");
}

TEST_F(EnzymeMain, VaryingThePreviousConditionAgainNeedsNoSetting) {
  varyAndApprove(kTemperature, "20", "60");
  perform();
  press(form->morexpts);
  varyAndApprove(kTemperature, "30", "40");
  // Varying the same condition again needs no setting, so its label stays white.
  EXPECT_EQ(background(form->Label[9]), ombrelle::colour::white);
  perform();
  EXPECT_EQ(state.experimentNumber.number(), 2);
}

TEST_F(EnzymeMain, MoreExperimentsClearsTheResultsAndStartsAgain) {
  varyAndApprove(kPh, "4", "9");
  perform(2, 2);
  press(form->morexpts);
  // Every results canvas is hidden and also cleared, so a new run starts with empty canvases.
  for (auto* c : {form->graph, form->resbox, form->res2, form->res3, form->res4, form->res5, form->Picture4}) {
    EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(lines(c).empty()) << c->objectName().toStdString();
  }
  for (int n = 13; n <= 18; ++n) EXPECT_TRUE(form->Label[n]->isHidden());
  EXPECT_TRUE(form->savethese->isHidden());
  EXPECT_TRUE(form->morexpts->isHidden());
  EXPECT_FALSE(form->Frame1->isHidden());
  EXPECT_TRUE(lines(form->Picture1).empty());
  // All five vary options are cleared for the next choice.
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(form->Option[k]->value());
  varyAndApprove(kTime, "0", "30");
  EXPECT_FALSE(form->Label[11]->isHidden());
  // The inhibitor kind and maximum from the last run remain for the next one.
  EXPECT_EQ(state.inhibitorKind, 2);
  EXPECT_EQ(state.inhibitorMaximum, 10);
}

// ---- saving ---------------------------------------------------------------------------------

struct SaveCase {
  int condition;
  int inhibitor;
};

class EnzymeSavedBlocks : public EnzymeMain, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(EnzymeSavedBlocks, AreTwentyLinesEach) {
  const SaveCase& c = GetParam();
  varyAndApprove(c.condition, std::to_string(setup::kVaryOptions[c.condition].lower),
                 std::to_string(setup::kVaryOptions[c.condition].upper));
  perform(c.inhibitor, 4);
  press(form->savethese);
  // A successful save hides its button and shows no message.
  EXPECT_TRUE(form->savethese->isHidden());
  EXPECT_TRUE(form->Picture3->isHidden());
  const auto file = saved();
  // A substrate run adds a Lineweaver-Burk block of 20 lines after the main block.
  ASSERT_EQ(file.size(), c.condition == kSubstrate ? 40u : 20u);
  EXPECT_EQ(file[5].substr(14), "µmol product formed (mean of 2 incubations at each point)");
  EXPECT_EQ(file[6].empty(), c.inhibitor == 0);
  // The varied condition has no line of its own among the four fixed ones.
  const char* fixedText[6] = {"", "pH = ", "incubation time = ", "µL of enzyme no", "temperature = ", "substrate "};
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(file[line].find(fixedText[c.condition]), std::string::npos) << file[line];
    EXPECT_EQ(file[line].substr(0, 48), std::string(48, ' ')) << file[line];
  }
}

// Five conditions times three inhibitor choices give fifteen cases.
INSTANTIATE_TEST_SUITE_P(EveryConditionAndInhibitor, EnzymeSavedBlocks, ::testing::ValuesIn([] {
                           std::vector<SaveCase> cases;
                           for (int k = kPh; k <= kSubstrate; ++k)
                             for (int i = 0; i <= 2; ++i) cases.push_back({k, i});
                           return cases;
                         }()),
    ombrelle::testing::rowNames<SaveCase>([](const SaveCase& c) { return std::string(setup::kVaryOptions[c.condition].name) + "_inhibitor_" + std::to_string(c.inhibitor); }));

TEST_F(EnzymeMain, TheMainBlockOfAPhRun) {
  varyAndApprove(kPh, "4", "9");
  perform(1, 1);
  press(form->savethese);
  const auto file = saved();
  ASSERT_EQ(file.size(), 20u);
  // The first line holds the experiment number and the varied range.
  EXPECT_EQ(file[0], " 1            varying pH from  4  -  9   ");
  EXPECT_EQ(file[1], std::string(48, ' ') + " 100  µL of enzyme no 1 ");
  EXPECT_EQ(file[2], std::string(49, ' ') + "substrate  100  mmol/L");
  EXPECT_EQ(file[3], std::string(49, ' ') + "temperature =  30 °C");
  EXPECT_EQ(file[4], std::string(49, ' ') + "incubation time =  10  min");
  EXPECT_EQ(file[5].substr(0, 2), "pH");
  EXPECT_EQ(file[6], "              no inhibitor    plus inhibitor A");
  // The four inhibitor concentrations head their columns after a 29-column margin.
  EXPECT_EQ(file[7], std::string(29, ' ') + " 0.125     0.25      0.5       1  mM");
  EXPECT_EQ(file[8], "");
  // Data rows 9 to 19 carry the eleven pH values from 4.00 to 9.00.
  EXPECT_EQ(file[9].substr(0, 7), "   4.00");
  EXPECT_EQ(file[19].substr(0, 7), "   9.00");
}

TEST_F(EnzymeMain, TheLineweaverBurkBlockStartsWithAnEmptyRowForNoSubstrate) {
  varyAndApprove(kSubstrate, "0", "250");
  perform();
  press(form->savethese);
  const auto file = saved();
  ASSERT_EQ(file.size(), 40u);
  const std::vector<std::string> lb(file.begin() + 20, file.end());
  EXPECT_EQ(lb[0], " 1            Data for Lineweaver-Burk plot");
  EXPECT_EQ(lb[1].substr(48), " 100  µL of enzyme no 1 ");
  // The Lineweaver-Burk block lists pH among its fixed conditions with its default of 7.
  EXPECT_EQ(lb[2].substr(49), "pH =  7 ");
  EXPECT_EQ(lb[5], "   1/s        1/v (µmol / min) mean of 2 incubations at each point");
  EXPECT_EQ(lb[6], "");
  EXPECT_EQ(lb[7], "              no inhibitor");
  // Row 9 stands for substrate 0, which has no reciprocal, so it is empty.
  EXPECT_EQ(lb[9], "");
  // 1/s starts at 1/25 = 0.04 and ends at 1/250 = 0.004 on row 19.
  EXPECT_EQ(lb[10].substr(0, 7), "   0.04");
  EXPECT_EQ(lb[19].substr(0, 8), "   0.004");
}

TEST_F(EnzymeMain, AMeanOfNothingLeavesItsReciprocalOut) {
  varyAndApprove(kSubstrate, "0", "250");
  prompt->push("0");
  form->changeenz->click();
  perform(1, 1);  // every draw is 0: no enzyme reads exactly 0
  press(form->savethese);
  const auto file = saved();
  ASSERT_EQ(file.size(), 40u);
  // With no enzyme every mean is 0, so each Lineweaver-Burk row keeps only its 1/s column and
  // stays within 12 characters.
  for (int i = 30; i < 40; ++i) EXPECT_LE(file[i].size(), 12u) << file[i];
  EXPECT_EQ(file[30].substr(0, 7), "   0.04");
}

class EnzymeFive : public EnzymeMain {
 protected:
  int enzymeNumber() const override { return 5; }
};

TEST_F(EnzymeFive, FiguresWiderThanTheirColumnsKeepTheBlockAtTwentyLines) {
  varyAndApprove(kSubstrate, "0", "250");
  // One draw of 0.5 is queued before the run, to which the widest figures in the last line are
  // expected.
  random->push(0.5);
  perform(2, 4);
  press(form->savethese);
  const auto file = saved();
  ASSERT_EQ(file.size(), 40u);
  // The widest row runs past 62 columns, yet no line is added, so the block stays at 20 lines.
  EXPECT_GT(file[39].size(), 62u);  // five figures of seven or more digits before the point
}

TEST_F(EnzymeMain, ASaveThatCannotBeWrittenKeepsItsButtonAndSaysSo) {
  varyAndApprove(kPh, "4", "9");
  perform();
  // Closing the results file makes the next write fail.
  Program::get().resultsFile().close();
  press(form->savethese);
  EXPECT_FALSE(form->savethese->isHidden());
  // The failure message comes after the same four-blank indent as every message.
  EXPECT_EQ(message(), std::string("    ") + ombrelle::kCannotSave);
}

TEST_F(EnzymeMain, ThreeBlocksArePrintedUnderTheBanner) {
  varyAndApprove(kPh, "4", "9");
  perform();
  press(form->savethese);
  press(form->morexpts);
  varyAndApprove(kSubstrate, "0", "250");
  // pH was varied in the first experiment, so it must be set again before this run.
  prompt->push("4.6");  // pH was varied last time: it is set again
  press(form->changeph);
  perform(1, 3);
  press(form->savethese);
  form->Command1->click();
  // The printout asks for a name, which appears in the page heading.
  prompt->push("Ann");
  press(form->yesprint);
  ASSERT_TRUE(sink);
  ASSERT_EQ(sink->pages.size(), 1u);
  const auto& page = sink->pages[0];
  const std::string indent(9, ' ');
  const std::string rule = indent + std::string(80, '_');
  EXPECT_EQ(page[0], rule);
  EXPECT_EQ(page[3], indent + "Page 1 of printout for Ann");
  // Six heading lines, then three blocks of 22 lines each with a rule as its 21st, then three
  // closing lines. The blocks are the pH run and the substrate run's main and Lineweaver-Burk
  // blocks.
  ASSERT_EQ(page.size(), 6u + 3 * 22 + 3u);
  for (int b = 0; b < 3; ++b) EXPECT_EQ(page[6 + 22 * b + 20], rule) << b;
  // The second experiment's block follows the first, still indented nine columns.
  EXPECT_EQ(page[6 + 22], indent + " 2            varying substrate concentration from  0  -  250   mM");
  EXPECT_EQ(page[6 + 44], indent + " 2            Data for Lineweaver-Burk plot");
  // Printing finishes the program, and the fixture records that it ended.
  EXPECT_TRUE(ended);
}

}  // namespace
