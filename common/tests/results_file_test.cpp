#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "file_size_limit.h"
#include "results_file.h"
#include "results_notice.h"

using namespace ombrelle;
using ombrelle::testing::FileSizeLimit;
namespace fs = std::filesystem;

// Points TEMP, TMPDIR and HOME at folders of the test's choosing, and puts them back.
class ResultsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TEMP", "TMPDIR", "HOME"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    char pattern[] = "/tmp/ombrelle-rf-XXXXXX";
    root = mkdtemp(pattern);
    fs::create_directories(root + "/temp");
    fs::create_directories(root + "/home");
    std::ofstream(root + "/plainfile") << "x";
    setenv("TEMP", (root + "/temp").c_str(), 1);
    setenv("HOME", (root + "/home").c_str(), 1);
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    fs::remove_all(root);
  }
  // A folder that no one can write, root included: its parent is a plain file.
  std::string unwritable() const { return root + "/plainfile/sub"; }

  std::string root;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ResultsFileTest, CreatedEmptyInTempAndAppendedWithCrLf) {
  std::ofstream(root + "/temp/simout.txt") << "old results\r\n";
  ResultsFile file;
  ASSERT_TRUE(file.open());
  EXPECT_EQ(file.path(), root + "/temp/simout.txt");
  EXPECT_EQ(fs::file_size(file.path()), 0u);  // an earlier run's file is emptied
  ASSERT_TRUE(file.append({"one", "", "three"}));
  std::ifstream in(file.path(), std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "one\r\n\r\nthree\r\n");  // flushed at once, before the file is closed
  file.close();
  EXPECT_FALSE(file.append({"late"}));  // nothing is written once the file is closed
  EXPECT_EQ(ResultsFile::readLines(file.path()), (std::vector<std::string>{"one", "", "three"}));
}

// The start-up notice names a folder whose name is not UTF-8 by its bytes, as the closing notices do.
TEST_F(ResultsFileTest, TheNoticeTellsATempNamedInLatin1ByItsBytes) {
  fs::create_directory(root + "/caf\xe9");
  setenv("TEMP", (root + "/caf\xe9").c_str(), 1);
  ResultsFile file;
  ASSERT_TRUE(file.open());
  const std::vector<std::string> notice = resultsNotice(NoticeWording{}, file.path());
  EXPECT_EQ(notice.back(), " Your selected results will be saved in a file called " + root + "/caf\\xE9/simout.txt");
}

TEST_F(ResultsFileTest, TempUnsetUsesTheSystemTemporaryFolder) {
  unsetenv("TEMP");
  setenv("TMPDIR", (root + "/home").c_str(), 1);
  ResultsFile file;
  ASSERT_TRUE(file.open());
  EXPECT_EQ(file.path(), root + "/home/simout.txt");
}

TEST_F(ResultsFileTest, TempUnwritableFallsBackToHome) {
  setenv("TEMP", unwritable().c_str(), 1);
  ResultsFile file;
  ASSERT_TRUE(file.open());
  EXPECT_EQ(file.path(), root + "/home/simout.txt");
}

TEST_F(ResultsFileTest, BothUnwritableMeansNoResultsThisRun) {
  setenv("TEMP", unwritable().c_str(), 1);
  setenv("HOME", (root + "/plainfile/home").c_str(), 1);
  ResultsFile file;
  EXPECT_FALSE(file.open());
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(file.path().empty());
  EXPECT_FALSE(file.append({"a block"}));
}

// What stands at simout.txt and is not the student's own is left as it is, and the next name used.
struct NotTheStudentsOwn {
  const char* name;
  // Puts the thing at the path; false when this machine cannot (another owner needs root).
  bool (*plant)(const std::string& path, const std::string& root);
};

void PrintTo(const NotTheStudentsOwn& c, std::ostream* os) { *os << c.name; }

class ResultsFileNotTheStudentsOwn : public ResultsFileTest,
                                     public ::testing::WithParamInterface<NotTheStudentsOwn> {};

TEST_P(ResultsFileNotTheStudentsOwn, IsLeftUntouchedAndTheNextNameUsed) {
  const std::string there = root + "/temp/simout.txt";
  if (!GetParam().plant(there, root)) GTEST_SKIP() << "this machine cannot plant it";
  struct stat before {};
  ASSERT_EQ(::lstat(there.c_str(), &before), 0);
  ResultsFile file;
  ASSERT_TRUE(file.open());
  EXPECT_EQ(file.path(), root + "/temp/simout-2.txt");
  ASSERT_TRUE(file.append({"saved"}));
  struct stat after {};
  ASSERT_EQ(::lstat(there.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsFileNotTheStudentsOwn,
    ::testing::Values(
        // Not removed either: by then the name may be another program's fresh file.
        NotTheStudentsOwn{"ASymbolicLink",
                          [](const std::string& path, const std::string& root) {
                            std::ofstream(root + "/precious.txt") << "keep me";
                            fs::create_symlink(root + "/precious.txt", path);
                            return true;
                          }},
        NotTheStudentsOwn{"AHardLinkToAnotherFile",
                          [](const std::string& path, const std::string& root) {
                            std::ofstream(root + "/thesis.txt") << std::string(1800, 't');
                            fs::create_hard_link(root + "/thesis.txt", path);
                            return true;
                          }},
        NotTheStudentsOwn{"AnotherUsersFileAnyoneCanWrite",
                          [](const std::string& path, const std::string&) {
                            std::ofstream(path) << "another user's";
                            return ::chmod(path.c_str(), 0666) == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
                          }},
        NotTheStudentsOwn{"AFifo", [](const std::string& path, const std::string&) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        NotTheStudentsOwn{"AFolder",
                          [](const std::string& path, const std::string&) { return fs::create_directory(path); }}),
    [](const ::testing::TestParamInfo<NotTheStudentsOwn>& info) { return std::string(info.param.name); });

// The results file may hold the student's name and results in a folder every user can read: it
// is for the student alone, whether made afresh or an earlier run's file emptied.
TEST_F(ResultsFileTest, IsForItsUserAlone) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "an earlier run's file" : "made afresh");
    const std::string path = root + "/temp/simout.txt";
    if (earlier) {
      std::ofstream(path) << "old";
      ::chmod(path.c_str(), 0644);
    }
    ResultsFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.path(), path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

TEST_F(ResultsFileTest, ASecondProgramGetsItsOwnFileAndEmptiesNothing) {
  ResultsFile first;
  ASSERT_TRUE(first.open());
  ASSERT_TRUE(first.append({"first program's block"}));
  ResultsFile second;
  ASSERT_TRUE(second.open());
  EXPECT_EQ(second.path(), root + "/temp/simout-2.txt");
  EXPECT_EQ(ResultsFile::readLines(first.path()), std::vector<std::string>{"first program's block"});
  first.release();
  ResultsFile third;  // the first file is free again
  ASSERT_TRUE(third.open());
  EXPECT_EQ(third.path(), root + "/temp/simout.txt");
}

// The end button closes the file for writing; the file and its lock stay held until the program
// ends, so a program started meanwhile cannot empty it.
TEST_F(ResultsFileTest, ClosedForWritingItIsStillHeld) {
  ResultsFile first;
  ASSERT_TRUE(first.open());
  ASSERT_TRUE(first.append({"one", "two"}));
  first.close();
  EXPECT_FALSE(first.isOpen());
  EXPECT_TRUE(first.isHeld());
  EXPECT_FALSE(first.append({"late"}));
  EXPECT_EQ(first.savedLines(), 2u);  // a refused append counts for nothing
  ResultsFile second;
  ASSERT_TRUE(second.open());
  EXPECT_EQ(second.path(), root + "/temp/simout-2.txt");
  EXPECT_EQ(first.readBack(), (std::vector<std::string>{"one", "two"}));
  first.release();
  EXPECT_FALSE(first.isHeld());
  ResultsFile third;
  ASSERT_TRUE(third.open());
  EXPECT_EQ(third.path(), root + "/temp/simout.txt");
  EXPECT_EQ(third.savedLines(), 0u);
}

// Read back through the held file: this run's lines even when its name has gone or names another
// file now; what was cut from it is missing, and the count of saved lines tells.
TEST_F(ResultsFileTest, ReadBackIsTheHeldFileWhateverItsNameNowNames) {
  ResultsFile file;
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append({"one", "two", "three"}));
  const std::string path = file.path();
  fs::rename(path, root + "/moved.txt");
  std::ofstream(path) << "someone else's\r\n";
  bool ok = false;
  EXPECT_EQ(file.readBack(&ok), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(file.isAtItsPath());
  fs::resize_file(root + "/moved.txt", std::string("one\r\n").size());
  EXPECT_EQ(file.readBack(), std::vector<std::string>{"one"});
  EXPECT_EQ(file.savedLines(), 3u);
}

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

// A save that fails part-way leaves no half block behind: the file holds whole blocks only, reads
// back as what was saved, and the next save adds one whole block where the failed one began.
TEST_F(ResultsFileTest, ASaveThatFailsPartWayIsTakenBack) {
  ResultsFile file;
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append({"first 1", "first 2"}));
  const std::string first = "first 1\r\nfirst 2\r\n";
  {
    FileSizeLimit full(first.size() + 10);
    EXPECT_FALSE(file.append({"second 1", "second 2", "second 3"}));
  }
  EXPECT_EQ(contents(file.path()), first);
  EXPECT_EQ(file.savedLines(), 2u);
  ASSERT_TRUE(file.append({"third 1"}));
  EXPECT_EQ(contents(file.path()), first + "third 1\r\n");
  bool whole = false;
  file.readBack(nullptr, &whole);
  EXPECT_TRUE(whole);
}

TEST_F(ResultsFileTest, ReadsLfEndedLinesToo) {
  std::ofstream(root + "/lf.txt") << "a\nb\n";
  bool ok = false;
  EXPECT_EQ(ResultsFile::readLines(root + "/lf.txt", &ok), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(ok);
  ResultsFile::readLines(root + "/missing.txt", &ok);
  EXPECT_FALSE(ok);
}
