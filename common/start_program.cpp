#include "start_program.h"

#include <dlfcn.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <csignal>
#include <thread>
#include <vector>

#include "assistive.h"
#include "program.h"

namespace ombrelle {

namespace {

// Reading the system's font configuration (its rule files and font caches) takes several
// milliseconds of one processor, and a form cannot be laid out before it is read. A second thread
// reads it while the application object connects to the display, so Qt's font database finds it
// done. It goes through the configuration library Qt has already loaded, whose own initialisation
// is safe to enter from two threads at once; where there is no such library nothing happens.
// The library reads the environment, and setenv on another thread may free the very table it walks.
// So the thread is made only here, where a program really starts (never in a test process, whose
// tests set TEMP and the like), and joined before anything else of the program runs; meanwhile the
// application object at most removes a variable, which frees nothing.
class FontConfigurationReader {
 public:
  FontConfigurationReader() {
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"))) thread_ = std::thread(init);
  }
  ~FontConfigurationReader() { join(); }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

 private:
  std::thread thread_;
};

}  // namespace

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
  FontConfigurationReader fonts;
  QApplication app(argc, argv);
  fonts.join();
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
