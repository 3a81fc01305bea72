/*
 * Sets up each widget test around the one shared Program and takes it down again. SetUp points
 * TEMP at a fresh folder, installs a scripted prompt and generator, a recording page sink, a
 * silent tell and a recorded end, and a virtual clock. TearDown deletes the windows, resets the
 * Program, drops the clock, removes the folder and puts TEMP back.
 */
#include "program_fixture.h"

#include <QApplication>
#include <QPointer>
#include <cstdlib>
#include <filesystem>

#include "accessible_tree.h"

namespace ombrelle::testing {

void ProgramFixture::SetUp() {
  const char* old = std::getenv("TEMP");
  // Remembered so that TearDown unsets a TEMP that was never set instead of leaving the test's
  // path.
  hadTemp_ = old != nullptr;
  if (old) oldTemp_ = old;
  char pattern[] = "/tmp/ombrelle-test-XXXXXX";
  temp = mkdtemp(pattern);
  setenv("TEMP", temp.c_str(), 1);

  Program& program = Program::get();
  program.reset();
  prompt = std::make_shared<ScriptedPrompt>();
  random = std::make_shared<ScriptedRandom>();
  program.setPrompt(prompt);
  program.setRandom(random);
  // Each printout makes a new RecordingSink, so `sink` holds only the last; the program's
  // ForwardingSink shares it, so the test can still read it after the program lets its sink go.
  program.setPageSinkFactory([this] {
    sink = std::make_shared<RecordingSink>();
    return std::unique_ptr<PageSink>(new ForwardingSink(sink));
  });
  program.setTellHandler([](const QString&) {});
  program.setEndHandler([this] { ended = true; });
  clock = std::make_shared<VirtualClock>();
  setProgramClock(clock);
}

void ProgramFixture::TearDown() {
  // Windows go before the test's module state does; a child window goes with its parent.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  // A QPointer turns null when a parent's deletion has already taken its child window, so that
  // delete does nothing.
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QApplication::processEvents();
  Program::get().reset();
  setProgramClock(nullptr);
  std::error_code ec;
  // The error_code overload keeps a missing or undeletable folder from throwing.
  std::filesystem::remove_all(temp, ec);
  if (hadTemp_) setenv("TEMP", oldTemp_.c_str(), 1);
  else unsetenv("TEMP");
}

::testing::AssertionResult ProgramFixture::everyObjectNamed() {
  activateAccessibility();
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) windows.push_back(w);
  const std::vector<QString> unnamed = unnamedObjects(windows);
  if (unnamed.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << unnamed.size() << " showing object(s) a screen reader cannot tell by name:";
  for (const QString& line : unnamed) failure << "\n  " << line.toStdString();
  return failure;
}

std::string ProgramFixture::heardName(QWidget* window, const QString& objectName) {
  activateAccessibility();
  for (const HeardObject& object : heardObjects(window))
    if (object.objectName == objectName) return object.name.toStdString();
  return "(not heard)";
}

std::vector<std::string> fileLines(const std::string& path) { return ResultsFile::readLines(path); }

}  // namespace ombrelle::testing
