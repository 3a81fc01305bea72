#include "start_program.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <csignal>
#include <vector>

#include "assistive.h"
#include "program.h"

namespace ombrelle {

StartedProgram::StartedProgram() {
  offerToAssistiveTechnology();
  // A file-size limit is met as a full disk is: the write fails (EFBIG), the save or the printout
  // is taken back and the student told, rather than the program being killed mid-block.
  std::signal(SIGXFSZ, SIG_IGN);
}

void StartedProgram::deleteEveryWindow() {
  if (!qApp) return;
  // A window made with a parent goes with that parent: hold them all by guarded pointers, so none
  // is deleted twice. Every window but the desktop widget: that one is the application's own, made
  // behind the scenes (when a prompt opens while the pointer rests on a control with a cursor of its
  // own, such as a text box) and deleted by the application's destructor, so deleting it here too
  // would delete it twice.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
  for (const QPointer<QWidget>& w : windows)
    if (w && !w->parentWidget()) delete w.data();
  for (const QPointer<QWidget>& w : windows)
    if (w) delete w.data();
}

int runProgram(int argc, char** argv, const std::string& programName,
               const std::function<std::unique_ptr<StartedProgram>()>& start) {
  QApplication app(argc, argv);
  setUpApplication(app, programName);
  int status = 0;
  {
    std::unique_ptr<StartedProgram> program = start();
    status = QApplication::exec();
  }
  Program::get().resultsFile().release();
  return status;
}

}  // namespace ombrelle
