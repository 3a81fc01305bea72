#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "printer_sink.h"
#include "save_and_end.h"
#include "program.h"
#include "program_fixture.h"

using namespace ombrelle;
using ombrelle::testing::ProgramFixture;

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
// machine has no printer.
TEST_F(PrintAndEnd, ThePdfNoticeSaysWhereAndWhy) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked for a PDF" : "no printer");
    if (!asked && !QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    ended = false;
    ASSERT_TRUE(Program::get().resultsFile().open());
    Program::get().setPageSinkFactory(nullptr);  // the real sink
    Program::get().setName("Enzyme");
    const std::string pdf = temp + (asked ? "/asked.pdf" : "/Enzyme-printout.pdf");
    if (asked) setenv("OMBRELLE_PRINTOUT", pdf.c_str(), 1);
    QString notice;
    Program::get().setTellHandler([&](const QString& m) { notice = m; });
    prompt->push("Ann");
    printAndEnd(style());
    unsetenv("OMBRELLE_PRINTOUT");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(notice.endsWith(QString::fromStdString(pdf))) << notice.toStdString();
    EXPECT_EQ(notice.contains("There is no printer"), !asked) << notice.toStdString();
    EXPECT_TRUE(ended);
    Program::get().reset();
    Program::get().setPrompt(prompt);
    Program::get().setEndHandler([this] { ended = true; });
  }
}

// What the student is told when the printout or the results file fails: always what is true, and
// never a path that is not there.
enum class Fault { PrintoutFails, NoResultsFileAndPrintoutFails, ResultsFileUnreadable };
struct NoticeCase {
  const char* name;
  Fault fault;
};

class PrintAndEndNotice : public PrintAndEnd, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(PrintAndEndNotice, SaysWhatIsTrue) {
  const Fault fault = GetParam().fault;
  const char* oldHome = std::getenv("HOME");
  const std::string home = oldHome ? oldHome : "";
  if (fault == Fault::NoResultsFileAndPrintoutFails) {
    // TEMP and HOME both name a file: no folder takes the results file.
    const std::string blocker = temp + "/not-a-folder";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    setenv("TEMP", blocker.c_str(), 1);
    setenv("HOME", blocker.c_str(), 1);
  }
  ResultsFile& file = Program::get().resultsFile();
  ASSERT_EQ(file.open(), fault != Fault::NoResultsFileAndPrintoutFails);
  const std::string path = file.path();
  if (fault == Fault::ResultsFileUnreadable) std::filesystem::remove(path);
  QString notice;
  Program::get().setTellHandler([&](const QString& m) { notice = m; });
  printAndEnd(style(), [](const std::vector<std::string>&, const std::string&, PageSink&) { return false; });
  if (oldHome) setenv("HOME", home.c_str(), 1);
  else unsetenv("HOME");
  const std::string expected =
      fault == Fault::PrintoutFails ? "The printout could not be made. Your results are still in " + path
      : fault == Fault::ResultsFileUnreadable
          ? "The results file " + path + " could not be read, so nothing was printed."
          : "Nothing could be saved in this run, as no folder would take the results file, and the printout could "
            "not be made.";
  EXPECT_EQ(notice.toStdString(), expected);
  EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(Faults, PrintAndEndNotice,
                         ::testing::Values(NoticeCase{"PrintoutFails", Fault::PrintoutFails},
                                           NoticeCase{"NoResultsFileAndPrintoutFails",
                                                      Fault::NoResultsFileAndPrintoutFails},
                                           NoticeCase{"ResultsFileUnreadable", Fault::ResultsFileUnreadable}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(PrinterSinkWrap, ALineWiderThanThePageGoesOnBelowItself) {
  EXPECT_EQ(wrapLine(std::string(200, 'x'), 96, 1),
            (std::vector<std::string>{std::string(96, 'x'), std::string(96, 'x'), std::string(8, 'x')}));
  EXPECT_EQ(wrapLine("", 96, 1), std::vector<std::string>{""});
  EXPECT_EQ(wrapLine(std::string(96, 'y'), 96, 1), std::vector<std::string>{std::string(96, 'y')});
}
