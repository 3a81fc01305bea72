// The exerciser must see the faults it is there to find. A small program made for the purpose
// offers one fault at a time; the exerciser's run over it must fail with that fault, and a run over
// the sound version of the program must pass having saved and printed.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <chrono>
#include <thread>

#include "case_name.h"
#include "form.h"
#include "hostile_prompt.h"
#include "monkey.h"
#include "print_line.h"
#include "program.h"
#include "save_and_end.h"
#include "trail.h"

namespace {

using exerciser::Monkey;
using exerciser::ProgramAdapter;
using exerciser::RunOptions;
using ombrelle::Program;

enum class Fault {
  None,
  PartBlock,
  LostLines,
  BareLineFeed,
  Slow,
  Modal,
  EndlessPrompt,
  HiddenForever,
  Unprinted,
  UseAfterFree,
  CallsExit,
  DividesByZero,
  SilentSave
};

// Saves blocks of three lines, prints them and ends; `fault` adds one button that does harm.
class Fake : public ombrelle::Form {
 public:
  explicit Fake(Fault fault) : Form("fake", "Fake") {
    connect(addButton("save", "save", {10, 10, 100, 25}), &QPushButton::clicked, this, [] { saveBlock(3); });
    connect(addButton("print", "print", {10, 40, 100, 25}), &QPushButton::clicked, this, [fault] {
      ombrelle::PrintoutStyle style;
      style.title = "Fake";
      style.blockLength = 3;
      if (fault == Fault::Unprinted) {
        // Prints from a file that has lost its first block.
        std::vector<std::string> lines = ombrelle::ResultsFile::readLines(Program::get().resultsFile().path());
        if (lines.size() >= 3) lines.erase(lines.begin(), lines.begin() + 3);
        auto sink = Program::get().makePageSink();
        ombrelle::printResults(style, lines, "x", *sink);
        Program::get().end();
        return;
      }
      ombrelle::printAndEnd(style);
    });
    connect(addButton("end", "end", {10, 70, 100, 25}), &QPushButton::clicked, this, [] { Program::get().end(); });
    QPushButton* harm = addButton("harm", "harm", {10, 100, 100, 25});
    connect(harm, &QPushButton::clicked, this, [this, fault, harm] { doHarm(fault, harm); });
    harm->setVisible(fault != Fault::None && fault != Fault::Unprinted);
  }
  void Form_Load() override { Program::get().resultsFile().open(); }

 private:
  static void saveBlock(int lines) {
    ombrelle::BlockLines block;
    for (int i = 0; i < lines; ++i) block.print({"line", i + 1, "of a block"});
    Program::get().resultsFile().append(block.finish());
  }
  void doHarm(Fault fault, QWidget* harm) {
    switch (fault) {
      case Fault::PartBlock: saveBlock(2); break;
      case Fault::LostLines: Program::get().resultsFile().open(); break;  // empties the file
      case Fault::BareLineFeed: Program::get().resultsFile().append({"typed\nanswer", "b", "c"}); break;
      case Fault::Slow: std::this_thread::sleep_for(std::chrono::milliseconds(1200)); break;
      case Fault::Modal: QMessageBox::information(this, "Fake", "a box nobody answers"); break;
      case Fault::EndlessPrompt:
        while (ombrelle::inputBox("never satisfied", "", "", 0, 0).text != "a text no table holds") {
        }
        break;
      case Fault::HiddenForever: hide(); break;
      case Fault::SilentSave: harm->hide(); break;
      case Fault::CallsExit: std::exit(0);
      case Fault::DividesByZero: {
        volatile double zero = 0;
        volatile double quotient = 1.0 / zero;
        (void)quotient;
        break;
      }
      case Fault::UseAfterFree: {
        auto* freed = new std::vector<int>(4, 1);
        delete freed;
        volatile int read = (*freed)[2];
        (void)read;
        break;
      }
      case Fault::None:
      case Fault::Unprinted: break;
    }
  }
};

exerciser::RunSummary exercise(Fault fault, long actions = 400, bool fpTraps = false) {
  ProgramAdapter adapter;
  adapter.name = "Fake";
  adapter.blockLength = 3;
  adapter.saveControls = {"fake/save", "fake/harm"};
  adapter.start = [fault] {
    auto* form = new Fake(fault);
    form->showForm();
    return std::shared_ptr<void>();
  };
  RunOptions options;
  options.seed = 7;
  options.actions = actions;
  options.fpTraps = fpTraps;
  return Monkey(adapter, options).run();
}

TEST(Monkey, SoundProgramPassesHavingSavedAndPrinted) {
  const exerciser::RunSummary s = exercise(Fault::None);
  EXPECT_EQ(s.fault, "");
  EXPECT_GT(s.saves, 0);
  EXPECT_GT(s.printouts, 0);
  EXPECT_GT(s.episodes, 5);
  EXPECT_EQ(s.actions, 400);
}

struct FaultCase {
  Fault fault;
  const char* reported;
};

class MonkeyFinds : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MonkeyFinds, TheFault) {
  const exerciser::RunSummary s = exercise(GetParam().fault);
  EXPECT_NE(s.fault.find(GetParam().reported), std::string::npos) << "reported: " << s.fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeyFinds,
    ::testing::Values(FaultCase{Fault::PartBlock, "not whole blocks of 3 lines"},
                      FaultCase{Fault::LostLines, "saved results were lost"},
                      FaultCase{Fault::BareLineFeed, "bare line feed"},
                      FaultCase{Fault::Slow, "over the limit of 1000 ms"},
                      FaultCase{Fault::Modal, "a modal window opened"},
                      FaultCase{Fault::HiddenForever, "no window is showing"},
                      FaultCase{Fault::Unprinted, "is not in the printout"},
                      FaultCase{Fault::SilentSave, "went away as after a save, but nothing was written"}),
    ombrelle::testing::rowNames<FaultCase>([](const FaultCase& c) { return std::string(c.reported); }));

// A prompt that refuses every answer holds the handler for ever: the run reports it and ends.
TEST(MonkeyDeathTest, EndlessPromptIsReportedAsAHang) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exercise(Fault::EndlessPrompt), ::testing::ExitedWithCode(3), "asked 201 prompts");
}

// A program that leaves by exit() would end the run with success; the guard turns it into a failure.
TEST(MonkeyDeathTest, ExitInsteadOfProgramEndFailsTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        exerciser::installExitGuard();
        exercise(Fault::CallsExit);
      },
      ::testing::ExitedWithCode(5), "called exit\\(\\) instead of ending through Program::end\\(\\)");
}

// With the traps on, a division by zero in a handler stops the run there, with the trail.
TEST(MonkeyDeathTest, DivisionByZeroIsTrapped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        exerciser::installDeathReport();
        exercise(Fault::DividesByZero, 400, true);
      },
      "exerciser FAILURE(.|\\n)*click fake/harm");
}

TEST(Monkey, DivisionByZeroPassesWithoutTheTraps) { EXPECT_EQ(exercise(Fault::DividesByZero).fault, ""); }

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the process; the report is followed by the seed and the last actions.
TEST(MonkeyDeathTest, SanitizerReportIsFollowedByTheTrail) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        exerciser::installDeathReport();
        exercise(Fault::UseAfterFree);
      },
      "heap-use-after-free(.|\n)*exerciser FAILURE(.|\n)*seed 7(.|\n)*click fake/harm(.|\n)*replay");
}
#endif

// A short run gets past what holds a random student back to what lies behind: mutate's first form
// lets no one on before every codon and the charge are answered right (its adapter knows the
// answers); Sidrane offers its save only after ten weeks of an experiment, and Quorvel's food
// intake after nine, each with the other studies a click away all along; Peptide's hplc offers
// the next studies only once its traces are drawn.
struct ReachCase {
  const char* program;
  std::vector<const char*> clicked;  // "form/control", each clicked at least once
  long actions = 400;
  std::uint64_t seed = 7;
  bool printsASavedBlock = false;  // some printout holds every block saved before it
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.program; }

class MonkeyReaches : public ::testing::TestWithParam<ReachCase> {};

TEST_P(MonkeyReaches, WhatLiesBehind) {
  const std::vector<ProgramAdapter> all = exerciser::adapters();
  const auto adapter =
      std::find_if(all.begin(), all.end(), [](const ProgramAdapter& a) { return a.name == GetParam().program; });
  ASSERT_NE(adapter, all.end());
  RunOptions options;
  options.seed = GetParam().seed;
  options.actions = GetParam().actions;
  const exerciser::RunSummary s = Monkey(*adapter, options).run();
  EXPECT_EQ(s.fault, "");
  for (const char* control : GetParam().clicked)
    EXPECT_EQ(s.clicked.count(control), 1u) << control << " was never clicked";
  if (GetParam().printsASavedBlock) {
    EXPECT_GT(s.printoutsWithSavedBlocks, 0)
        << s.saves << " saves, " << s.printouts << " printouts, none with a saved block";
  }
}

// The screening, the blot onto minimal medium, a colony's exon sequenced, its changed amino acid
// named right (OK shows only then) and its peptide's charge (which brings the way back).
const std::vector<const char*> kPlatesAndAMutant = {"Form1/mutate",   "Form2/blot", "Form2/sequence",
                                                    "form3/identify", "form3/OK",   "form3/mutate"};

INSTANTIATE_TEST_SUITE_P(
    Programs, MonkeyReaches,
    ::testing::Values(
        ReachCase{"mutate", kPlatesAndAMutant}, ReachCase{"Pelloric", kPlatesAndAMutant},
        // Each study's end: the save, the print-and-end after it, another experiment.
        ReachCase{"Sidrane",
                  {"protreq/printit", "protreq/Command5", "protreq/Command7", "essentials/printit", "eaarqt/Command7"},
                  2000, 8, true},
        // The ninth week's save and a new experiment; the diary's day overfull.
        ReachCase{"Quorvel", {"varyen/printit", "varyen/newexpt", "Activit/Command1"}, 1500, 3, true},
        ReachCase{"Peptide",
                  {"pept2/amino", "pept2/another_sample", "pept2/checkseq", "pept2/cleavage", "pept6/cleavage"},
                  1500, 3}),
    ombrelle::testing::rowNames<ReachCase>([](const ReachCase& c) { return std::string(c.program); }));

TEST(Monkey, EpisodeSeedsDifferByProgramAndEpisodeAndStayFixed) {
  EXPECT_EQ(Monkey::episodeSeed(1, "Enzyme", 3), Monkey::episodeSeed(1, "Enzyme", 3));
  EXPECT_NE(Monkey::episodeSeed(1, "Enzyme", 3), Monkey::episodeSeed(1, "Enzyme", 4));
  EXPECT_NE(Monkey::episodeSeed(1, "Enzyme", 3), Monkey::episodeSeed(1, "Urea", 3));
  EXPECT_NE(Monkey::episodeSeed(1, "Enzyme", 3), Monkey::episodeSeed(2, "Enzyme", 3));
}

TEST(Monkey, PrintedLineShowsTheFileLineMovedRight) {
  EXPECT_TRUE(Monkey::printedLineShows("         pH 7 ", "pH 7"));
  EXPECT_TRUE(Monkey::printedLineShows("         ", ""));
  EXPECT_FALSE(Monkey::printedLineShows("         pH 7", "pH 8"));
  EXPECT_FALSE(Monkey::printedLineShows("   x pH 7", "pH 7"));
}

TEST(Monkey, BlocksMustBePrintedInOrder) {
  const std::vector<std::vector<std::string>> blocks = {{"a", "b"}, {"c", "d"}};
  EXPECT_EQ(Monkey::firstBlockNotPrinted(blocks, {{" banner", " a", " b", " rule"}, {" c", " d"}}), -1);
  EXPECT_EQ(Monkey::firstBlockNotPrinted(blocks, {{" a", " c", " d"}}), 0);
  EXPECT_EQ(Monkey::firstBlockNotPrinted(blocks, {{" c", " d", " a", " b"}}), 1);
}

TEST(HostilePrompt, TriesEachNamedNumberAndOneEitherSide) {
  const std::vector<std::string> answers =
      exerciser::HostilePrompt::numbersNamedBy({"You must choose a value between 1 - 14", "", "7", 0, 0});
  for (const char* expected : {"0", "1", "2", "13", "14", "15", "6", "7", "8"})
    EXPECT_NE(std::find(answers.begin(), answers.end(), expected), answers.end()) << expected;
}

}  // namespace
