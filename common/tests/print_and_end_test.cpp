#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QPrinterInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "file_size_limit.h"
#include "printer_sink.h"
#include "save_and_end.h"
#include "program.h"
#include "program_fixture.h"

using namespace ombrelle;
using ombrelle::testing::FileSizeLimit;
using ombrelle::testing::ProgramFixture;
namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The names in a folder.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The longest name a file system takes (255 bytes), for a PDF at a path the student names; and one
// of two-byte characters, which a name made from it cannot take whole.
const std::string kLongestName = std::string(251, 'n') + ".pdf";
const std::string kLongestUtf8Name = [] {
  std::string name;
  for (int i = 0; i < 125; ++i) name += "\xc3\xa9";
  return name + "n.pdf";
}();

bool isUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString() == bytes;
}

// What stands at a path: whether anything does, which file, and its bytes when it is a regular file.
struct Standing {
  bool there = false;
  struct stat st {};
  std::string bytes;
};

Standing standingAt(const std::string& path) {
  Standing s;
  s.there = ::lstat(path.c_str(), &s.st) == 0;
  if (s.there && S_ISREG(s.st.st_mode)) s.bytes = contents(path);
  return s;
}

// Another account's file, put at the name by renaming it there (theirs where this machine lets the
// test give it away).
bool theirFileAt(const std::string& path) {
  const std::string made = path + ".theirs";
  std::ofstream(made) << "their own text";
  const bool given = ::chown(made.c_str(), 65534, 65534) == 0;
  fs::rename(made, path);
  return given;
}

// Another account's link, and FIFO, at the name; false where this machine cannot give it away.
bool theirLinkAt(const std::string& path) {
  return ::symlink("their-file", path.c_str()) == 0 && ::lchown(path.c_str(), 65534, 65534) == 0;
}
bool theirFifoAt(const std::string& path) {
  return ::mkfifo(path.c_str(), 0600) == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
}

// What is done in the PDF's way, as another account could in a folder that lets others rename and
// delete, and what the folder held then.
struct Meddling {
  // Once the printout has begun, while its pages are made; returns the names it put in the folder.
  std::set<std::string> (*onceBegun)(const std::string& pdf) = nullptr;
  // Once the PDF is whole in its fresh file, just before it is moved into place; false when this
  // machine cannot do it (another owner needs root).
  bool (*onceWhole)(const std::string& fresh, const std::string& pdf) = nullptr;
  // The same, in the instant after the path was looked at a last time, as the PDF is moved.
  bool (*atTheMove)(const std::string& fresh, const std::string& pdf) = nullptr;
  // The file system renames with no flags: it neither refuses to replace nor exchanges two names.
  bool noRenameFlags = false;
  std::string folder, pdf;

  std::set<std::string> put;  // what onceBegun put
  bool couldMeddle = true;
  std::string fresh;  // the fresh file, once whole
  std::set<std::string> namesWhenWhole, namesAfter;  // the folder's names then, and just after meddling
  Standing atPdf;  // what stood at the path just after
  // The fresh file and the folder that holds it, once whole: the printout's own.
  std::set<std::pair<dev_t, ino_t>> own;
  // The printout's own folder's, while the PDF is in it; 0 where its name holds no folder then.
  mode_t ownFolderMode = 0;
};

// The real sink, with the meddling done in its way.
class MeddledSink : public PrinterSink {
 public:
  MeddledSink(const std::string& resultsPath, Meddling& m) : PrinterSink(Program::get().name(), resultsPath), m_(m) {}
  bool begin(const std::string& fontName) override {
    if (!PrinterSink::begin(fontName)) return false;
    if (m_.onceBegun) m_.put = m_.onceBegun(m_.pdf);
    return true;
  }

 protected:
  void written(const std::string& freshPath) override {
    m_.fresh = freshPath;
    m_.namesWhenWhole = namesIn(m_.folder);
    for (const fs::path& p : {fs::path(freshPath), fs::path(freshPath).parent_path()}) {
      struct stat st {};
      if (::lstat(p.c_str(), &st) == 0) m_.own.insert({st.st_dev, st.st_ino});
      if (p != fs::path(freshPath) && S_ISDIR(st.st_mode)) m_.ownFolderMode = st.st_mode;
    }
    if (m_.onceWhole) m_.couldMeddle = m_.onceWhole(freshPath, m_.pdf);
    m_.namesAfter = namesIn(m_.folder);
    m_.atPdf = standingAt(m_.pdf);
  }
  void aboutToMove() override {
    if (!m_.atTheMove) return;
    m_.couldMeddle = m_.atTheMove(m_.fresh, m_.pdf);
    m_.namesAfter = namesIn(m_.folder);
    m_.atPdf = standingAt(m_.pdf);
  }
  int renameWith(int fromFd, const char* from, int toFd, const char* to, unsigned flags) override {
    if (m_.noRenameFlags && flags != 0) {
      errno = EINVAL;
      return -1;
    }
    return PrinterSink::renameWith(fromFd, from, toFd, to, flags);
  }

 private:
  Meddling& m_;
};

}  // namespace

class PrintAndEnd : public ProgramFixture {
 protected:
  PrintoutStyle style() {
    PrintoutStyle s;
    s.title = "Ombrelle: Enzyme Assay.";
    return s;
  }
};

TEST_F(PrintAndEnd, ClosesAsksTheNamePrintsAndEnds) {
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append(std::vector<std::string>(20, "line")));
  prompt->push("Ann Student");
  printAndEnd(style());
  ASSERT_EQ(prompt->asked().size(), 1u);
  EXPECT_EQ(prompt->asked()[0].text, "Please enter your name to identify your printout");
  EXPECT_EQ(prompt->asked()[0].leftTwips, 2000);
  EXPECT_EQ(prompt->asked()[0].topTwips, 5000);
  ASSERT_TRUE(sink);
  EXPECT_EQ(sink->pages[0][3], std::string(9, ' ') + "Page 1 of printout for Ann Student");
  EXPECT_EQ(sink->pages[0].back(), std::string(9, ' ') + "end of printout for Ann Student");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(ResultsFile::readLines(file.path()).size(), 20u);  // the printout keeps the file
}

TEST_F(PrintAndEnd, CancelledNamePrintsAnEmptyName) {
  ASSERT_TRUE(Program::get().resultsFile().open());
  printAndEnd(style());  // the scripted prompt has no answer: Cancel
  ASSERT_TRUE(sink);
  EXPECT_EQ(sink->pages[0].back(), std::string(9, ' ') + "end of printout for ");
  EXPECT_TRUE(ended);
}

// Where the PDF went, said as it happened: asked for by OMBRELLE_PRINTOUT, or made because the
// machine has no printer. What stood at the path asked for is replaced once the PDF is whole, a
// link never followed; the PDF's own name keeps the bytes of the folder's. Another account that
// takes or swaps names in the folder while the pages are made neither stops the printout nor has
// its own file told as the student's.
struct MadePdf {
  const char* name;
  const char* asked;   // OMBRELLE_PRINTOUT under the run's folder; nullptr: no printer, a fresh PDF
  const char* tempFolder;  // TEMP under the run's folder; nullptr: the run's folder itself
  void (*plant)(const std::string& path, const std::string& essay);
  int umask = -1;  // the umask while the printout is made; -1: the process's own
  // Done once the printout has begun, to the path asked for or the program's first name; returns
  // the names it put in the folder.
  std::set<std::string> (*meddle)(const std::string& pdf) = nullptr;
  const char* savedAs = nullptr;  // the name the PDF takes when not that one
  const char* told = nullptr;     // its path after the run's folder as the notice tells it, when not as it is
  bool relative = false;          // OMBRELLE_PRINTOUT names it from the working folder
  // Done in the instant after the path was looked at a last time, as the PDF is moved.
  bool (*atTheMove)(const std::string& fresh, const std::string& pdf) = nullptr;
  bool noRenameFlags = false;  // the file system renames with no flags
};

void PrintTo(const MadePdf& c, std::ostream* os) { *os << c.name; }

class PrintAndEndMakesAPdf : public PrintAndEnd, public ::testing::WithParamInterface<MadePdf> {};

TEST_P(PrintAndEndMakesAPdf, SaysWhereAndWhy) {
  const MadePdf& c = GetParam();
  if (!c.asked && !QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  std::string folder = temp;
  if (c.tempFolder) {
    folder = temp + "/" + c.tempFolder;
    fs::create_directory(folder);
    setenv("TEMP", folder.c_str(), 1);
  }
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append({"a saved line"}));
  Program::get().setName("Enzyme");
  const std::string pdf = folder + "/" + (c.asked ? c.asked : "Enzyme-printout.pdf");
  const std::string saved = c.savedAs ? folder + "/" + c.savedAs : pdf;
  const std::string essay = temp + "/essay.txt";
  std::ofstream(essay) << "a student's essay";
  if (c.plant) c.plant(pdf, essay);
  if (c.asked) setenv("OMBRELLE_PRINTOUT", c.relative ? c.asked : pdf.c_str(), 1);
  else unsetenv("OMBRELLE_PRINTOUT");
  std::set<std::string> names = namesIn(folder);
  names.insert(fs::path(saved).filename());
  Meddling m;
  m.onceBegun = c.meddle;
  m.atTheMove = c.atTheMove;
  m.noRenameFlags = c.noRenameFlags;
  m.folder = folder;
  m.pdf = pdf;
  Program::get().setPageSinkFactory([&] { return std::make_unique<MeddledSink>(file.path(), m); });
  QString notice;
  Program::get().setTellHandler([&](const QString& message) { notice = message; });
  prompt->push("Ann");
  const mode_t processMask = currentUmask();
  const mode_t mask = c.umask >= 0 ? static_cast<mode_t>(c.umask) : processMask;
  const fs::path workingFolder = fs::current_path();
  if (c.relative) fs::current_path(folder);
  ::umask(mask);
  printAndEnd(style());
  ::umask(processMask);
  fs::current_path(workingFolder);
  unsetenv("OMBRELLE_PRINTOUT");
  const QString told =
      c.told ? QString::fromStdString(temp + "/") + QString::fromUtf8(c.told) : QString::fromStdString(saved);
  EXPECT_TRUE(notice.endsWith("\n" + told)) << notice.toStdString();
  EXPECT_EQ(notice.contains("There is no printer"), !c.asked) << notice.toStdString();
  struct stat st {};
  ASSERT_EQ(::lstat(saved.c_str(), &st), 0) << "no PDF at " << saved;
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(contents(saved).substr(0, 5), "%PDF-");
  // A PDF the program names itself may be in the shared temporary folder: for the student alone.
  // One at a path the student chose has the usual mode, as the umask says.
  EXPECT_EQ(st.st_mode & 0777, c.asked ? 0666 & ~mask : 0600);
  // The folder the pages were written in, beside the path, is for the student alone, whatever the
  // umask (unless another account took its name meanwhile).
  if (m.put.empty() || m.ownFolderMode != 0) {
    EXPECT_EQ(m.ownFolderMode & 07777, 0700u) << std::oct << m.ownFolderMode;
  }
  EXPECT_TRUE(contents(essay) == "a student's essay") << "the essay was written";
  // What another account put stays as it was.
  names.insert(m.put.begin(), m.put.end());
  for (const std::string& theirs : m.put) {
    if (fs::is_regular_file(folder + "/" + theirs)) {
      EXPECT_EQ(contents(folder + "/" + theirs), "their own text");
    }
  }
  EXPECT_EQ(namesIn(folder), names) << "nothing left beside the PDF";
  // A name made beside the path for the printout is cut, where it must be, between characters.
  if (isUtf8(fs::path(pdf).filename())) {
    for (const std::string& made : m.namesWhenWhole) EXPECT_TRUE(isUtf8(made)) << made;
  }
  EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintAndEndMakesAPdf,
    ::testing::Values(
        MadePdf{"Asked", "asked.pdf", nullptr, nullptr},
        MadePdf{"NoPrinter", nullptr, nullptr, nullptr},
        MadePdf{"AskedOverALink", "asked.pdf", nullptr,
                [](const std::string& path, const std::string& essay) { fs::create_symlink(essay, path); }},
        MadePdf{"AskedOverAnEarlierPrintout", "asked.pdf", nullptr,
                [](const std::string& path, const std::string&) {
                  std::ofstream(path) << "an earlier printout";
                  ::chmod(path.c_str(), 0600);
                }},
        // A name that is not UTF-8 is told with its bytes, escaped.
        MadePdf{"NoPrinterInATempNamedInLatin1", nullptr, "caf\xe9", nullptr, -1, nullptr, nullptr,
                "caf\\xE9/Enzyme-printout.pdf"},
        MadePdf{"AskedForANameInLatin1", "caf\xe9.pdf", nullptr, nullptr, -1, nullptr, nullptr, "caf\\xE9.pdf"},
        // Told with the folder it was taken in.
        MadePdf{"AskedFromTheWorkingFolder", "asked.pdf", nullptr, nullptr, -1, nullptr, nullptr, nullptr, true},
        MadePdf{"AskedUnderUmask002", "asked.pdf", nullptr, nullptr, 002},
        // Any name the file system takes: the names made beside it must not pass the limit.
        MadePdf{"AskedForTheLongestName", kLongestName.c_str(), nullptr, nullptr},
        MadePdf{"AskedForTheLongestNameInUtf8", kLongestUtf8Name.c_str(), nullptr, nullptr},
        // The name beside the path, where the pages are written, is swapped for another account's file.
        MadePdf{"AskedWhileAnotherAccountSwapsTheNameBesideIt", "asked.pdf", nullptr, nullptr, -1,
                [](const std::string& pdf) {
                  const std::string beside = fs::path(pdf).parent_path() / ".asked.pdf.part";
                  fs::rename(beside, beside + ".aside");
                  theirFileAt(beside);
                  return std::set<std::string>{".asked.pdf.part", ".asked.pdf.part.aside"};
                }},
        // The program's own name is taken, or cleared, by another account: the PDF replaces nothing,
        // and the notice names where it is.
        MadePdf{"NoPrinterWhileAnotherAccountTakesTheName", nullptr, nullptr, nullptr, -1,
                [](const std::string& pdf) {
                  theirFileAt(pdf);
                  return std::set<std::string>{"Enzyme-printout.pdf"};
                },
                "Enzyme-printout-2.pdf"},
        MadePdf{"NoPrinterWhileAnotherAccountRemovesTheName", nullptr, nullptr, nullptr, -1,
                [](const std::string& pdf) {
                  fs::remove(pdf);
                  return std::set<std::string>{};
                }},
        // Every folder beside the program's first name taken by another account, in a sticky folder
        // as the shared temporary folder is: the next name, as when the name itself is taken.
        MadePdf{"NoPrinterWhileAnotherAccountTakesEveryFolderBesideTheName", nullptr, "sticky",
                [](const std::string& pdf, const std::string&) {
                  const fs::path folder = fs::path(pdf).parent_path();
                  ::chmod(folder.c_str(), 01777);
                  for (int n = 1; n <= 99; ++n)
                    theirFileAt(folder / (".Enzyme-printout.pdf" + (n > 1 ? "-" + std::to_string(n) : "") + ".part"));
                },
                -1, nullptr, "Enzyme-printout-2.pdf"},
        // The student's own file or link, put at the path in the instant after its last look, is
        // replaced by the move, and a link is not written through.
        MadePdf{"AskedWhileTheStudentPutsAFileThereAtTheMove", "asked.pdf", nullptr, nullptr, -1, nullptr, nullptr,
                nullptr, false,
                [](const std::string&, const std::string& pdf) {
                  return static_cast<bool>(std::ofstream(pdf) << "an earlier printout");
                }},
        MadePdf{"AskedWhileTheStudentPutsALinkThereAtTheMove", "asked.pdf", nullptr, nullptr, -1, nullptr, nullptr,
                nullptr, false,
                [](const std::string&, const std::string& pdf) {
                  fs::create_symlink(fs::path(pdf).parent_path() / "essay.txt", pdf);
                  return true;
                }},
        // A file system that renames with no flags: the earlier printout is moved aside, looked at and
        // removed; the program's own name still replaces nothing.
        MadePdf{"AskedOverAnEarlierPrintoutWhereNamesCannotBeExchanged", "asked.pdf", nullptr,
                [](const std::string& path, const std::string&) { std::ofstream(path) << "an earlier printout"; }, -1,
                nullptr, nullptr, nullptr, false, nullptr, true},
        MadePdf{"NoPrinterWhereNamesCannotBeExchangedWhileAnotherAccountTakesTheName", nullptr, nullptr, nullptr, -1,
                [](const std::string& pdf) {
                  theirFileAt(pdf);
                  return std::set<std::string>{"Enzyme-printout.pdf"};
                },
                "Enzyme-printout-2.pdf", nullptr, false, nullptr, true}),
    [](const ::testing::TestParamInfo<MadePdf>& info) { return std::string(info.param.name); });

// A second program of the suite starting while this one asks for the student's name: it finds
// the results file still held, takes a file of its own, and this run's printout holds every line.
class SecondProgramAtTheNamePrompt : public Prompt {
 public:
  explicit SecondProgramAtTheNamePrompt(std::string firstPath) : firstPath_(std::move(firstPath)) {}
  PromptAnswer ask(const PromptRequest&) override {
    ResultsFile second;
    secondOpened = second.open();
    secondPath = second.path();
    second.append({"the second program's line"});
    firstAtThePrompt = ResultsFile::readLines(firstPath_);
    return {false, "Ann"};
  }
  bool secondOpened = false;
  std::string secondPath;
  std::vector<std::string> firstAtThePrompt;

 private:
  std::string firstPath_;
};

TEST_F(PrintAndEnd, TheResultsFileIsStillHeldWhileTheNameIsAskedFor) {
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  const std::vector<std::string> saved(40, "a saved line");
  ASSERT_TRUE(file.append(saved));
  auto atPrompt = std::make_shared<SecondProgramAtTheNamePrompt>(file.path());
  Program::get().setPrompt(atPrompt);
  QString notice;
  Program::get().setTellHandler([&](const QString& m) { notice = m; });
  printAndEnd(style());
  ASSERT_TRUE(atPrompt->secondOpened);
  EXPECT_EQ(atPrompt->secondPath, temp + "/simout-2.txt");
  EXPECT_EQ(atPrompt->firstAtThePrompt, saved);
  EXPECT_EQ(ResultsFile::readLines(file.path()), saved);
  ASSERT_TRUE(sink);
  size_t printedSavedLines = 0;
  for (const auto& page : sink->pages)
    for (const std::string& line : page) printedSavedLines += line.find("a saved line") != std::string::npos;
  EXPECT_EQ(printedSavedLines, saved.size());
  EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(file.isHeld());  // let go once the program has ended
}

// What the student is told when the printout or the results file fails: always what is true, and
// never a path that is not there nor a printout reported whole that lacks saved results.
enum class Fault {
  None,
  NothingSaved,
  NoResultsFile,
  EverySaveRefused,
  ResultsFileRemoved,
  ResultsFileCutShort,
  ResultsFileCutInItsLastLine,
  ResultsFileEmptied
};
struct NoticeCase {
  const char* name;
  Fault fault;
  bool printed;               // whether the printout could be made
  const char* notice;         // with %1 for the results file's path
  size_t linesPrinted;        // of the 20 saved
  bool begins = false;        // the printout begins a document, whatever it prints
};

class PrintAndEndNotice : public PrintAndEnd, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(PrintAndEndNotice, SaysWhatIsTrue) {
  const NoticeCase& c = GetParam();
  const char* oldHome = std::getenv("HOME");
  const std::string home = oldHome ? oldHome : "";
  if (c.fault == Fault::NoResultsFile) {
    // TEMP and HOME both name a file: no folder takes the results file.
    const std::string blocker = temp + "/not-a-folder";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    setenv("TEMP", blocker.c_str(), 1);
    setenv("HOME", blocker.c_str(), 1);
  }
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_EQ(file.open(), c.fault != Fault::NoResultsFile);
  const std::string path = file.path();
  if (c.fault == Fault::EverySaveRefused) {
    // Full from the start: no block goes in, and the file stays empty.
    FileSizeLimit full(0);
    ASSERT_FALSE(file.append(std::vector<std::string>(20, "line")));
  } else if (file.isOpen() && c.fault != Fault::NothingSaved) {
    ASSERT_TRUE(file.append(std::vector<std::string>(20, "line")));
  }
  file.close();  // the end button
  if (c.fault == Fault::ResultsFileRemoved) std::filesystem::remove(path);
  // Another program, not of the suite and heedless of the lock, cuts the file to half a block.
  if (c.fault == Fault::ResultsFileCutShort) std::filesystem::resize_file(path, 10 * std::string("line\r\n").size());
  // Or cuts four bytes from its end: every line is still there, the last one without its end.
  if (c.fault == Fault::ResultsFileCutInItsLastLine)
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 4);
  // Or empties it.
  if (c.fault == Fault::ResultsFileEmptied) std::filesystem::resize_file(path, 0);
  QString notice;
  Program::get().setTellHandler([&](const QString& m) { notice = m; });
  size_t given = 0;
  printAndEnd(style(), [&](const std::vector<std::string>& lines, const std::string&, PageSink& sink) {
    if (c.begins && !sink.begin("courier new")) return false;
    given = lines.size();
    if (c.begins) sink.end();
    return c.printed;
  });
  if (oldHome) setenv("HOME", home.c_str(), 1);
  else unsetenv("HOME");
  EXPECT_EQ(notice, QString(c.notice).arg(QString::fromStdString(path)));
  EXPECT_EQ(given, c.linesPrinted);
  EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrintAndEndNotice,
    ::testing::Values(
        NoticeCase{"PrintoutFails", Fault::None, false, "The printout could not be made. Your results are still in %1",
                   20},
        NoticeCase{"NoResultsFileAndPrintoutFails", Fault::NoResultsFile, false,
                   "Nothing could be saved in this run, as no folder would take the results file, and the printout "
                   "could not be made.",
                   0},
        NoticeCase{"EverySaveRefusedAndPrintoutFails", Fault::EverySaveRefused, false,
                   "The printout could not be made. No results were saved in this run.", 0},
        // A printout of saved results alone puts nothing on the sink when none were saved.
        NoticeCase{"NothingSavedSoNothingPrinted", Fault::NothingSaved, true,
                   "No results were saved in this run, so nothing was printed.", 0},
        // One that begins a document is a printout, whatever was saved: never "nothing was printed".
        NoticeCase{"NothingSavedButAPrintoutBegun", Fault::NothingSaved, true, "", 0, true},
        // The held file reads back whole although its name has gone.
        NoticeCase{"ResultsFileRemoved", Fault::ResultsFileRemoved, true, "", 20},
        NoticeCase{"ResultsFileRemovedAndPrintoutFails", Fault::ResultsFileRemoved, false,
                   "The printout could not be made, and the results file %1 is no longer there.", 20},
        NoticeCase{"ResultsFileCutShort", Fault::ResultsFileCutShort, true,
                   "The printout is not complete: the results file %1 no longer holds every result saved in this "
                   "run.",
                   10, true},
        NoticeCase{"ResultsFileCutInItsLastLine", Fault::ResultsFileCutInItsLastLine, true,
                   "The printout is not complete: the results file %1 no longer holds every result saved in this "
                   "run.",
                   20, true},
        // Emptied, it leaves a printout of saved results alone nothing to put on paper.
        NoticeCase{"ResultsFileEmptiedSoNothingPrinted", Fault::ResultsFileEmptied, true,
                   "The results file %1 no longer holds the results saved in this run, so nothing was printed.", 0},
        NoticeCase{"ResultsFileCutShortAndPrintoutFails", Fault::ResultsFileCutShort, false,
                   "The printout could not be made, and the results file %1 no longer holds every result saved in "
                   "this run.",
                   10}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// A printout to a PDF of a file cut short says where the PDF is, and never that the printout was
// saved.
TEST_F(PrintAndEnd, APdfOfAFileCutShortIsNotReportedAsSaved) {
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append(std::vector<std::string>(40, "line")));
  std::filesystem::resize_file(file.path(), 0);
  Program::get().setPageSinkFactory(nullptr);  // the real sink
  const std::string pdf = temp + "/asked.pdf";
  setenv("OMBRELLE_PRINTOUT", pdf.c_str(), 1);
  QString notice;
  Program::get().setTellHandler([&](const QString& m) { notice = m; });
  prompt->push("Ann");
  printAndEnd(style());
  unsetenv("OMBRELLE_PRINTOUT");
  EXPECT_EQ(notice.toStdString(), "The printout is not complete: the results file " + file.path() +
                                      " no longer holds every result saved in this run.\nWhat the file still holds "
                                      "was printed to the PDF file\n" + pdf);
  EXPECT_FALSE(notice.contains("printout was saved"));
  EXPECT_TRUE(ended);
}

// A PDF that cannot be written whole is reported as not made, says where and why, and leaves
// no broken PDF behind; what stood at the path asked for is left as it was, and a path that is no
// regular file is refused at once, without waiting on it.
struct UnwritablePdf {
  const char* name;
  const char* asked;   // OMBRELLE_PRINTOUT under the run's folder; nullptr: no printer, a fresh PDF
  // Puts something at the path; false when this machine cannot (another owner needs root).
  bool (*plant)(const std::string& path);
  const char* reason;
  bool fillsUp;        // the file system fills (a file-size limit stands for it) while it is written
  // Done once the PDF is whole in its fresh file, before it is moved onto the path; false when this
  // machine cannot.
  bool (*meddle)(const std::string& fresh, const std::string& pdf) = nullptr;
  // A second program of the suite, running, holds its results file at the path asked for.
  bool heldByAnotherProgram = false;
  // The meddling is done in the instant after the path was looked at a last time, as the PDF is
  // moved, rather than once it is whole.
  bool atTheMove = false;
  bool noRenameFlags = false;  // the file system renames with no flags
};

void PrintTo(const UnwritablePdf& c, std::ostream* os) { *os << c.name; }

class PrintAndEndToAPdf : public PrintAndEnd, public ::testing::WithParamInterface<UnwritablePdf> {};

TEST_P(PrintAndEndToAPdf, ThatCannotBeWrittenSaysSoAndLeavesNoBrokenPdf) {
  const UnwritablePdf& c = GetParam();
  if (!c.asked && !QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append(std::vector<std::string>(20, "a saved line")));
  const std::string pdf = temp + "/" + (c.asked ? c.asked : "Enzyme-printout.pdf");
  ResultsFile another;
  if (c.heldByAnotherProgram) {
    ASSERT_TRUE(another.open());
    ASSERT_EQ(another.path(), pdf);
    ASSERT_TRUE(another.append(std::vector<std::string>(18, "another program's saved line")));
  }
  if (c.plant && !c.plant(pdf)) GTEST_SKIP() << "this machine cannot plant it";
  const Standing before = standingAt(pdf);
  const std::set<std::string> names = namesIn(temp);
  if (c.asked) setenv("OMBRELLE_PRINTOUT", pdf.c_str(), 1);
  else unsetenv("OMBRELLE_PRINTOUT");
  Program::get().setName("Enzyme");
  Meddling m;
  (c.atTheMove ? m.atTheMove : m.onceWhole) = c.meddle;
  m.noRenameFlags = c.noRenameFlags;
  m.folder = temp;
  m.pdf = pdf;
  if (c.meddle) {
    Program::get().setPageSinkFactory([&] { return std::make_unique<MeddledSink>(file.path(), m); });
  } else {
    Program::get().setPageSinkFactory(nullptr);  // the real sink
  }
  QString notice;
  Program::get().setTellHandler([&](const QString& message) { notice = message; });
  prompt->push("Ann");
  {
    std::optional<FileSizeLimit> full;
    if (c.fillsUp) full.emplace(2000);
    printAndEnd(style());
  }
  unsetenv("OMBRELLE_PRINTOUT");
  if (!m.couldMeddle) GTEST_SKIP() << "this machine cannot meddle so";
  EXPECT_EQ(notice.toStdString(), "The printout could not be made: the PDF file " + pdf + " could not be written: " +
                                      c.reason + ". Your results are still in " + file.path());
  if (c.meddle) {
    ASSERT_FALSE(m.namesAfter.empty()) << "the PDF was never whole beside the path";
    // Nothing renamed, and what is there left alone; the printout's own folder beside the path
    // goes, unless it holds what is not its own.
    std::set<std::string> now = namesIn(temp), expected = m.namesAfter;
    const std::string ownFolder = fs::path(m.fresh).parent_path().filename();
    now.erase(ownFolder);
    expected.erase(ownFolder);
    EXPECT_EQ(now, expected);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temp)) {
      struct stat st {};
      if (::lstat(entry.path().c_str(), &st) == 0 && m.own.count({st.st_dev, st.st_ino}) &&
          !(S_ISDIR(st.st_mode) && !fs::is_empty(entry.path())))
        ADD_FAILURE() << "left behind: " << entry.path();
    }
  } else {
    EXPECT_EQ(namesIn(temp), names) << "only the file made for the printout is removed";
  }
  // What stood at the path (before the printout, or put there meanwhile) is as it was.
  const Standing was = c.meddle ? m.atPdf : before;
  const Standing after = standingAt(pdf);
  EXPECT_EQ(after.there, was.there);
  if (was.there) {
    EXPECT_EQ(after.st.st_ino, was.st.st_ino);
    EXPECT_EQ(after.st.st_mode, was.st.st_mode);
    EXPECT_EQ(after.st.st_uid, was.st.st_uid);
    EXPECT_TRUE(after.bytes == was.bytes) << "what stood at the path was written";
  }
  EXPECT_EQ(ResultsFile::readLines(file.path()).size(), 20u);
  EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintAndEndToAPdf,
    ::testing::Values(
        UnwritablePdf{"AFifo", "fifo.pdf", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
                      "it is not a regular file", false},
        UnwritablePdf{"AFolder", "folder.pdf", [](const std::string& p) { return fs::create_directory(p); },
                      "it is a folder", false},
        // Sticky folder or not, another user's file is never written, even one anyone may write.
        UnwritablePdf{"AnotherUsersFile", "theirs.pdf",
                      [](const std::string& p) {
                        std::ofstream(p) << "another user's file";
                        return ::chmod(p.c_str(), 0666) == 0 && ::chown(p.c_str(), 65534, 65534) == 0;
                      },
                      "it is another user's file", false},
        // Another user's link is theirs as their file is: left alone, not replaced.
        UnwritablePdf{"AnotherUsersLink", "theirs.pdf",
                      [](const std::string& p) {
                        return ::symlink("their-file", p.c_str()) == 0 && ::lchown(p.c_str(), 65534, 65534) == 0;
                      },
                      "it is another user's file", false},
        // The path that holds this run's results file never gets its printout.
        UnwritablePdf{"TheResultsFileOfThisRun", "simout.txt", nullptr, "it is the results file of this run", false},
        UnwritablePdf{"NoSuchFolder", "missing/forced.pdf", nullptr, "no such folder", false},
        UnwritablePdf{"EveryFreshNameBesideItTaken", "forced.pdf",
                      [](const std::string& p) {
                        const fs::path path(p);
                        for (int n = 1; n <= 99; ++n)
                          std::ofstream(path.parent_path() / ("." + path.filename().string() +
                                                              (n > 1 ? "-" + std::to_string(n) : "") + ".part"))
                              << "taken";
                        return true;
                      },
                      "every name beside it for the file it is first written into is taken", false},
        // In a folder others may write, the fresh file is replaced, or removed, once the PDF is whole
        // in it: nothing is renamed onto the path, and what stands at the fresh name stays.
        UnwritablePdf{"TheFreshFileReplacedBeforeItsRename", "forced.pdf", nullptr,
                      "the file it was being written into was replaced meanwhile", false,
                      [](const std::string& fresh, const std::string&) {
                        const std::string theirs = fresh + ".theirs";
                        std::ofstream(theirs) << "their own text";
                        fs::rename(theirs, fresh);
                        return true;
                      }},
        UnwritablePdf{"TheFreshFileRemovedBeforeItsRename", "forced.pdf", nullptr,
                      "the file it was being written into was removed meanwhile", false,
                      [](const std::string& fresh, const std::string&) { return fs::remove(fresh); }},
        UnwritablePdf{"AskedForOnAFileSystemThatFills", "forced.pdf", nullptr,
                      "the file would be larger than this session may write", true},
        // An earlier printout at the path stays as it was when the new one cannot be written whole.
        UnwritablePdf{"AnEarlierPrintoutOnAFileSystemThatFills", "forced.pdf",
                      [](const std::string& p) { return static_cast<bool>(std::ofstream(p) << "an earlier printout"); },
                      "the file would be larger than this session may write", true},
        UnwritablePdf{"NoPrinterOnAFileSystemThatFills", nullptr, nullptr,
                      "the file would be larger than this session may write", true},
        // What stands at the path is looked at again just before the move: what another account put
        // there meanwhile is left alone, and nothing is moved.
        UnwritablePdf{"AnotherUsersLinkPutThereMeanwhile", "forced.pdf", nullptr, "it is another user's file", false,
                      [](const std::string&, const std::string& pdf) {
                        return ::symlink("their-file", pdf.c_str()) == 0 && ::lchown(pdf.c_str(), 65534, 65534) == 0;
                      }},
        UnwritablePdf{"AFifoPutThereMeanwhile", "forced.pdf", nullptr, "it is not a regular file", false,
                      [](const std::string&, const std::string& pdf) { return ::mkfifo(pdf.c_str(), 0600) == 0; }},
        // Its folder moved away meanwhile: the student is told so, and nothing is left in it.
        UnwritablePdf{"ItsFolderMovedMeanwhile", "sub/forced.pdf",
                      [](const std::string& p) { return fs::create_directory(fs::path(p).parent_path()); },
                      "its folder was moved meanwhile", false,
                      [](const std::string&, const std::string& pdf) {
                        const fs::path sub = fs::path(pdf).parent_path();
                        fs::rename(sub, sub.string() + "-moved");
                        return true;
                      }},
        // Another program of the suite, running (its results saved, not yet printed), holds its
        // results file there.
        UnwritablePdf{"TheResultsFileOfAnotherRunningProgram", "simout-2.txt", nullptr,
                      "it is the results file of a program that is running", false, nullptr, true},
        // Or in the instant after that last look, as the PDF is moved: the move itself refuses
        // what another account put there, and leaves it as it was; also where names cannot be
        // exchanged.
        UnwritablePdf{"AnotherUsersFilePutThereAtTheMove", "forced.pdf", nullptr, "it is another user's file", false,
                      [](const std::string&, const std::string& pdf) { return theirFileAt(pdf); }, false, true},
        UnwritablePdf{"AnotherUsersLinkPutThereAtTheMove", "forced.pdf", nullptr, "it is another user's file", false,
                      [](const std::string&, const std::string& pdf) { return theirLinkAt(pdf); }, false, true},
        UnwritablePdf{"AnotherUsersFifoPutThereAtTheMove", "forced.pdf", nullptr, "it is not a regular file", false,
                      [](const std::string&, const std::string& pdf) { return theirFifoAt(pdf); }, false, true},
        UnwritablePdf{"AnotherUsersFilePutThereAtTheMoveWhereNamesCannotBeExchanged", "forced.pdf", nullptr,
                      "it is another user's file", false,
                      [](const std::string&, const std::string& pdf) { return theirFileAt(pdf); }, false, true, true},
        // Every one of the program's names taken: the notice says so.
        UnwritablePdf{"NoPrinterWithEveryNameTaken", nullptr,
                      [](const std::string& p) {
                        const fs::path folder = fs::path(p).parent_path();
                        for (int n = 1; n <= 9999; ++n)
                          std::ofstream(folder / ("Enzyme-printout" + (n > 1 ? "-" + std::to_string(n) : "") + ".pdf"));
                        return true;
                      },
                      "every name from Enzyme-printout.pdf to Enzyme-printout-9999.pdf is taken", false}),
    [](const ::testing::TestParamInfo<UnwritablePdf>& info) { return std::string(info.param.name); });

TEST(PrinterSinkWrap, ALineWiderThanThePageGoesOnBelowItself) {
  EXPECT_EQ(wrapLine(std::string(200, 'x'), 96, 1),
            (std::vector<std::string>{std::string(96, 'x'), std::string(96, 'x'), std::string(8, 'x')}));
  EXPECT_EQ(wrapLine("", 96, 1), std::vector<std::string>{""});
  EXPECT_EQ(wrapLine(std::string(96, 'y'), 96, 1), std::vector<std::string>{std::string(96, 'y')});
}
