#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <memory>

#include "program_fixture.h"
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
