/*
 * Tests the urea form, from choosing an amino acid through incubating, saving results and the two
 * endings. The UreaForm fixture builds a Urea1 over a fresh UreaState and installs WatchingPrompt
 * in front of the fixture's scripted prompt, so each test can see what the warning panel showed at
 * every question. The setUp helper pushes the two answers an amino-acid button asks for and clicks
 * it. perform then also clicks incubate. Tests read the text of the form's boxes, the state's
 * incubation sets, graph pixels, the results file, and the printout pages the fixture's sink
 * collects.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>

#include "format.h"
#include "program_fixture.h"
#include "save_and_end.h"
#include "urea1.h"

using namespace urea;
using ombrelle::Canvas;
using ombrelle::Program;
using ombrelle::testing::fileLines;
using ombrelle::testing::ProgramFixture;

namespace {

// These are the panel messages for a refused ammonium answer: one for a value over the limit, and
// one for anything that is not a positive number.
const std::string kAmmoniumOver = "The highest concentration of ammonium you may use is 500 mmol/L";
const std::string kAmmoniumNotANumber = "The highest concentration of ammonium must be a number above 0 mmol/L";

// Answers from the fixture's script, and notes what the message panel showed at each question.
class WatchingPrompt : public ombrelle::Prompt {
 public:
  // form_ is a reference to the fixture's pointer. The prompt can therefore be built before any
  // form exists, and it follows the pointer when the fixture moves it to another form.
  WatchingPrompt(std::shared_ptr<ombrelle::ScriptedPrompt> script, const Urea1*& form)
      : script_(std::move(script)), form_(form) {}
  ombrelle::PromptAnswer ask(const ombrelle::PromptRequest& request) override {
    // The panel is read before the answer is given, so the record shows what the student saw at
    // this question.
    const auto* panel = form_->warning;
    const auto lines = panel->textLines();
    panelAtAsk.push_back(panel->isHidden() || lines.empty() ? std::string() : lines[0]);
    return script_->ask(request);
  }
  std::vector<std::string> panelAtAsk;  // "" when the panel was hidden

 private:
  std::shared_ptr<ombrelle::ScriptedPrompt> script_;
  const Urea1*& form_;
};

}  // namespace

// This fixture runs one Urea1 form with the watching prompt in place.
class UreaForm : public ProgramFixture {
 protected:
  // The prompt must be installed before the form is built and shown. watched is set before
  // showForm, so a question asked during start-up still finds the form.
  void SetUp() override {
    ProgramFixture::SetUp();
    watch = std::make_shared<WatchingPrompt>(prompt, watched);
    Program::get().setPrompt(watch);
    form = new Urea1(state);  // the fixture deletes the windows
    watched = form;
    form->showForm();
  }

  // Answers the two prompts of an amino acid button and clicks it.
  void setUp(void (Urea1::*button)(), const std::string& ammonium, const std::string& aminoAcid) {
    prompt->push(ammonium);
    prompt->push(aminoAcid);
    (form->*button)();
  }
  // The defaults run arginine with ammonium up to 250 and amino acid up to 50.
  void perform(void (Urea1::*button)() = &Urea1::arginine_Click, const std::string& ammonium = "250",
               const std::string& aminoAcid = "50") {
    setUp(button, ammonium, aminoAcid);
    form->incubate_Click();
  }
  // In the choosing state only the three amino-acid buttons and quit show, and every result box is
  // empty.
  void expectChoosing() {
    for (QWidget* b : {form->arginine, form->ornithine, form->citrulline, form->quitbutton})
      EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
    for (QWidget* b : std::initializer_list<QWidget*>{form->changevalues, form->incubate, form->printthese,
                                                     form->morexpts, form->yesprint, form->noprint, form->graph,
                                                     form->graph2})
      EXPECT_FALSE(shown(b)) << b->objectName().toStdString();
    for (Canvas* box : {form->Picture3, form->resbox0, form->resbox1, form->resbox2, form->resbox3, form->resbox4})
      EXPECT_TRUE(box->textLines().empty()) << box->objectName().toStdString();
  }

  UreaState state;
  Urea1* form = nullptr;
  // WatchingPrompt reads the form through this pointer.
  const Urea1* watched = nullptr;
  std::shared_ptr<WatchingPrompt> watch;
};

TEST_F(UreaForm, StartsChoosingWithTheNoticeNamingTheResultsFile) {
  EXPECT_EQ(form->windowTitle().toStdString(), "Ombrelle: Urea Synthesis");
  EXPECT_EQ(form->Label4->text().toStdString(), "Urea synthesis in isolated hepatocytes");
  expectChoosing();
  EXPECT_FALSE(shown(form->warning));
  const std::string path = Program::get().resultsFile().path();
  EXPECT_EQ(state.resultspath, path);
  // The results file is simout.txt under the fixture's temp directory, and it starts with no
  // lines.
  EXPECT_EQ(path, temp + "/simout.txt");
  EXPECT_TRUE(form->Label7->text().endsWith(" Your selected results will be saved in a file called " +
                                            QString::fromStdString(path)));
  EXPECT_TRUE(fileLines(path).empty());
  EXPECT_EQ(random->draws(), 0);  // nothing drawn, nothing seeded
}

// A screen reader hears every object by a name a student would use: the result boxes, the panels
// behind them and the two graphs, before and after an experiment and with a refusal on show.
TEST_F(UreaForm, EveryObjectIsNamedAtEveryStep) {
  // For arginine, 101 is refused and 50 is accepted, which leaves the refusal message on the panel
  // for the checks that follow.
  EXPECT_TRUE(everyObjectNamed()) << "choosing";
  prompt->push("250");
  prompt->push("101");
  prompt->push("50");
  form->arginine_Click();
  EXPECT_TRUE(everyObjectNamed()) << "a refused amino acid on show";
  form->incubate_Click();
  EXPECT_TRUE(everyObjectNamed()) << "the results";
  form->quitbutton_Click();
  EXPECT_TRUE(everyObjectNamed()) << "the two endings";
}

// Ammonium 500 and citrulline 100 are the highest values allowed, and both are accepted. leftTwips
// and topTwips fix where the prompt box appears.
TEST_F(UreaForm, LimitsAreAcceptedAndThePromptsAreAsTheyShouldBe) {
  setUp(&Urea1::citrulline_Click, "500", "100");
  const auto& asked = prompt->asked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, "Please enter the highest concentration of ammonium you wish to use, up to  500 mmol /L.");
  EXPECT_EQ(asked[0].title, "maximum ammonium");
  EXPECT_EQ(asked[0].defaultText, "250");
  EXPECT_EQ(asked[0].leftTwips, 2000);
  EXPECT_EQ(asked[0].topTwips, 4000);
  EXPECT_EQ(asked[1].text, "Please enter the highest concentration of citrulline you wish to use, up to  100 mmol /L.");
  EXPECT_EQ(asked[1].title, "maximum citrulline");
  EXPECT_EQ(asked[1].defaultText, "50");
  EXPECT_EQ(state.aminoacid, "Cit");
  EXPECT_EQ(state.maxammonium, "500");
  EXPECT_EQ(state.maxaminoacid, "100");
  EXPECT_EQ(state.variedsubstance, "ammonium");
  EXPECT_EQ(form->Label1->text().toStdString(), "ammonium added");
  EXPECT_EQ(form->Label3->text().toStdString(), "ammonium added");
  EXPECT_TRUE(shown(form->changevalues));
  EXPECT_TRUE(shown(form->incubate));
  EXPECT_FALSE(shown(form->arginine));
  EXPECT_FALSE(shown(form->warning));
}

// Each refused answer shows its message at column 1 and asks again with the default; a cancel
// returns to choosing with nothing half set up.
TEST_F(UreaForm, RefusedAnswersAreAskedForAgain) {
  struct Case {
    const char* typed;
    std::string message;
  };
  // Only 501 exceeds the limit. A word, zero, a negative value and an empty answer all get the
  // not-a-number message.
  const Case cases[] = {{"501", kAmmoniumOver}, {"abc", kAmmoniumNotANumber}, {"0", kAmmoniumNotANumber},
                        {"-5", kAmmoniumNotANumber}, {"", kAmmoniumNotANumber}};
  for (const Case& c : cases) {
    const size_t before = prompt->asked().size();
    prompt->push(c.typed);
    prompt->push("250");  // answers the ammonium question asked again
    prompt->push("50");
    form->arginine_Click();
    // Each case asks three questions: ammonium, ammonium again, and the amino acid.
    ASSERT_EQ(prompt->asked().size(), before + 3) << c.typed;
    // Index before + 1 is the repeated ammonium question, when the refusal was on show.
    EXPECT_EQ(watch->panelAtAsk[before + 1], c.message) << c.typed;
    EXPECT_EQ(prompt->asked()[before + 1].defaultText, "250");
    EXPECT_EQ(prompt->asked()[before + 1].title, "maximum ammonium");
    EXPECT_EQ(watch->panelAtAsk[before + 2], "") << "an accepted ammonium hides the message";
    EXPECT_EQ(state.maxammonium, "250");
    // Change values returns the form to choosing for the next case.
    form->changevalues_Click();
  }
}

// Unlike ammonium, the amino acid allows 0, so -1 gets the "0 mmol/L or more" message. The last
// refusal stays shown even after 100 is accepted.
TEST_F(UreaForm, AnAminoAcidRefusalStaysOnShowUntilTheNextAcceptedAmmonium) {
  prompt->push("250");
  prompt->push("101");
  prompt->push("-1");
  prompt->push("100");
  form->ornithine_Click();
  ASSERT_EQ(prompt->asked().size(), 4u);
  EXPECT_EQ(watch->panelAtAsk[2], "The highest concentration of ornithine you may use is 100 mmol/L");
  EXPECT_EQ(watch->panelAtAsk[3], "The highest concentration of ornithine must be a number of 0 mmol/L or more");
  EXPECT_EQ(prompt->asked()[3].title, "maximum ornithine");
  EXPECT_EQ(state.maxaminoacid, "100");
  ASSERT_TRUE(shown(form->warning));
  EXPECT_EQ(form->warning->textLines().at(0), "The highest concentration of ornithine must be a number of 0 mmol/L or more");
  EXPECT_TRUE(shown(form->incubate));

  form->changevalues_Click();
  setUp(&Urea1::arginine_Click, "100", "0");  // 0 is a valid amino acid value
  EXPECT_FALSE(shown(form->warning));
  EXPECT_EQ(state.maxaminoacid, "0");
  EXPECT_TRUE(shown(form->incubate));
}

TEST_F(UreaForm, CancelOnEitherPromptReturnsToChoosing) {
  // Cancel at the ammonium prompt after a refusal: the message goes too.
  prompt->push("900");
  // A nullopt answer stands for pressing Cancel.
  prompt->push(std::nullopt);
  form->arginine_Click();
  EXPECT_EQ(prompt->asked().size(), 2u);
  expectChoosing();
  EXPECT_FALSE(shown(form->warning));

  // Cancel at the amino acid prompt.
  prompt->push("250");
  prompt->push("500");
  prompt->push(std::nullopt);
  form->citrulline_Click();
  // The two earlier questions plus ammonium, amino acid and the cancelled one make five.
  EXPECT_EQ(prompt->asked().size(), 5u);
  expectChoosing();
  EXPECT_FALSE(shown(form->warning));

  // The next experiment sets up and runs as usual.
  perform(&Urea1::ornithine_Click);
  EXPECT_TRUE(shown(form->printthese));
}

TEST_F(UreaForm, HeadingsAndLevelsOfTheDefaultExperiment) {
  // With ammonium up to 250, the levels step by 25 over 11 rows. The amino-acid headings are none,
  // a quarter, a half and all of 50.
  setUp(&Urea1::arginine_Click, "250", "50");
  EXPECT_EQ(form->resbox1->textLines(), std::vector<std::string>{" No added Arg"});
  EXPECT_EQ(form->resbox2->textLines(), std::vector<std::string>{"  + 12.5 mmol /L Arg"});
  EXPECT_EQ(form->resbox3->textLines(), std::vector<std::string>{"  + 25 mmol /L Arg"});
  EXPECT_EQ(form->resbox4->textLines(), std::vector<std::string>{"  +50mmol /L Arg"});
  EXPECT_EQ(form->Picture3->textLines(), std::vector<std::string>{" added"});
  const std::vector<std::string> levels{"ammonium", "mmol /L", "",        "      0", "     25", "     50",
                                        "     75",  "    100", "    125", "    150", "    175", "    200",
                                        "    225",  "    250"};
  EXPECT_EQ(form->resbox0->textLines(), levels);
  // Every set uses the same ammonium levels, so index 4 is 4 × 25 = 100 in each.
  for (const IncubationSet& set : state.sets) EXPECT_DOUBLE_EQ(set[4].added, 100);
}

TEST_F(UreaForm, FractionalLevelsAreStoredUnroundedAndShownRounded) {
  setUp(&Urea1::arginine_Click, "255", "50");
  // 255 over ten steps gives 25.5 at index 1.
  EXPECT_DOUBLE_EQ(state.sets[3][1].added, 25.5);
  EXPECT_EQ(form->resbox0->textLines()[4], "     26");  // 25.5 rounds half away from zero
}

TEST_F(UreaForm, ChangeTheValuesClearsTheSetUp) {
  setUp(&Urea1::arginine_Click, "250", "50");
  form->changevalues_Click();
  expectChoosing();
  setUp(&Urea1::citrulline_Click, "100", "20");
  EXPECT_EQ(form->resbox1->textLines(), std::vector<std::string>{" No added Cit"});
  // The new 100 ammonium gives level 10 = 100, so nothing of the earlier 250 setup remains.
  EXPECT_DOUBLE_EQ(state.sets[0][10].added, 100);
}

TEST_F(UreaForm, PerformShowsTablesGraphsAndTheNextSteps) {
  perform();
  // A default experiment uses 88 draws.
  EXPECT_EQ(random->draws(), 88);
  EXPECT_FALSE(shown(form->changevalues));
  EXPECT_FALSE(shown(form->incubate));
  EXPECT_TRUE(shown(form->printthese));
  EXPECT_TRUE(shown(form->morexpts));
  EXPECT_TRUE(shown(form->quitbutton));
  EXPECT_FALSE(shown(form->arginine));
  EXPECT_TRUE(shown(form->graph));
  EXPECT_TRUE(shown(form->graph2));
  EXPECT_EQ(form->Picture2->textLines(),
            std::vector<std::string>{" Figures show mmol /L ammonium and urea present after a 15 minute incubation"});
  Canvas* boxes[] = {form->resbox1, form->resbox2, form->resbox3, form->resbox4};
  for (int k = 0; k < kSets; ++k) {
    const std::vector<std::string> lines = boxes[k]->textLines();
    // Each table has a title, a column heading, a blank line and 11 rows.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[1], "ammonium     urea");
    EXPECT_EQ(lines[2], "");
    const size_t ureaEnd = k == 0 ? 15 : 17;  // the control's urea stands two columns further left
    for (int i = 0; i < kLevels; ++i) {
      const std::string& row = lines[3 + i];
      const Row& r = state.sets[k][i];
      const std::string remaining = ombrelle::formatNumber(r.remaining, "##0.0");
      const std::string urea = ombrelle::formatNumber(r.urea, "##0.0");
      ASSERT_EQ(row.size(), ureaEnd) << row;
      // Remaining ammonium is right-aligned to end at column 7, and urea ends at ureaEnd.
      EXPECT_EQ(row.substr(7 - remaining.size(), remaining.size()), remaining) << row;
      EXPECT_EQ(row.substr(ureaEnd - urea.size()), urea) << row;
    }
    EXPECT_EQ(lines[3].substr(0, 7), "    0.0");  // no ammonium added, none left
  }
  // The red dot of set 4's largest urea sits just below the top of the urea graph, inside the grid.
  const double scale = ureaScale(state.sets[3]);
  const Row& last = state.sets[3][10];
  const QImage& image = form->graph->image();
  EXPECT_EQ(image.pixelColor(static_cast<int>(graphX(last.added, 250) / 15),
                             static_cast<int>(graphY(last.urea, scale) / 15)),
            QColor(255, 0, 0));
  // Pixel (200, 60) lies in an empty cell of the grid, so it must be white.
  EXPECT_EQ(image.pixelColor(200, 60), QColor(255, 255, 255)) << "an empty cell of the grid";
}

TEST_F(UreaForm, TwoStartsGiveIdenticalTables) {
  // Passing nullptr restores the program's own generator. A second restart must then repeat the
  // first tables exactly.
  Program::get().setRandom(nullptr);  // the program's own generator, as it starts
  perform();
  const auto first = form->resbox4->textLines();
  const auto firstControl = form->resbox1->textLines();
  Program::get().setRandom(nullptr);  // a new start of the program
  form->morexpts_Click();
  perform();
  EXPECT_EQ(form->resbox4->textLines(), first);
  EXPECT_EQ(form->resbox1->textLines(), firstControl);
  form->morexpts_Click();
  perform();  // a second experiment of the same start continues the sequence
  // Without a restart the generator goes on, so the next experiment differs.
  EXPECT_NE(form->resbox4->textLines(), first);
}

TEST_F(UreaForm, SavingAppendsOneEighteenLineBlockPerExperiment) {
  // With 25 as the highest amino acid, the levels are 6.25, 12.5 and 25.
  perform(&Urea1::arginine_Click, "250", "25");  // a half of 12.5 widens line 4
  form->printthese_Click();
  EXPECT_FALSE(shown(form->printthese));
  EXPECT_TRUE(shown(form->morexpts));
  std::vector<std::string> lines = fileLines(state.resultspath);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "Varying ammonium from  0 to 250 mmol/L : Effect of adding Arg");
  EXPECT_NE(lines[3].find("Arg = 12.5 mmol /L  Arg =25mmol /L "), std::string::npos) << lines[3];
  // blockLines rebuilds the expected 18 lines from the same inputs and state.
  EXPECT_EQ(lines, blockLines({"ammonium", "Arg", "250", "25", &state.sets}));

  form->morexpts_Click();
  expectChoosing();
  perform(&Urea1::citrulline_Click);
  EXPECT_TRUE(shown(form->printthese)) << "offered again for the next experiment";
  form->printthese_Click();
  lines = fileLines(state.resultspath);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[19], "Varying ammonium from  0 to 250 mmol/L : Effect of adding Cit");
}

// A tiny highest amino acid level is accepted; its levels take the exponent form, so neither the
// headings on screen nor the saved block run to hundreds of digits.
TEST_F(UreaForm, ATinyHighestLevelIsShownAndSavedShort) {
  // 1e-310 is a subnormal double and is still accepted. A quarter of it shows as 2.5E-311.
  perform(&Urea1::arginine_Click, "250", "1e-310");
  for (Canvas* box : {form->resbox1, form->resbox2, form->resbox3, form->resbox4})
    for (const std::string& line : box->textLines())
      EXPECT_LE(line.size(), 100u) << box->objectName().toStdString() << ": " << line;
  EXPECT_EQ(form->resbox2->textLines().at(0), "  + 2.5E-311 mmol /L Arg");
  form->printthese_Click();
  const std::vector<std::string> lines = fileLines(state.resultspath);
  ASSERT_EQ(lines.size(), 18u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 100u) << line;
  EXPECT_NE(lines[3].find("Arg = 2.5E-311 mmol /L Arg = 5E-311 mmol /L"), std::string::npos) << lines[3];
}

TEST_F(UreaForm, EndClosesTheFileAndLeavesOnlyTheTwoEndings) {
  perform();
  form->printthese_Click();
  form->morexpts_Click();
  setUp(&Urea1::ornithine_Click, "250", "50");  // set up, not performed
  form->quitbutton_Click();
  // Quitting closes the file but keeps holding it, so nothing else can take it before the program
  // ends.
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
  EXPECT_TRUE(Program::get().resultsFile().isHeld()) << "held, lock and all, until the program ends";
  for (QWidget* b : {form->arginine, form->ornithine, form->citrulline, form->printthese, form->morexpts,
                     form->quitbutton, form->changevalues, form->incubate})
    EXPECT_FALSE(shown(b)) << b->objectName().toStdString();
  EXPECT_TRUE(shown(form->yesprint));
  EXPECT_TRUE(shown(form->noprint));
  // Even a save asked for directly cannot write to the closed file; it says so.
  form->printthese_Click();
  EXPECT_EQ(fileLines(state.resultspath).size(), 18u);
  EXPECT_TRUE(shown(form->warning));
  EXPECT_EQ(form->warning->textLines().at(0), ombrelle::kCannotSave);

  // Choosing not to print ends the program, releases the file, and never creates a printout sink.
  form->noprint_Click();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isHeld());
  EXPECT_FALSE(sink) << "nothing printed";
}

TEST_F(UreaForm, PrintoutPagesCarryUreasBannerAndBlocks) {
  const std::string rule(80, '_');
  const std::string pad(9, ' ');
  // Each count gets a fresh fixture through TearDown and SetUp, so blocks from the previous count
  // never carry over.
  for (int blocks : {0, 3, 4}) {
    SCOPED_TRACE(blocks);
    TearDown();
    SetUp();
    for (int n = 0; n < blocks; ++n) {
      perform();
      form->printthese_Click();
      form->morexpts_Click();
    }
    const std::vector<std::string> saved = fileLines(state.resultspath);
    ASSERT_EQ(saved.size(), 18u * blocks);
    form->quitbutton_Click();
    prompt->push("Ann");
    form->yesprint_Click();
    ASSERT_TRUE(sink);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sink->font, "Courier new");
    const auto& name = prompt->asked().back();
    EXPECT_EQ(name.text, "Please enter your name to identify your printout");
    EXPECT_EQ(name.leftTwips, 500);
    EXPECT_EQ(name.topTwips, 2000);
    // The first page holds at most three blocks, so four blocks spill onto a second page.
    ASSERT_EQ(sink->pages.size(), blocks == 4 ? 2u : 1u);
    for (size_t p = 0; p < sink->pages.size(); ++p) {
      const auto& page = sink->pages[p];
      ASSERT_GE(page.size(), 5u);
      EXPECT_EQ(page[0], pad + rule);
      EXPECT_EQ(page[1], "");
      EXPECT_EQ(page[2], pad + "Ombrelle: Urea Synthesis.");
      EXPECT_EQ(page[3], pad + "Page " + std::to_string(p + 1) + " of printout for Ann");
      EXPECT_EQ(page[4], pad + rule);
    }
    // Blocks follow the banner directly, each closed by its rule alone.
    const int onFirst = blocks < 3 ? blocks : 3;
    const auto& first = sink->pages[0];
    for (int b = 0; b < onFirst; ++b) {
      // The banner takes 5 lines, and each block takes 18 lines plus its rule, which is 19.
      const size_t top = 5 + 19 * b;
      // An empty saved line is printed as the margin alone.
      for (int i = 0; i < 18; ++i) EXPECT_EQ(first[top + i], saved[18 * b + i].empty() ? pad : pad + saved[18 * b + i]);
      EXPECT_EQ(first[top + 18], pad + rule);
    }
    const auto& last = sink->pages.back();
    const size_t blocksOnLast = blocks == 4 ? 1 : onFirst;
    // The last page is the banner, its blocks, two blank lines and the closing line. With no
    // blocks that is 5 + 3 = 8 lines.
    ASSERT_EQ(last.size(), 5 + 19 * blocksOnLast + 3);
    EXPECT_EQ(last[last.size() - 3], "");
    EXPECT_EQ(last[last.size() - 2], "");
    EXPECT_EQ(last.back(), pad + "end of printout for Ann");
    if (blocks == 4) {
      // The fourth block opens page 2, straight after the banner.
      EXPECT_EQ(last[5 + 1], pad + saved[18 * 3 + 1]);
    }
  }
}

// Closing the window ends the program the same way as declining to print, and closes the file.
TEST_F(UreaForm, TheCloseBoxEndsAsWithoutPrinting) {
  form->close();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Program::get().resultsFile().isOpen());
}

// When no results file can be made, the notice says so and saving says so instead of writing.
TEST_F(UreaForm, WithoutAResultsFileSavingSaysSo) {
  // HOME is pointed at a missing directory and TEMP at a missing subfolder, so the new form can
  // find no place for a results file. The file opened by SetUp is closed first.
  const char* home = std::getenv("HOME");
  const std::string oldHome = home ? home : "";
  TearDown();
  setenv("HOME", "/nonexistent-ombrelle-home", 1);
  SetUp();
  setenv("TEMP", (temp + "/missing").c_str(), 1);
  Program::get().resultsFile().close();
  auto fresh = new Urea1(state);
  watched = fresh;
  fresh->showForm();
  // HOME is restored only after the form has started, and only if it was set before.
  if (home) setenv("HOME", oldHome.c_str(), 1);
  form = fresh;
  EXPECT_TRUE(state.resultspath.empty());
  EXPECT_TRUE(form->Label7->text().contains("results cannot be saved in this run"));
  perform();
  form->printthese_Click();
  // The save button stays offered, and the panel reports that saving failed.
  EXPECT_TRUE(shown(form->printthese));
  ASSERT_TRUE(shown(form->warning));
  EXPECT_EQ(form->warning->textLines().at(0), ombrelle::kCannotSave);
}
