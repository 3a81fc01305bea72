#include "program.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWidget>

#include "form.h"
#include "printer_sink.h"

namespace ombrelle {

Program& Program::get() {
  static Program program;
  return program;
}

Prompt& Program::prompt() {
  if (!prompt_) prompt_ = std::make_shared<DialogPrompt>();
  return *prompt_;
}

Random& Program::random() {
  if (!random_) random_ = std::make_shared<Random>();
  return *random_;
}

std::unique_ptr<PageSink> Program::makePageSink() {
  if (sinkFactory_) return sinkFactory_();
  return std::make_unique<PrinterSink>(name_, resultsFile_.path());
}

void Program::beep() {
  ++beeps_;
  if (qApp) QApplication::beep();
}

void Program::tell(const QString& message) {
  lastNotice_ = message;
  if (tellHandler_) {
    tellHandler_(message);
    return;
  }
  QMessageBox box(QMessageBox::Information, QString::fromStdString(name_), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void Program::end() {
  if (ended_) return;
  ended_ = true;
  resultsFile_.close();
  if (endHandler_) {
    endHandler_();
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QApplication::quit();
}

void Program::reset() {
  resultsFile_.close();
  prompt_.reset();
  random_.reset();
  sinkFactory_ = nullptr;
  tellHandler_ = nullptr;
  endHandler_ = nullptr;
  lastNotice_.clear();
  beeps_ = 0;
  ended_ = false;
}

void setUpApplication(QApplication& app, const std::string& programName) {
  Program::get().setName(programName);
  QApplication::setApplicationName(QString::fromStdString(programName));
  // The forms name the fonts of their design; these metric-compatible faces stand in for them.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("courier new", "Liberation Mono");
  QFont base("MS Sans Serif");
  base.setPointSizeF(9.75);
  base.setBold(true);
  app.setFont(base);
}

int runProgram(int argc, char** argv, const std::string& programName, const std::function<void()>& showStartForm) {
  QApplication app(argc, argv);
  setUpApplication(app, programName);
  showStartForm();
  const int status = QApplication::exec();
  Program::get().resultsFile().close();
  return status;
}

void printAndEnd(const PrintoutStyle& style) {
  Program& program = Program::get();
  ResultsFile& file = program.resultsFile();
  file.close();
  const PromptAnswer name = inputBox("Please enter your name to identify your printout", "", "",
                                     style.promptLeftTwips, style.promptTopTwips);
  bool readable = true;
  std::vector<std::string> lines;
  if (file.hasPath()) lines = ResultsFile::readLines(file.path(), &readable);
  if (!readable) {
    program.tell(QString("The results file %1 could not be read, so nothing was printed.")
                     .arg(QString::fromStdString(file.path())));
    program.end();
    return;
  }
  std::unique_ptr<PageSink> sink = program.makePageSink();
  bool printed = false;
  {
    BusyCursor busy;
    printed = printResults(style, lines, name.text, *sink);
  }
  if (!printed) {
    program.tell(QString("The printout could not be made. Your results are still in %1")
                     .arg(QString::fromStdString(file.path())));
  } else if (!sink->destination().empty()) {
    program.tell(QString("There is no printer, so your printout was saved as the PDF file\n%1")
                     .arg(QString::fromStdString(sink->destination())));
  }
  program.end();
}

}  // namespace ombrelle
