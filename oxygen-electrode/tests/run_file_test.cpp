#include "run_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "incubation.h"
#include "trace.h"

using namespace brennick;
namespace fs = std::filesystem;

namespace {

class RunFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/brennick-run-XXXXXX";
    folder = mkdtemp(pattern);
    state.substratename = "succinate";
    state.substratum = 10;
    state.PO = 1.6;
    state.ADP = 0.75;
    state.inhibitor = "oligomycin";
    state.dnp = "no dinitrophenol";
  }
  void TearDown() override { fs::remove_all(folder); }

  // A whole run with every draw 0.5, written as the paced run writes it: headers, then a line a step.
  void record(RunFile& file, const std::string& path) {
    ombrelle::ScriptedRandom random{0.5};
    trace::Run run(state, random);
    file.create(path);
    for (const std::string& line : trace::runFileHeader(state)) file.writeLine(line);
    while (!run.done()) file.writeLine(run.next().fileLine);
    file.close();
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  std::string folder;
  State state;
};

TEST_F(RunFileTest, HoldsTwoHeadersAndEightHundredValuesEndedByCrLf) {
  const std::string path = folder + "/simtem.txt";
  std::ofstream(path) << "an older run\r\n";
  RunFile file;
  record(file, path);
  EXPECT_TRUE(file.complete());
  const std::string text = contents(path);
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ASSERT_GT(i, 0u);
      ASSERT_EQ(text[i - 1], '\r') << "line " << lines + 1;
      ++lines;
    }
  EXPECT_EQ(lines, 802u);
  EXPECT_EQ(text.substr(0, text.find(" 799 ")),
            "Expt 1     Incubation of mitochondria with succinate and 750 nmol ADP\r\n"
            "           with oligomycin and no dinitrophenol\r\n");
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(RunFileTest, SavedBlockIsSixHundredAndTwoLines) {
  RunFile file;
  record(file, folder + "/simtem.txt");
  const std::vector<std::string> block = savedBlock(file);
  ASSERT_EQ(block.size(), 602u);
  EXPECT_EQ(block[0], "Expt 1     Incubation of mitochondria with succinate and 750 nmol ADP");
  EXPECT_EQ(block[1], "with oligomycin and no dinitrophenol");
  EXPECT_EQ(block[2], " 799 ");
  EXPECT_EQ(block[601], file.lines()[601]);  // the last saved value is step 600 of 800
}

// The run goes on and can be saved when its file cannot be made; the block is the one the file
// would have given.
TEST_F(RunFileTest, RunFileThatCannotBeMadeKeepsTheRunInMemory) {
  RunFile good;
  record(good, folder + "/simtem.txt");
  std::ofstream(folder + "/plain") << "x";
  state.exptno = 0;
  RunFile bad;
  record(bad, folder + "/plain/simtem.txt");
  EXPECT_FALSE(bad.complete());
  EXPECT_EQ(bad.lines().size(), 802u);
  EXPECT_EQ(savedBlock(bad), savedBlock(good));
}

// Whatever happens to the run file after the run, a save copies the run the student watched.
struct ChangedAfterTheRun {
  const char* name;
  // Changes the file at the path; the run's lines as it wrote them.
  void (*change)(const std::string& path, const std::vector<std::string>& run);
};

void PrintTo(const ChangedAfterTheRun& c, std::ostream* os) { *os << c.name; }

class RunFileChangedAfterTheRun : public RunFileTest, public ::testing::WithParamInterface<ChangedAfterTheRun> {};

TEST_P(RunFileChangedAfterTheRun, IsSavedFromMemory) {
  const std::string path = folder + "/simtem.txt";
  RunFile file;
  record(file, path);
  const std::vector<std::string> watched = file.lines();
  GetParam().change(path, watched);
  const std::vector<std::string> block = savedBlock(file);
  ASSERT_EQ(block.size(), 602u);
  EXPECT_EQ(block[0], watched[0]);
  for (size_t i = 2; i < block.size(); ++i) ASSERT_EQ(block[i], watched[i]) << "value " << i - 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFileChangedAfterTheRun,
    ::testing::Values(ChangedAfterTheRun{"CutShort",
                                         [](const std::string& path, const std::vector<std::string>&) {
                                           std::ofstream(path, std::ios::binary | std::ios::trunc)
                                               << "Expt 1\r\n with\r\n 12 \r\n";
                                         }},
                      // In a folder others may write: a whole run of theirs, renamed over the name.
                      ChangedAfterTheRun{"ReplacedByAnotherRun",
                                         [](const std::string& path, const std::vector<std::string>& run) {
                                           const std::string theirs = path + ".theirs";
                                           {
                                             std::ofstream out(theirs, std::ios::binary);
                                             out << run[0] << "\r\n" << run[1] << "\r\n";
                                             for (int i = 0; i < 600; ++i) out << " 4321 \r\n";
                                           }
                                           fs::rename(theirs, path);
                                         }}),
    [](const ::testing::TestParamInfo<ChangedAfterTheRun>& info) { return std::string(info.param.name); });

// What stands at the run file's name and is not the student's own file is left as it is, never
// written through nor waited on: the run goes on in memory, and a save still has every value.
struct NotTheStudentsRunFile {
  const char* name;
  // Puts the thing at the path; a file of the student's that it leads to goes at other.
  void (*plant)(const std::string& path, const std::string& other);
};

void PrintTo(const NotTheStudentsRunFile& c, std::ostream* os) { *os << c.name; }

class RunFileNotTheStudentsOwn : public RunFileTest, public ::testing::WithParamInterface<NotTheStudentsRunFile> {};

TEST_P(RunFileNotTheStudentsOwn, IsLeftAloneAndTheRunKeptInMemory) {
  const std::string path = folder + "/simtem.txt";
  const std::string other = folder + "/thesis.txt";
  std::ofstream(other) << "my thesis";
  GetParam().plant(path, other);
  struct stat before {};
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);
  RunFile file;
  record(file, path);
  EXPECT_FALSE(file.complete());
  struct stat after {};
  ASSERT_EQ(::lstat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(contents(other), "my thesis");
  EXPECT_EQ(savedBlock(file).size(), 602u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFileNotTheStudentsOwn,
    ::testing::Values(NotTheStudentsRunFile{"ASymbolicLink",
                                            [](const std::string& path, const std::string& other) {
                                              ASSERT_EQ(::symlink(other.c_str(), path.c_str()), 0);
                                            }},
                      NotTheStudentsRunFile{"AHardLinkToAnotherFile",
                                            [](const std::string& path, const std::string& other) {
                                              ASSERT_EQ(::link(other.c_str(), path.c_str()), 0);
                                            }},
                      // With no reader, an open that waited would hold the run for ever.
                      NotTheStudentsRunFile{"AFifo",
                                            [](const std::string& path, const std::string&) {
                                              ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                            }}),
    [](const ::testing::TestParamInfo<NotTheStudentsRunFile>& info) { return std::string(info.param.name); });

TEST(RunFile, NothingRunNothingSaved) {
  RunFile file;
  EXPECT_TRUE(savedBlock(file).empty());
}

struct PathCase {
  const char* name;
  const char* results;
  const char* run;
};

class RunPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RunPath, BesideTheResultsFile) { EXPECT_EQ(runPathFor(GetParam().results), GetParam().run); }

INSTANTIATE_TEST_SUITE_P(Paths, RunPath,
                         ::testing::Values(PathCase{"Plain", "/tmp/a/simout.txt", "/tmp/a/simtem.txt"},
                                           PathCase{"Numbered", "/home/s/simout-2.txt", "/home/s/simtem-2.txt"}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(RunPath, WithoutResultsFileInTheTempFolder) {
  const char* old = std::getenv("TEMP");
  const std::string saved = old ? old : "";
  setenv("TEMP", "/some/temp", 1);
  EXPECT_EQ(runPathFor(""), "/some/temp/simtem.txt");
  if (old) setenv("TEMP", saved.c_str(), 1);
  else unsetenv("TEMP");
}

}  // namespace
