// A student who works by the keyboard alone, in every program: Return on the focused button, Space
// or an arrow key on the focused option, Tab to go on. Wherever a key leaves the focus, it is never
// on an ending, so a second Return never ends a program by accident.
#include <gtest/gtest.h>

#include <QAccessible>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "canvas.h"
#include "keyboard_run.h"

namespace {

using namespace keyboard;

// The steps where a button pressed from the keyboard goes away: the control that then has the
// focus, and a second Return (or Space, on an option) there leaves the program running.
struct FocusCase {
  const char* name;
  const char* program;
  std::vector<const char*> before;  // pressed by keyboard first, in the active window
  const char* pressed;
  const char* focused;  // then the focused control of the active window
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class ButtonPressedByKeyboard : public KeyboardRun, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ButtonPressedByKeyboard, LeavesTheFocusOnTheNextStepAndReturnAgainEndsNothing) {
  const FocusCase& c = GetParam();
  start(c.program, 11);
  ASSERT_NO_FATAL_FAILURE(pressEachByKeyboard(c.before));
  pressByKeyboard(c.pressed);
  ASSERT_FALSE(HasFatalFailure());
  QWidget* now = focused();
  ASSERT_NE(now, nullptr) << "no control has the focus after " << c.pressed;
  EXPECT_EQ(nameOf(now), c.focused) << "the focus is on " << describe(now);
  EXPECT_TRUE(now->isVisible()) << describe(now) << " has the focus but is hidden";
  EXPECT_FALSE(isEnding(now)) << describe(now);
  key(qobject_cast<QRadioButton*>(now) ? Qt::Key_Space : Qt::Key_Return);
  EXPECT_FALSE(ended_) << "a second key on " << describe(now) << " ended the program";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ButtonPressedByKeyboard,
    ::testing::Values(
        FocusCase{"Enzyme_UseTheseValues", "Enzyme", {"Option1", "Command2", "Option1"}, "rangeOK", "Label11"},
        // A value confirmed as the prompt offered it is heard, and a second Return asks nothing.
        FocusCase{"Enzyme_ChangeTemperatureToTheSameValue", "Enzyme", {"Option1", "Command2", "Option1", "rangeOK"},
                  "changetemp", "Label9"},
        FocusCase{"Enzyme_PerformTheIncubations", "Enzyme",
                  {"Option1", "Command2", "Option1", "rangeOK", "Option6"}, "incubate", "Picture4"},
        // A save shows nothing new, and the button beside it would clear the results: the form
        // holds the focus.
        FocusCase{"Enzyme_SaveTheseResults", "Enzyme",
                  {"Option1", "Command2", "Option1", "rangeOK", "Option6", "incubate"}, "savethese", "enzassay"},
        FocusCase{"Urea_VaryAmmonium", "Urea", {}, "arginine", "Picture3"},
        FocusCase{"Urea_PerformTheExperiment", "Urea", {"arginine"}, "incubate", "Picture2"},
        FocusCase{"Urea_SaveTheseResults", "Urea", {"arginine", "incubate"}, "printthese", "urea1"},
        FocusCase{"Quorvel_StudyThisPerson", "Quorvel", {"Option1", "energyOK", "goactivity"}, "studythis",
                  "bmrbox"},
        FocusCase{"Quorvel_CloseTheCalculator", "Quorvel",
                  {"Option1", "energyOK", "goactivity", "changepers", "Option4", "Command10", "Option7", "ageOK",
                   "Command9"},
                  "Command7", "person"},
        // A save shows nothing new: the form holds the focus, though the diary's buttons remain and
        // another speed is offered beside it.
        FocusCase{"Quorvel_SaveTheDiary", "Quorvel",
                  {"Option1", "energyOK", "goactivity", "studythis", "Command6", "tim2", "Option12", "settime"},
                  "printit", "Activit"},
        FocusCase{"Quorvel_SaveTheTreadmill", "Quorvel",
                  {"Option1", "energyOK", "goactivity", "studythis", "Command8", "Option4", "OK", "Command1",
                   "Command2", "Command3", "Command4", "Command5", "Command6"},
                  "printit", "exercise"},
        // The treadmill's last answer marked takes the focus, not the save that follows it.
        FocusCase{"Quorvel_TheTreadmillsLastAnswer", "Quorvel",
                  {"Option1", "energyOK", "goactivity", "studythis", "Command8", "Option4", "OK", "Command1",
                   "Command2", "Command3", "Command4", "Command5"},
                  "Command6", "Picture17"},
        // A week's table takes the focus; the weight graph it redrew is read next (Paths).
        FocusCase{"Quorvel_AWeekOfFoodIntake", "Quorvel",
                  {"Option1", "energyOK", "goactivity", "studythis", "Command7"}, "Command2", "Picture1"},
        FocusCase{"Sidrane_StudyThisPerson", "Sidrane", {}, "studythis", "person"},
        FocusCase{"Sidrane_StudyFormOpensOnWhatItStudies", "Sidrane", {"studythis"}, "Command8", "Picture5"},
        FocusCase{"Sidrane_WeeksOK", "Sidrane", {"studythis", "Command8"}, "Command3", "Picture2"},
        FocusCase{"Sidrane_AnotherWeek", "Sidrane", {"studythis", "Command8", "Command3"}, "Command4", "protreq"},
        FocusCase{"Sidrane_CloseTheCalculator", "Sidrane",
                  {"changepers", "Option4", "Command10", "Option7", "ageOK", "Command9"}, "Command7", "person"},
        FocusCase{"Mondrit_Screen", "Mondrit", {}, "screen", "mondrit2"},
        // Beside the save button stand the buttons that leave for another experiment, which would
        // take the results off the screen.
        FocusCase{"Mondrit_SaveTheseResults", "Mondrit", {"screen", "Option1", "testthis"}, "savethese", "mondrit2"},
        FocusCase{"Brennick_SetIncubationConditions", "Brennick", {}, "Command1", "brennick2"},
        FocusCase{"Cavolde_OK", "Cavolde", {"amso4", "Option4", "Option12"}, "Command1", "resbox1"},
        FocusCase{"Cavolde_OKForAnotherRange", "Cavolde",
                  {"amso4", "Option4", "Option12", "Command1", "amso4", "Option3", "Option13"}, "Command1", "resbox1"},
        FocusCase{"Cavolde_UseThisPH", "Cavolde",
                  {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK"}, "usethis", "Picture2"},
        FocusCase{"Cavolde_StartTheElectrophoresis", "Cavolde",
                  {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                   "Command1", "gelfilt", "Command2", "sdspage"},
                  "Command2", "Picture1"},
        FocusCase{"Peptide_SelectANewPeptide", "Peptide", {}, "newpep", "Picture2"},
        FocusCase{"Peptide_APositionOpensItsAminoAcids", "Peptide", {"newpep", "OK", "checkseq"}, "Command1",
                  "pept5"},
        FocusCase{"Peptide_APositionOpensItsCodeNumbers", "Peptide", {"oldpep"}, "Command1", "pept6"},
        // A code number entered takes the focus from the chooser, so that it is heard; after the
        // last one a second Return does not accept the peptide.
        FocusCase{"Peptide_TheLastCodeNumberEnteredTakesTheFocus", "Peptide",
                  {"oldpep", "Command1", "Option1", "OK", "Command2", "Option2", "OK", "Command3", "Option3", "OK",
                   "Command4", "Option4", "OK", "Command5", "Option5", "OK", "Command6", "Option6", "OK", "Command7",
                   "Option7", "OK", "Command8", "Option8"},
                  "OK", "Label8"},
        // A position's answer takes the focus (its mark and correction follow it), not the next
        // position, whose chooser a second Return would open.
        FocusCase{"Peptide_APositionsAnswerTakesTheFocus", "Peptide",
                  {"newpep", "OK", "checkseq", "Command2", "Option1"}, "OK", "Label2"},
        // The graph goes and a frame of choices opens: the form holds the focus, and Tab goes to it.
        FocusCase{"Peptide_AnotherPH", "Peptide",
                  {"newpep", "OK", "cleavage", "Option1", "Option3", "performelectr"}, "another_pH", "pept3"},
        FocusCase{"Peptide_AnotherEnzyme", "Peptide",
                  {"newpep", "OK", "cleavage", "Option1", "Option3", "performelectr"}, "another_enz", "pept3"},
        FocusCase{"mutate_SequenceTheExon", "mutate", {}, "selectagene", "Label1"},
        FocusCase{"Pelloric_SequenceTheExon", "Pelloric", {}, "selectagene", "Label1"},
        // The run starts on its trace, which the step drew afresh: it is heard, and Return there does nothing.
        FocusCase{"Tarnwell_Normal", "Tarnwell", {}, "Command2", "Picture1"},
        // Reset leaves the trace blank: the form holds the focus.
        FocusCase{"Tarnwell_Reset", "Tarnwell", {"Command2"}, "Command6", "Form1"},
        // The inhibited trace is drawn at once: the focus goes to it, not on to add uncoupler.
        FocusCase{"Tarnwell_ATPSynthaseInhibited", "Tarnwell", {}, "Command4", "Picture1"}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Paths that a student takes by keys alone, a prompt answered or cancelled on the way: where the
// focus stands after the last key.
struct KeyPath {
  const char* name;
  const char* program;
  std::vector<const char*> before;  // pressed by keyboard first, in the active window
  std::vector<std::optional<std::string>> answers;  // the first prompts' answers (nullopt: Cancel)
  std::vector<const char*> keys;  // then on the focused control: "Tab", "Backtab", "Down", "Up",
                                  // "Space", "Return", "Right", "Left", "wait" for two seconds of the
                                  // program's time, or "Tab to <control>" for as many Tabs as it
                                  // takes to reach it
  const char* focused;
  const char* offered = nullptr;  // a control that shows by then, when the path waits for one
  const char* heard = nullptr;    // what a screen reader hears of the focused control then
  const char* firstTab = nullptr;  // where the next Tab goes from there
  bool realPrompts = false;        // the prompts of the keys are the real ones, answered by keys
};

void PrintTo(const KeyPath& c, std::ostream* os) { *os << c.name; }

class KeysAlone : public KeyboardRun, public ::testing::WithParamInterface<KeyPath> {};

TEST_P(KeysAlone, LeaveTheFocusWhereTheStudentGoesOnFrom) {
  const KeyPath& c = GetParam();
  start(c.program, 11);
  ASSERT_NO_FATAL_FAILURE(pressEachByKeyboard(c.before));
  prompt_->scripted.assign(c.answers.begin(), c.answers.end());
  if (c.realPrompts) answerRealPrompts();
  static const std::pair<const char*, Qt::Key> kKeys[] = {
      {"Backtab", Qt::Key_Backtab}, {"Down", Qt::Key_Down},   {"Up", Qt::Key_Up},    {"Right", Qt::Key_Right},
      {"Left", Qt::Key_Left},       {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}};
  std::string trail;
  const std::string tabTo = "Tab to ";
  for (const char* k : c.keys) {
    if (std::string(k) == "wait") {
      for (int i = 0; i < 20; ++i) settle(100);
    } else if (std::string(k).rfind(tabTo, 0) == 0) {
      const std::string target = std::string(k).substr(tabTo.size());
      for (int i = 0; i < 100 && nameOf(focused()) != target; ++i) {
        tab();
        ASSERT_FALSE(HasFatalFailure());
      }
      ASSERT_EQ(nameOf(focused()), target) << "Tab never reaches it:" << trail;
    } else if (std::string(k) == "Tab") {
      tab();
    } else if (std::string(k) == "Space") {
      pressAndLetGo(Qt::Key_Space);  // held a moment, as a student presses it
    } else {
      auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                             [&](const auto& named) { return std::string(named.first) == k; });
      ASSERT_NE(it, std::end(kKeys)) << "no key " << k;
      key(it->second);
      ASSERT_FALSE(HasFatalFailure());
    }
    trail += std::string("\n  ") + k + " -> " + describe(focused());
    ASSERT_FALSE(ended_) << trail;
  }
  EXPECT_EQ(nameOf(focused()), c.focused) << "the keys and where they left the focus:" << trail;
  EXPECT_TRUE(prompt_->scripted.empty()) << "a prompt that the path answers was not asked";
  if (c.offered) {
    auto* offered = QApplication::activeWindow()->findChild<QWidget*>(c.offered);
    EXPECT_TRUE(offered && offered->isVisible()) << c.offered << " is not offered yet";
  }
  if (c.heard) {
    QAccessibleInterface* heard = focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), c.heard);
  }
  if (c.firstTab) {
    tab();
    EXPECT_EQ(nameOf(focused()), c.firstTab) << "by the next Tab:" << trail;
  }
}

// A person's diary with eight hours of light work entered: the rest of the day is rest.
const std::vector<const char*> kEightHoursOfLightWork = {"Option1",  "energyOK", "goactivity", "studythis",
                                                          "Command6", "tim2",     "Option12",   "settime"};

// A path and the keys after it.
std::vector<const char*> then(std::vector<const char*> path, std::initializer_list<const char*> more) {
  path.insert(path.end(), more);
  return path;
}

// mutate's (and Pelloric's) exon sequenced and its eight codons translated.
const std::vector<const char*> kExonTranslated = {"selectagene", "Option5", "OK", "Option20", "OK", "Option16", "OK",
                                                  "Option14",    "OK",      "Option6", "OK", "Option11", "OK",
                                                  "Option6",     "OK",      "Option16", "OK"};
// Its charge answered right (0), or wrongly (+0.5 is never right) ...
const std::vector<const char*> kRightCharge = then(kExonTranslated, {"Option21", "chargeOK"});
const std::vector<const char*> kWrongCharge = then(kExonTranslated, {"Option22", "chargeOK"});
// ... and again by "-4.5", which leaves "Try again" standing until OK is pressed.
const std::vector<const char*> kWrongChargeTwice = then(kWrongCharge, {"Option44", "chargeOK"});
// The mutations screened after a right charge: the second colony chosen.
const std::vector<const char*> kSecondColonyChosen = then(kRightCharge, {"mutate", "Picture2"});

INSTANTIATE_TEST_SUITE_P(
    Paths, KeysAlone,
    ::testing::Values(
        // A cancelled prompt gives the focus back to the option that the arrow key moved to, so
        // that the next arrow reaches the option after it.
        KeyPath{"Enzyme_ACancelledPromptReturnsToTheOptionMovedTo", "Enzyme", {"Option1", "Command2"},
                {std::nullopt, std::nullopt}, {"Tab", "Down", "Down"}, "Option3"},
        // The program sets the digits back to 00 for another week: Tab enters the tens at "00", not
        // at the "90" chosen in the week before, and Down then chooses "10".
        KeyPath{"Sidrane_TabEntersTheDigitsTheProgramChose", "Sidrane", {"studythis", "Command8"}, {},
                {"Tab", "Tab", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Tab", "Tab",
                 "Return", "Tab to Command4", "Return", "Tab", "Tab", "Down"},
                "Option5"},
        // Tab follows the screen from the chosen sample to the button beside it; the ending comes last.
        KeyPath{"Peptide_TabReadsTheFormBeforeTheEnding", "Peptide", {"newpep", "OK", "hplc", "Command1", "Option1"},
                {}, {"Tab"}, "performhplc"},
        // During the hplc run the chromatograms (boxes with text to read) and END show, the focus on
        // the first: the student who tabs on to the second keeps that place when the run ends and
        // offers its next steps.
        KeyPath{"Peptide_TheStudentsOwnPlaceStaysWhenARunEnds", "Peptide",
                {"newpep", "OK", "hplc", "Command1", "Option1", "performhplc"}, {}, {"Tab", "wait", "wait", "wait"},
                "graph2", "another_sample"},
        // The diary opens on its heading, which states the BMR the diary is built on.
        KeyPath{"Quorvel_TheDiaryOpensOnItsHeading", "Quorvel", {"Option1", "energyOK", "goactivity", "studythis",
                "Command6"}, {}, {}, "Label23", nullptr,
                "Activity diary for a man age 50 : weight = 70.0 kg : height = 172 cm : BMR = 1,674 kcal"},
        // What a form states in a label (a figure, a current value, an instruction) is reached by
        // Tab and heard with what it states.
        KeyPath{"Quorvel_TheDiaryReadsEachActivitysFigures", "Quorvel", kEightHoursOfLightWork, {},
                {"Tab to Label17"}, "Label17", nullptr, "Light work energy 921 kcal"},
        KeyPath{"Quorvel_TheDiaryReadsItsTotal", "Quorvel", kEightHoursOfLightWork, {}, {"Tab to Label24"}, "Label24",
                nullptr, "Total daily energy expenditure 2,260 kcal"},
        KeyPath{"Quorvel_TheDiaryReadsThePal", "Quorvel", kEightHoursOfLightWork, {}, {"Tab to Label28"}, "Label28",
                nullptr, "Physical Activity Level (PAL) 1.35 x BMR"},
        KeyPath{"Quorvel_TheFoodIntakeReadsThePal", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command7"}, {}, {"Tab to Label2"}, "Label2",
                nullptr, "BMR = 1674 kcal : PAL 1.2 x BMR : energy requirement = 2008 kcal"},
        KeyPath{"Quorvel_TheFoodIntakeReadsWhomItStudies", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command7"}, {}, {"Tab", "Tab to Label1"}, "Label1",
                nullptr, "Energy balance studies for a man age 50 weighing 70.0 kg"},
        KeyPath{"Quorvel_TheTreadmillReadsWhomItStudies", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command8"}, {}, {"Tab", "Tab to Label23"}, "Label23",
                nullptr, "Treadmill exercise for a man age 50 : weight = 70.0 kg : height = 172 cm : BMR = 1674 kcal"},
        // After a speed the table shows, with the quiz below it: how to answer, and what each
        // button asks.
        KeyPath{"Quorvel_TheTreadmillSaysHowToEnterValues", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command8", "Option1", "OK"}, {}, {"Tab to Label13"},
                "Label13", nullptr, "Click the buttons to enter values"},
        KeyPath{"Quorvel_TheTreadmillQuizSaysWhatItAsks", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command8", "Option1", "OK"}, {}, {"Tab to Command1"},
                "Command1", nullptr, "energy: the energy used in 30 minutes"},
        KeyPath{"Enzyme_TheSetUpReadsTheConditions", "Enzyme", {"Option1", "Command2", "Option1", "rangeOK"}, {},
                {"Tab to Label7"}, "Label7", nullptr, "incubation time 10 min"},
        KeyPath{"Enzyme_TheFirstFormSaysWhereResultsGo", "Enzyme", {}, {}, {"Tab to Label6"}, "Label6"},
        // The tables of an inhibitor's series stand over the right of the summary: Tab still reads it.
        KeyPath{"Enzyme_TheSummaryOfTheIncubationsIsReadByTab", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK", "Option7", "Option9", "incubate"}, {},
                {"Tab", "Tab to Picture4"}, "Picture4"},
        // Every graph that shows a result is a read-only stop in its place, heard by its name and
        // what its axes say.
        KeyPath{"Enzyme_TheGraphIsHeardWithItsScale", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK", "Option6", "incubate"}, {}, {"Tab to graph"}, "graph",
                nullptr, "graph of product formed, µmol product formed, 0, 30, pH, 1, 14"},
        KeyPath{"Urea_TheUreaGraphIsHeardWithItsScale", "Urea", {"arginine", "incubate"}, {}, {"Tab to graph"},
                "graph", nullptr, "graph of urea formed, urea formed, ammonium added"},
        KeyPath{"Urea_TheAmmoniumGraphIsHeardWithItsScale", "Urea", {"arginine", "incubate"}, {}, {"Tab to graph2"},
                "graph2", nullptr, "graph of ammonium remaining, ammonium remaining, ammonium added"},
        // The chart's scale is its key: the rows' captions, each beside its colour.
        KeyPath{"Quorvel_TheChartOfTheDayIsReadOnceDrawn", "Quorvel", kEightHoursOfLightWork, {}, {"Tab to Picture1"},
                "Picture1", nullptr,
                "chart of the day's activities, Rest: PAR 1.0 - 1.4, Light work: PAR 1.5 - 1.8, Moderate work: PAR "
                "1.9 - 2.4, Moderately heavy work: PAR 2.5 - 3.3, Heavy work or light exercise: PAR 3.4 - 4.4, "
                "Moderate exercise: PAR 4.5 - 5.9, Vigorous exercise: PAR 6.0 - 7.9"},
        // The weight graph's grid bears no labels: its axes are heard in words.
        KeyPath{"Quorvel_TheWeightGraphIsRead", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command7", "Command2"}, {}, {"Tab to Picture2"},
                "Picture2", nullptr, "weight graph, body weight, weeks 0 to 9"},
        KeyPath{"Sidrane_TheNitrogenBalanceChartIsHeardWithItsScale", "Sidrane", {"studythis", "Command8", "Command3"},
                {}, {"Tab to Picture4"}, "Picture4", nullptr, "nitrogen balance chart, positive balance, negative balance, 0g"},
        KeyPath{"Mondrit_TheScreeningGraphIsHeardWithItsScale", "Mondrit", {"screen", "Option1", "testthis"}, {},
                {"Tab to graph1"}, "graph1", nullptr,
                "binding graph, Antiserum number 1: dilution curve for oestradiol binding, 100% bound, 50%, 0% bound, "
                "^ dilution 1:100, ^ dilution 1:1000, ^ dilution 1:10000, ---- radioactive tracer alone, ---- + "
                "saturating oestradiol"},
        KeyPath{"Mondrit_TheScatchardPlotIsHeardWithItsScale", "Mondrit",
                {"characterise", "Option1", "Command5", "Option9", "Command4"}, {}, {"Tab to graph2"}, "graph2", nullptr,
                "Scatchard plot, B/F, [bound]"},
        KeyPath{"Mondrit_TheDisplacementGraphIsHeardWithItsScale", "Mondrit",
                {"specificity", "Option1", "Command5", "Option9", "Command4"}, {}, {"Tab to graph1"}, "graph1", nullptr,
                "displacement graph, 90% bound, 0 bound, ^ 1 fmol, ^ 10 fmol, ^ 100 fmol steroid added"},
        KeyPath{"Mondrit_TheCharacterisationBindingGraphIsHeardWithItsScale", "Mondrit",
                {"characterise", "Option1", "Command5", "Option9", "Command4"}, {}, {"Tab to graph1"}, "graph1",
                nullptr, "binding graph, 90% bound, 0 bound, ^ 1 fmol, ^ 10 fmol, ^ 100 fmol oestradiol added"},
        KeyPath{"Mondrit_TheAssayGraphIsReadThenItsHeading", "Mondrit",
                {"Command1", "Option1", "Command5", "Option13", "Command4", "Option23", "testthis"}, {},
                {"Tab to graph1", "Tab"}, "Label13"},
        // A prompt's answer refused, by the program's own prompts too: the focus is on no button (the
        // form holds it) and the first Tab reads the refusal on its way to the button that goes on.
        KeyPath{"Enzyme_ARefusedLowestValueIsReadByTheFirstTab", "Enzyme", {"Option1", "Command2"}, {"0"},
                {"Tab", "Space"}, "enzassay", nullptr, nullptr, "Picture3"},
        KeyPath{"Enzyme_ARefusedHighestValueLeavesNoButtonFocused", "Enzyme", {"Option1", "Command2"}, {"1", "20"},
                {"Tab", "Space"}, "enzassay", nullptr, nullptr, "Picture3", true},
        KeyPath{"Enzyme_ARefusedTimeLeavesNoButtonFocused", "Enzyme", {"Option1", "Command2", "Option1", "rangeOK"},
                {"100"}, {"Tab to changetime", "Return"}, "enzassay", nullptr, nullptr, "Picture3", true},
        KeyPath{"Enzyme_ARefusedAmountBySpaceIsReadByTheFirstTab", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK"}, {"500"}, {"Tab to changeenz", "Space"}, "enzassay",
                nullptr, nullptr, "Picture3"},
        KeyPath{"Enzyme_ARefusedTemperatureIsReadByTheFirstTab", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK"}, {"500"}, {"Tab to changetemp", "Return"}, "enzassay",
                nullptr, nullptr, "Picture3"},
        KeyPath{"Enzyme_ARefusedSubstrateIsReadByTheFirstTab", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK"}, {"500"}, {"Tab to changesubs", "Return"}, "enzassay",
                nullptr, nullptr, "Picture3"},
        KeyPath{"Enzyme_ARefusedPHIsReadByTheFirstTab", "Enzyme", {"Option1", "Command2", "Option2", "rangeOK"},
                {"20"}, {"Tab to changeph", "Return"}, "enzassay", nullptr, nullptr, "Picture3"},
        // ... and the incubations refused while a condition is still to be set.
        KeyPath{"Enzyme_RefusedIncubationsAreReadByTheFirstTab", "Enzyme",
                {"Option1", "Command2", "Option1", "rangeOK", "Option6", "incubate", "morexpts", "Option2", "rangeOK",
                 "Option6"},
                {}, {"Tab to incubate", "Return"}, "enzassay", nullptr, nullptr, "Picture3"},
        // An amino acid refused and then accepted: the refusal stays, read after the tables and
        // before what the step offered.
        KeyPath{"Urea_ARefusalLeftOnShowIsReadBeforeWhatTheStepOffered", "Urea", {}, {"250", "5000", "50"},
                {"Tab to arginine", "Return", "Tab to resbox4"}, "resbox4", nullptr, nullptr, "warning"},
        KeyPath{"Quorvel_ARefusedAgeIsReadByTheFirstTab", "Quorvel",
                {"Option1", "energyOK", "goactivity", "changepers", "Option4", "Command10", "Option5"}, {},
                {"Tab to ageOK", "Return"}, "person", nullptr, nullptr, "Picture3"},
        KeyPath{"Sidrane_ARefusedHeightIsReadByTheFirstTab", "Sidrane",
                {"changepers", "Option4", "Command10", "Option7", "ageOK"}, {}, {"Tab to heightOK", "Return"}, "person",
                nullptr, nullptr, "Picture3"},
        KeyPath{"Sidrane_ARefusedWeightIsReadByTheFirstTab", "Sidrane",
                {"changepers", "Option4", "Command10", "Option7", "ageOK", "Option26", "Option35", "heightOK"}, {},
                {"Tab to weightOK", "Return"}, "person", nullptr, nullptr, "Picture3"},
        KeyPath{"Sidrane_ARefusedStudyIsReadByTheFirstTab", "Sidrane",
                {"changepers", "Option4", "Command10", "Option7", "ageOK", "Option26", "Option35", "heightOK",
                 "weightOK"},
                {}, {"Tab to studythis", "Return"}, "person", nullptr, nullptr, "Picture3"},
        KeyPath{"Quorvel_ADayLongerThan24HoursIsReadByTheFirstTab", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command6", "tim2", "Option3", "Option13"}, {},
                {"Tab to settime", "Return"}, "Activit", nullptr, nullptr, "Picture2"},
        KeyPath{"Quorvel_AnOverfullDayIsReadByTheFirstTab", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command6", "tim2", "Option12", "settime", "tim3",
                 "Option3"},
                {}, {"Tab to settime", "Return"}, "Activit", nullptr, nullptr, "Picture3"},
        // What a step changed or drew is read before what it offered, also where it stands before
        // the text that took the focus.
        KeyPath{"Quorvel_AWeeksGraphIsReadAfterItsTable", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command7", "Command2"}, {}, {"Tab"}, "Picture2",
                nullptr, nullptr, "anotherweek"},
        KeyPath{"Cavolde_TheGelIsReadAfterTheMarkers", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1", "gelfilt", "Command2", "sdspage", "Command2"},
                {}, {"Tab"}, "gel", nullptr, nullptr, "end"},
        // A condition marked in red to be set again says so, and a value blanked by a refusal is
        // still read: it says it is not set.
        KeyPath{"Enzyme_AConditionToSetAgainIsHeardSo", "Enzyme",
                {"Option1", "Command2", "Option2", "rangeOK", "Option6", "incubate", "morexpts", "Option1", "rangeOK"},
                {}, {"Tab to Label7"}, "Label7", nullptr, "incubation time: to be set again, 0 min"},
        KeyPath{"Enzyme_ARefusedValueIsHeardAsNotSet", "Enzyme", {"Option1", "Command2", "Option1", "rangeOK"},
                {"500"}, {"Tab to changetemp", "Return", "Tab to Label9"}, "Label9", nullptr,
                "temperature: to be set again, not set"},
        // A chromatography form opened by a step starts on its heading; its empty chart comes next.
        KeyPath{"Cavolde_TheIonExchangeFormOpensOnItsHeading", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx"}, {}, {}, "Label4", nullptr,
                "Ion exchange chromatography on DEAE-cellulose"},
        KeyPath{"Cavolde_TheAffinityFormOpensOnItsHeading", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity"}, {}, {},
                "Label4", nullptr, "Affinity chromatography"},
        KeyPath{"Cavolde_TheAffinityFormReadsItsEmptyChartNext", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity"}, {},
                {"Tab"}, "graph1"},
        KeyPath{"Cavolde_TheGelFiltrationFormOpensOnItsHeading", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1", "gelfilt"},
                {}, {}, "Label6", nullptr, "Gel filtration"},
        KeyPath{"Urea_TheFirstFormSaysWhereResultsGo", "Urea", {}, {}, {"Tab to Label7"}, "Label7"},
        KeyPath{"Brennick_TheIncubationChosenIsRead", "Brennick",
                {"Command1", "malate", "Option5", "Option12", "Option15"}, {}, {"Tab to Label4"}, "Label4", nullptr,
                "Incubation with malate 0 nmol ADP + rotenone + no dinitrophenol"},
        KeyPath{"Brennick_TheFirstFormSaysWhereResultsGo", "Brennick", {}, {}, {"Tab to Label7"}, "Label7"},
        KeyPath{"Mondrit_TheAssayAdvisesByTab", "Mondrit",
                {"Command1", "Option1", "Command5", "Option13", "Command4", "Option23", "testthis"}, {},
                {"Tab to Label6"}, "Label6", nullptr,
                "The % bound for each of the samples has been plotted on the graph below; if the points are not on "
                "the steep region of the standard curve, you should repeat the assay using a different amount of "
                "each sample, or a different dilution of antiserum."},
        KeyPath{"Mondrit_TheFirstFormSaysWhereResultsGo", "Mondrit", {}, {}, {"Tab to Label7"}, "Label7"},
        // The headings over the graphs state the run's antiserum and dilution, and the assay's the
        // share of the extract that the calculation needs.
        KeyPath{"Mondrit_TheAssayHeadingIsRead", "Mondrit",
                {"Command1", "Option1", "Command5", "Option13", "Command4", "Option23", "testthis"}, {},
                {"Tab to Label13"}, "Label13", nullptr,
                "Antiserum no 1 diluted 1 : 1600; 0.25 mL of sample extracted for assay; ½ of extract used for assay"},
        KeyPath{"Mondrit_TheSpecificityHeadingIsRead", "Mondrit",
                {"specificity", "Option1", "Command5", "Option9", "Command4"}, {}, {"Tab to Label13"}, "Label13",
                nullptr, "Antiserum number 1 diluted 1 : 800"},
        KeyPath{"Mondrit_TheCharacterisationHeadingIsRead", "Mondrit",
                {"characterise", "Option1", "Command5", "Option9", "Command4"}, {}, {"Tab to Label13"}, "Label13",
                nullptr, "Antiserum number 1 diluted 1 : 800"},
        KeyPath{"Peptide_TheDeducedSequenceIsRead", "Peptide",
                {"newpep", "OK", "checkseq", "Command1", "Option1", "OK"}, {}, {"Tab to Label1"}, "Label1", nullptr,
                "your answer for amino terminal Ala"},
        KeyPath{"Peptide_APeptideUsedBeforeSaysHowToEnterIt", "Peptide", {"oldpep"}, {}, {"Tab to Label9"}, "Label9",
                nullptr, "Enter the code numbers for the amino acid sequence of a peptide you have worked with before"},
        // A code number chosen is heard with its position as the chooser goes, and Tab goes on from
        // it to the next position; the chooser opened again shows it chosen.
        KeyPath{"Peptide_ACodeNumberEnteredIsHeard", "Peptide", {"oldpep", "Command2", "Option2"}, {},
                {"Tab", "Return"}, "Label2", nullptr, "code number for amino acid no 2 404"},
        KeyPath{"Peptide_TabGoesOnToTheNextPosition", "Peptide", {"oldpep", "Command2", "Option2", "OK"}, {}, {"Tab"},
                "Command3"},
        // ... also where its OK was pressed by Space, held a moment.
        KeyPath{"Peptide_TabGoesOnToTheNextPositionAfterOKBySpace", "Peptide", {"oldpep", "Command2", "Option2"}, {},
                {"Tab to OK", "Space", "Tab"}, "Command3"},
        KeyPath{"Peptide_TheChooserShowsTheNumberChosenBefore", "Peptide",
                {"oldpep", "Command2", "Option2", "OK", "Command2"}, {}, {"Tab"}, "Option2"},
        // ... and OK takes it again: the chooser can be left as it was.
        KeyPath{"Peptide_TheChooserOpenedAgainCanBeLeftByOK", "Peptide",
                {"oldpep", "Command2", "Option2", "OK", "Command2"}, {}, {"Tab", "Tab", "Return"}, "Label2", nullptr,
                "code number for amino acid no 2 404"},
        // A position's answer, mark and correction are read in a row.
        KeyPath{"Peptide_ThePositionsAnswerMarkAndCorrectionAreRead", "Peptide",
                {"newpep", "OK", "checkseq", "Command2", "Option1", "OK"}, {}, {"Tab", "Tab"}, "Label12"},
        // After any answer, the first control Tab reaches is the next question, past the texts
        // the answer changed.
        KeyPath{"Peptide_TabFromAnAnswerGoesOnToTheNextPosition", "Peptide",
                {"newpep", "OK", "checkseq", "Command1", "Option1", "OK"}, {}, {"Tab", "Tab", "Tab"}, "Command2"},
        KeyPath{"Peptide_TabFromAnAnswerByOKBySpaceGoesOnToTheNextPosition", "Peptide", {"newpep", "OK", "checkseq"},
                {}, {"Tab to Command4", "Return", "Tab", "Down", "Tab to OK", "Space", "Tab", "Tab", "Tab"}, "Command5"},
        // From the text a step left the focus on, Tab reads the texts on the way to what the step
        // offered before it gets there: the next value, the next figure, the chromatograms, the gauges.
        KeyPath{"Enzyme_TabFromAChangedValueReadsTheNextValue", "Enzyme", {"Option1", "Command2", "Option1", "rangeOK"},
                {"20"}, {"Tab to changetime", "Return", "Tab"}, "Label8", nullptr, "amount of enzyme 100 µL"},
        KeyPath{"Quorvel_TabFromTheRestTimeReadsTheLightWorkTime", "Quorvel", kEightHoursOfLightWork, {},
                {"Tab", "Tab"}, "Label9", nullptr, "Light work time 8 h : 0 min"},
        KeyPath{"Cavolde_TabFromThePooledFractionsReadsTheChromatogram", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis"}, {}, {"Tab", "Tab"},
                "legend"},
        KeyPath{"Tarnwell_TabFromTheInhibitedTraceReadsTheGauges", "Tarnwell", {"Command4"}, {}, {"Tab", "Tab", "Tab"},
                "Command5"},
        KeyPath{"mutate_TabFromACodonsAnswerGoesOnToTheNextQuestion", "mutate", {"selectagene", "Option5", "OK"}, {},
                {"Tab"}, "Option1"},
        KeyPath{"Pelloric_TabFromACodonsAnswerGoesOnToTheNextQuestion", "Pelloric", {"selectagene", "Option5", "OK"},
                {}, {"Tab"}, "Option1"},
        KeyPath{"mutate_TabFromAColonyChosenGoesOnToSequenceIt", "mutate", kSecondColonyChosen, {}, {"Tab"},
                "sequence"},
        // The strain's form opens on its result, the codon its mutation changed, and Tab goes on
        // from there to what it offers.
        KeyPath{"mutate_SequencingAColonyLeavesTheFocusOnItsChangedCodon", "mutate", kSecondColonyChosen, {},
                {"Tab to sequence", "Return"}, "Label15", nullptr, "changed codon ACG"},
        KeyPath{"Pelloric_SequencingAColonyLeavesTheFocusOnItsChangedCodon", "Pelloric", kSecondColonyChosen, {},
                {"Tab to sequence", "Return"}, "Label15", nullptr, "changed codon ACG"},
        KeyPath{"mutate_TabFromTheChangedCodonGoesOnToIdentifyIt", "mutate", kSecondColonyChosen, {},
                {"Tab to sequence", "Return", "Tab"}, "identify"},
        // The arrow keys go through a group of options in the order it is read, however it stands
        // in columns, round from the last to the first.
        KeyPath{"Brennick_DownGoesFromMalateToSuccinate", "Brennick", {"Command1", "malate"}, {}, {"Down"}, "succinate"},
        KeyPath{"Cavolde_DownGoesOnFromTheFootOfAColumn", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option8"}, {}, {"Down"}, "Option9"},
        KeyPath{"Cavolde_UpGoesRoundFromTheFirstToTheLast", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option1"}, {}, {"Up"}, "Option16"},
        KeyPath{"Peptide_DownGoesOnFromTheFootOfAColumnOfPH", "Peptide",
                {"newpep", "OK", "cleavage", "Option1", "Option13"}, {}, {"Down"}, "Option14"},
        KeyPath{"mutate_RightGoesThroughTheAminoAcidsInTheirOrder", "mutate", {"selectagene", "Option1"}, {},
                {"Right"}, "Option2"},
        KeyPath{"Pelloric_DownGoesOnFromTheFootOfAColumnOfAminoAcids", "Pelloric", {"selectagene", "Option10"}, {},
                {"Down"}, "Option11"},
        // From the electrophoresis, which lies below them, Tab reaches the buttons that try it
        // again before the other studies and END.
        KeyPath{"Peptide_TheElectrophoresisIsFollowedByItsNextSteps", "Peptide",
                {"newpep", "OK", "cleavage", "Option1", "Option3", "performelectr"}, {}, {"Tab to graph1", "Tab", "Tab"},
                "another_enz"},
        // A picture box that shows a result is a read-only stop in its place, heard by its name
        // and its scale; Return and Space on it do nothing.
        KeyPath{"Tarnwell_TheTraceIsHeardWithItsScale", "Tarnwell", {}, {}, {"Tab to Picture1", "Return", "Space"},
                "Picture1", nullptr, "Oxygen electrode trace, 100% O2 saturation, 0% O2 saturation"},
        KeyPath{"Tarnwell_TheGaugesAreReadAfterTheTrace", "Tarnwell", {}, {}, {"Tab to Picture1", "Tab", "Tab"},
                "Shape53", nullptr, "oxygen gauge"},
        KeyPath{"Brennick_TheTraceIsHeardWithItsScale", "Brennick",
                {"Command1", "malate", "Option5", "Option12", "Option15", "start"}, {}, {"Tab to graph1"}, "graph1",
                nullptr, "oxygen electrode trace, 100 %, oxygen saturation 100% = 1000 nmol O, 0 %"},
        // The run's end is heard on the trace with its scale; the labels over it are read, never typed in.
        KeyPath{"Brennick_TheRunsEndIsHeardOnTheTrace", "Brennick",
                {"Command1", "malate", "Option5", "Option12", "Option15", "start"}, {},
                {"wait", "wait", "wait", "wait", "wait"}, "graph1", nullptr,
                "oxygen electrode trace, 100 %, oxygen saturation 100% = 1000 nmol O, 0 %"},
        KeyPath{"Brennick_WhereTheMitochondriaWereAddedIsRead", "Brennick",
                {"Command1", "malate", "Option5", "Option12", "Option15", "start"}, {},
                {"wait", "wait", "wait", "wait", "wait", "Tab to Text1", "Space"}, "Text1", nullptr,
                "where the mitochondria were added mitochondria"},
        // A verdict, right or wrong, is a stop; the charge's takes the focus, and Tab goes on from
        // it to the question again.
        KeyPath{"mutate_AWrongChargeTakesTheFocus", "mutate", kWrongCharge, {}, {}, "Label19", nullptr, "Try again"},
        KeyPath{"Pelloric_AWrongChargeTakesTheFocus", "Pelloric", kWrongCharge, {}, {}, "Label19", nullptr,
                "Try again"},
        KeyPath{"mutate_ASecondWrongChargeTakesTheFocus", "mutate", kWrongChargeTwice, {}, {}, "Label19", nullptr,
                "Try again"},
        KeyPath{"mutate_ARightChargeTakesTheFocus", "mutate", kRightCharge, {}, {}, "Picture10"},
        KeyPath{"mutate_TabFromAWrongChargeGoesOnToTheCharges", "mutate", kWrongCharge, {}, {"Tab"}, "Option22"},
        KeyPath{"mutate_ACodonsWrongAnswerIsReadByTab", "mutate", {"selectagene", "Option1"}, {}, {"Tab"}, "tryagain",
                nullptr, "Try again"},
        KeyPath{"Pelloric_ACodonsRightAnswerIsReadByTab", "Pelloric", {"selectagene", "Option5"}, {}, {"Tab"},
                "correct", nullptr, "Correct"},
        KeyPath{"mutate_TabFromACodonsVerdictGoesOnToOK", "mutate", {"selectagene", "Option5"}, {}, {"Tab", "Tab"},
                "OK"},
        // The ammonium sulphate and SDS-PAGE forms open on their headings, as the chromatographies do.
        KeyPath{"Cavolde_TheAmmoniumSulphateFormOpensOnItsHeading", "Cavolde", {"amso4"}, {}, {}, "Label2", nullptr,
                "Ammonium sulphate fractionation"},
        KeyPath{"Cavolde_TheSdsPageFormOpensOnItsHeading", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1", "gelfilt", "Command2", "sdspage"},
                {}, {}, "Label4", nullptr, "SDS-PAGE electrophoresis"},
        KeyPath{"Cavolde_TheAffinityChromatogramIsHeardWithItsScale", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1"},
                {}, {"Tab to graph1"}, "graph1", nullptr, "affinity chromatogram, Enzyme activity, NaCl gradient"},
        KeyPath{"Cavolde_TheGelFiltrationTracesAreHeardWithTheirScale", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1", "gelfilt", "Command2"},
                {}, {"Tab to graph1"}, "graph1", nullptr,
                "gel filtration traces, A 280 nm, elution volume, molecular mass markers, sample"},
        KeyPath{"Cavolde_TheSdsGelIsHeardWithItsLanes", "Cavolde",
                {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "OK", "usethis", "affinity",
                 "Command1", "gelfilt", "Command2", "sdspage", "Command2"},
                {}, {"Tab to gel"}, "gel", nullptr, "SDS gel, Mr standards sample, origin"},
        // Tab from a quiz's marked answer goes on to the next question.
        KeyPath{"Quorvel_TabFromAnAnswerGoesOnToTheNextQuestion", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command8", "Option4", "OK", "Command1"}, {}, {"Tab"},
                "Command2"},
        // The examples of a diary's category are read where they appear.
        KeyPath{"Quorvel_TheDiaryExamplesAreRead", "Quorvel",
                {"Option1", "energyOK", "goactivity", "studythis", "Command6", "parex2"}, {}, {"Tab", "Tab to Label15"},
                "Label15", nullptr,
                "Light work PAR 1.5 - 1.8 Sitting: sewing, knitting, playing piano, driving Standing: preparing "
                "vegetables, washing dishes, ironing, general office and laboratory work"}),
    [](const ::testing::TestParamInfo<KeyPath>& info) { return std::string(info.param.name); });

// A seeded student: at each step a few Tabs, then Return on a button, pressed again at once as a
// hurried student does, or Space or an arrow key on an option. Now and then the button is pressed
// by Space instead, held down while the event loop turns, and pressed again by Space. Where the
// adapter knows a quiz's answers, half the steps go straight to what a student who knows them
// would choose (a clickable picture too) and presses it, so that the walk gets past the quiz.
// After every key that pressed something, the focus is on a control and not on an ending, and the
// program runs on. After every step (a button or picture pressed), the focus is where a second
// press does nothing: on a read-only text or picture, a chosen option or the form itself, or, where
// the step changed nothing at all, still on the button; and the second press indeed changes
// nothing: not the screen, not the results file, and it asks no prompt. A save pressed by Space
// saves its block as Return does.
class KeyboardWalk : public KeyboardRun, public ::testing::WithParamInterface<const char*> {
 protected:
  // What the active window shows, control by control, to tell whether a step changed anything.
  static std::vector<std::string> screen() {
    std::vector<std::string> lines;
    QWidget* window = QApplication::activeWindow();
    if (!window) return lines;
    lines.push_back(nameOf(window));
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      std::string line = nameOf(w);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) line += " " + b->text().toStdString() + (b->isChecked() ? " *" : "");
      else if (auto* l = qobject_cast<QLabel*>(w)) line += " " + l->text().toStdString();
      else if (auto* c = qobject_cast<ombrelle::Canvas*>(w))
        line += " " + c->readableText().toStdString() + " " + std::to_string(c->drawings());
      lines.push_back(line);
    }
    return lines;
  }

  std::string resultsText() const {
    std::ifstream in(temp_ + "/simout.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Whether a second Return or Space on this control would do nothing.
  static bool restful(QWidget* w) {
    if (!w) return false;
    if (w->isWindow()) return true;
    if (auto* option = qobject_cast<QRadioButton*>(w)) return option->isChecked();
    if (auto* box = qobject_cast<ombrelle::Canvas*>(w)) return !box->clickable();
    return qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) == nullptr;
  }

  // Whether the adapter names this control among the buttons that save a block.
  bool savesABlock(const QWidget* w) const {
    const std::string control = nameOf(w);
    return std::any_of(adapter_.saveControls.begin(), adapter_.saveControls.end(), [&](const std::string& c) {
      return c == nameOf(w->window()) + "/" + control || c == "*/" + control;
    });
  }
};

TEST_P(KeyboardWalk, NoStepLeavesTheFocusWhereASecondPressActs) {
  const std::string program = GetParam();
  const bool log = std::getenv("KEYBOARD_LOG") != nullptr;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    start(program, seed);
    std::mt19937_64 rng(seed * 7919);
    std::vector<std::string> trail;
    auto note = [&](const std::string& what) {
      trail.push_back(what);
      if (log) {
        std::printf("%s seed %llu: %s\n", program.c_str(), static_cast<unsigned long long>(seed), what.c_str());
        std::fflush(stdout);
      }
    };
    auto lastKeys = [&] {
      std::string last;
      for (size_t i = trail.size() > 12 ? trail.size() - 12 : 0; i < trail.size(); ++i) last += "\n  " + trail[i];
      return last;
    };
    auto pressed = [&](const std::string& what) {
      QWidget* now = focused();
      note(what + " -> " + describe(now));
      ASSERT_FALSE(ended_) << "the program ended after " << what;
      ASSERT_NE(now, nullptr) << "no control has the focus after " << what;
      ASSERT_TRUE(now->isVisible()) << what << " left the focus on " << describe(now) << ", which is hidden";
      ASSERT_FALSE(isEnding(now)) << what << " left the focus on the ending " << describe(now);
    };
    // The buttons whose press by Return grew the results file: they save, whatever the adapter says.
    std::set<std::string> savedByReturn;
    for (int step = 0; step < 120 && !HasFatalFailure(); ++step) {
      settle(std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? 2000 : 100);
      // Where the adapter knows the answer, the student goes to it in half the steps (the draw is
      // made only then, so the other programs' walks are as they were).
      QWidget* known = nullptr;
      if (adapter_.knownAnswer && std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
        known = adapter_.knownAnswer(state_.get(), QApplication::activeWindow());
        if (known && known->isVisible() && known->isEnabled()) known->setFocus(Qt::TabFocusReason);
        if (focused() != known) known = nullptr;
      }
      if (!known) {
        const int tabs = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int t = 0; t < tabs && focused(); ++t) tab();
        if (!tabToControl()) {
          // Nothing but endings shows while a run goes on: the student watches.
          settle(2000);
          continue;
        }
      }
      QWidget* f = focused();
      const std::string what = describe(f);
      auto* picture = qobject_cast<ombrelle::Canvas*>(f);
      if (qobject_cast<QRadioButton*>(f)) {
        const bool arrow = !known && std::uniform_int_distribution<int>(0, 2)(rng) == 0;
        key(arrow ? Qt::Key_Down : Qt::Key_Space);
        pressed(std::string(arrow ? "Down on " : "Space on ") + what);
      } else if (qobject_cast<QPushButton*>(f) || (f == known && picture && picture->clickable())) {
        // Return, or now and then Space held down while the event loop turns; the second press is
        // by the same key.
        const bool bySpace = std::uniform_int_distribution<int>(0, 2)(rng) == 0;
        const Qt::Key k = bySpace ? Qt::Key_Space : Qt::Key_Return;
        const std::string keyName = bySpace ? "Space" : "Return";
        const std::string path = nameOf(f->window()) + "/" + nameOf(f);
        const bool saves = savesABlock(f) || savedByReturn.count(path) > 0;
        const std::vector<std::string> before = screen();
        const std::string resultsBeforeStep = resultsText();
        if (bySpace) pressAndLetGo(k);
        else key(k);
        pressed(keyName + " on " + what);
        if (HasFatalFailure()) break;
        const std::string resultsAfterStep = resultsText();
        if (!bySpace && resultsAfterStep != resultsBeforeStep) savedByReturn.insert(path);
        if (bySpace && saves) {
          // Return on a save button appends the block, whole, to what was saved before.
          const bool kept = resultsAfterStep.compare(0, resultsBeforeStep.size(), resultsBeforeStep) == 0;
          const std::string added = kept ? resultsAfterStep.substr(resultsBeforeStep.size()) : std::string();
          long lines = 0;
          for (size_t at = added.find("\r\n"); at != std::string::npos; at = added.find("\r\n", at + 2)) ++lines;
          EXPECT_TRUE(kept && lines > 0 && (adapter_.blockLength == 0 || lines % adapter_.blockLength == 0))
              << "Space on the save button " << what << " (it came up on " << letGoOn_
              << ") did not save as Return does: the results file "
              << (!kept ? "lost what was saved before"
                        : lines == 0 ? "did not grow"
                                     : "grew by " + std::to_string(lines) + " lines, not whole blocks of " +
                                           std::to_string(adapter_.blockLength));
          if (HasFailure()) break;
        }
        QWidget* now = focused();
        const bool unchanged = now == f && screen() == before;
        ASSERT_TRUE(restful(now) || unchanged)
            << keyName << " on " << what << " left the focus on " << describe(now)
            << ", which a second press would act on; the last keys:" << lastKeys();
        // The hurried second press, on whatever the first one left focused (the form itself too).
        QWidget* again = focused() ? focused() : QApplication::activeWindow();
        if (again) {
          const std::string second = describe(again);
          const std::vector<std::string> screenBefore = screen();
          const std::string resultsBefore = resultsText();
          const int askedBefore = prompt_->asked;
          if (bySpace) {
            pressAndLetGo(k, again);
          } else {
            QTest::keyClick(again, k);
            settle();
          }
          pressed(keyName + " again on " + second);
          if (HasFatalFailure()) break;
          EXPECT_EQ(screen(), screenBefore) << "the second " << keyName << " on " << second << " changed the screen";
          EXPECT_EQ(resultsText(), resultsBefore) << "the second " << keyName << " on " << second << " saved";
          EXPECT_EQ(prompt_->asked, askedBefore) << "the second " << keyName << " on " << second << " asked a prompt";
          if (HasFailure()) break;
        }
      } else {
        tab();
      }
    }
    if (HasFailure()) {
      ADD_FAILURE() << "the last keys of " << program << ":" << lastKeys();
      return;
    }
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, KeyboardWalk,
                         ::testing::Values("Enzyme", "Urea", "Quorvel", "Sidrane", "Mondrit", "Brennick", "Cavolde",
                                           "Peptide", "mutate", "Pelloric", "Tarnwell"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A click anywhere in an option's box, right of its short caption too, chooses it as the arrow
// keys would.
struct OptionClick {
  const char* name;
  const char* program;
  std::vector<const char*> before;  // pressed by keyboard first, in the active window
  const char* caption;              // the option clicked, by what it says
  bool asks = false;                // its Click asks through a prompt
};

void PrintTo(const OptionClick& c, std::ostream* os) { *os << c.name; }

class ClickRightOfACaption : public KeyboardRun, public ::testing::WithParamInterface<OptionClick> {};

TEST_P(ClickRightOfACaption, ChoosesTheOption) {
  const OptionClick& c = GetParam();
  start(c.program, 11);
  ASSERT_NO_FATAL_FAILURE(pressEachByKeyboard(c.before));
  QRadioButton* option = nullptr;
  for (QRadioButton* o : QApplication::activeWindow()->findChildren<QRadioButton*>())
    if (o->isVisible() && o->text() == c.caption) option = o;
  ASSERT_NE(option, nullptr) << "no option " << c.caption << " shows";
  const int askedBefore = prompt_->asked;
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 3, option->height() / 2));
  settle();
  EXPECT_TRUE(option->isChecked()) << describe(option) << " was clicked right of its caption";
  if (c.asks) {
    EXPECT_GT(prompt_->asked, askedBefore) << "its prompt never opened";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, ClickRightOfACaption,
    ::testing::Values(
        OptionClick{"Enzyme_IncubationTime", "Enzyme", {"Option1", "Command2"}, "incubation time", true},
        OptionClick{"Mondrit_OneInAThousand", "Mondrit", {"characterise", "Option1", "Command5"}, "1:1000"},
        OptionClick{"Brennick_FiveHundredNmol", "Brennick", {"Command1", "malate"}, "500 nmol"}),
    [](const ::testing::TestParamInfo<OptionClick>& info) { return std::string(info.param.name); });

}  // namespace
