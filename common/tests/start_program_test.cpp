#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <memory>

#include "program.h"
#include "program_fixture.h"
#include "save_and_end.h"
#include "start_program.h"

using ombrelle::StartedProgram;
using ombrelle::testing::ProgramFixture;

class StartedProgramEnd : public ProgramFixture {};

// The end of a program deletes every window it made, a window made with a parent too, but not the
// desktop widget: that one belongs to the application, which deletes it itself as it goes (Qt makes
// it when a prompt opens while the pointer rests on a text box); deleted twice, it crashed the end.
TEST_F(StartedProgramEnd, DeletesTheProgramsWindowsAndLeavesTheApplicationsDesktopWidget) {
  QPointer<QWidget> form = new QWidget;
  QPointer<QWidget> secondWindow = new QWidget(form, Qt::Window);
  QPointer<QWidget> desktop = new QWidget(nullptr, Qt::Desktop);
  std::make_unique<StartedProgram>().reset();
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(secondWindow.isNull());
  ASSERT_FALSE(desktop.isNull());
  delete desktop.data();
}

// A file-size limit is met as a full disk: with the signal set up as every program sets it up
// (not by the test), a save that crosses the limit fails, is taken back to whole blocks and is
// reported, and the program lives on; once the limit is lifted, a save works and takes the report
// down, leaving the label as it was.
TEST_F(StartedProgramEnd, ASaveUnderAFileSizeLimitFailsAndTheProgramLives) {
  std::signal(SIGXFSZ, SIG_DFL);
  auto program = std::make_unique<StartedProgram>();
  ombrelle::ResultsFile& file = ombrelle::Program::get().resultsFile();
  ASSERT_TRUE(file.open());
  auto* form = new QWidget;
  auto* save = new QPushButton("save", form);
  auto* notice = new QLabel("Your results will be saved in simout.txt", form);
  const std::vector<std::string> block(10, "a line of a saved block");
  ASSERT_TRUE(ombrelle::saveResults(save, block, notice));
  const auto firstBlock = std::filesystem::file_size(file.path());
  save->show();
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = firstBlock + 100;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  const bool savedUnderTheLimit = ombrelle::saveResults(save, block, notice);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(savedUnderTheLimit);
  EXPECT_EQ(std::filesystem::file_size(file.path()), firstBlock);
  EXPECT_EQ(notice->text().toStdString(), ombrelle::kCannotSave);
  EXPECT_FALSE(save->isHidden()) << "kept for another try";
  ASSERT_TRUE(ombrelle::saveResults(save, block, notice));
  EXPECT_EQ(std::filesystem::file_size(file.path()), 2 * firstBlock);
  EXPECT_EQ(notice->text().toStdString(), "Your results will be saved in simout.txt");
  program.reset();
}
