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

TEST_F(RunFileTest, FileCutShortAfterTheRunIsSavedFromMemory) {
  const std::string path = folder + "/simtem.txt";
  RunFile file;
  record(file, path);
  const std::vector<std::string> whole = savedBlock(file);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "Expt 1\r\n with\r\n 12 \r\n";
  EXPECT_EQ(savedBlock(file), whole);
}

TEST_F(RunFileTest, LinkInPlaceOfTheFileIsReplacedNotFollowed) {
  const std::string target = folder + "/precious.txt";
  std::ofstream(target) << "keep me";
  const std::string path = folder + "/simtem.txt";
  ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
  RunFile file;
  record(file, path);
  EXPECT_TRUE(file.complete());
  EXPECT_EQ(contents(target), "keep me");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(savedBlock(file).size(), 602u);
}

// A hard link at the run file's name to another of the student's files is not emptied: the run
// goes on in memory, and a save still has every value.
TEST_F(RunFileTest, HardLinkInPlaceOfTheFileIsLeftAlone) {
  const std::string other = folder + "/thesis.txt";
  std::ofstream(other) << "my thesis";
  const std::string path = folder + "/simtem.txt";
  ASSERT_EQ(::link(other.c_str(), path.c_str()), 0);
  RunFile file;
  record(file, path);
  EXPECT_FALSE(file.complete());
  EXPECT_EQ(contents(other), "my thesis");
  EXPECT_EQ(savedBlock(file).size(), 602u);
}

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
