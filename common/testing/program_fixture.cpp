#include "program_fixture.h"

#include <QApplication>
#include <QPointer>
#include <cstdlib>
#include <filesystem>

namespace ombrelle::testing {

void ProgramFixture::SetUp() {
  const char* old = std::getenv("TEMP");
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
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QApplication::processEvents();
  Program::get().reset();
  setProgramClock(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(temp, ec);
  if (hadTemp_) setenv("TEMP", oldTemp_.c_str(), 1);
  else unsetenv("TEMP");
}

std::vector<std::string> fileLines(const std::string& path) { return ResultsFile::readLines(path); }

}  // namespace ombrelle::testing
