#include "save_and_end.h"

#include <cstdlib>

#include "form.h"
#include "program.h"
#include "prompt.h"

namespace ombrelle {

std::vector<std::string> openResultsFile(const NoticeWording& wording) {
  ResultsFile& file = Program::get().resultsFile();
  file.open();
  return resultsNotice(wording, file.path());
}

QString noticeCaption(const std::vector<std::string>& lines) {
  QString caption;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) caption += '\n';
    caption += QString::fromStdString(lines[i]);
  }
  return caption;
}

bool saveResults(QWidget* saveButton, const std::vector<std::string>& lines,
                 const std::function<void(const std::string&)>& report) {
  if (!Program::get().resultsFile().append(lines)) {
    if (report) report(kCannotSave);
    return false;
  }
  if (saveButton) saveButton->hide();
  return true;
}

void offerEndings(QWidget* printAndEndButton, QWidget* endWithoutPrintingButton) {
  markEnding({printAndEndButton, endWithoutPrintingButton});
  printAndEndButton->show();
  endWithoutPrintingButton->show();
}

void endWithoutPrinting() { Program::get().end(); }

namespace {

// Whether the student asked for the printout as a PDF at this path (rather than having no printer).
bool pdfWasAskedFor(const std::string& destination) {
  const char* asked = std::getenv("OMBRELLE_PRINTOUT");
  return asked && *asked && destination == asked;
}

}  // namespace

void printAndEnd(const PrintoutStyle& style, std::initializer_list<QWidget*> endingButtons) {
  printAndEnd(
      style,
      [&style](const std::vector<std::string>& lines, const std::string& name, PageSink& sink) {
        return printResults(style, lines, name, sink);
      },
      endingButtons);
}

void printAndEnd(const PrintoutStyle& style, const PrintFile& print, std::initializer_list<QWidget*> endingButtons) {
  for (QWidget* button : endingButtons) {
    if (!button) continue;
    markEnding({button});
    button->hide();
  }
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
    printed = print(lines, name.text, *sink);
  }
  const std::string destination = sink->destination();
  if (!printed && !file.hasPath()) {
    program.tell(QString::fromUtf8(kNothingSavedNorPrinted));
  } else if (!printed) {
    program.tell(QString("The printout could not be made. Your results are still in %1")
                     .arg(QString::fromStdString(file.path())));
  } else if (!destination.empty()) {
    const QString where = QString::fromStdString(destination);
    program.tell(pdfWasAskedFor(destination)
                     ? QString("Your printout was saved as the PDF file\n%1").arg(where)
                     : QString("There is no printer, so your printout was saved as the PDF file\n%1").arg(where));
  }
  program.end();
}

}  // namespace ombrelle
