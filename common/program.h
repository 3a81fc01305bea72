#pragma once
// What every program shares at run time: its name, the input prompt, the random generator, the
// results file, where printouts go, the beep, notices to the student, and the one way a program
// ends. main.cpp sets it up through runProgram(); tests and the exerciser replace the prompt, the
// generator, the page sink and the ending.
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "printout.h"
#include "prompt.h"
#include "random.h"
#include "results_file.h"

class QApplication;

namespace ombrelle {

class Program {
 public:
  static Program& get();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Prompt& prompt();
  void setPrompt(std::shared_ptr<Prompt> prompt) { prompt_ = std::move(prompt); }

  Random& random();
  void setRandom(std::shared_ptr<Random> random) { random_ = std::move(random); }

  ResultsFile& resultsFile() { return resultsFile_; }

  // Where a printout goes: by default the printer, or a PDF beside the results file when there is
  // no printer or when OMBRELLE_PRINTOUT names one.
  std::unique_ptr<PageSink> makePageSink();
  void setPageSinkFactory(std::function<std::unique_ptr<PageSink>()> factory) { sinkFactory_ = std::move(factory); }

  void beep();
  int beeps() const { return beeps_; }

  // A short notice to the student outside the forms' own panels (where the printout went).
  void tell(const QString& message);
  void setTellHandler(std::function<void(const QString&)> handler) { tellHandler_ = std::move(handler); }
  const QString& lastNotice() const { return lastNotice_; }

  // Ends the program: the results file is released (nothing saved is lost), the windows go, and
  // the event loop stops. Handlers return right after calling it.
  void end();
  bool ended() const { return ended_; }
  // Replaces what end() does after releasing the results file (tests, the exerciser).
  void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

  // Back to a fresh run: for tests that start a program several times in one process.
  void reset();

 private:
  Program() = default;
  std::string name_ = "Ombrelle";
  std::shared_ptr<Prompt> prompt_;
  std::shared_ptr<Random> random_;
  ResultsFile resultsFile_;
  std::function<std::unique_ptr<PageSink>()> sinkFactory_;
  std::function<void(const QString&)> tellHandler_;
  std::function<void()> endHandler_;
  QString lastNotice_;
  int beeps_ = 0;
  bool ended_ = false;
};

// Asks through the program's current prompt.
PromptAnswer inputBox(const std::string& text, const std::string& title, const std::string& defaultText,
                      int leftTwips, int topTwips);

// Font substitutions and the suite's default look; used by runProgram and by widget tests.
void setUpApplication(QApplication& app, const std::string& programName);

}  // namespace ombrelle
