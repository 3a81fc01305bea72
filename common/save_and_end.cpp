#include "save_and_end.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <cstdlib>

#include "assistive.h"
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

namespace {

// What a form showed before it said that a save failed, so that a save that works can take the
// failure down and leave the form as it was.
constexpr const char* kBeforeSaveFailure = "ombrelleBeforeSaveFailure";

bool saysSaveFailed(const QString& text) { return text.simplified().startsWith("These results could not be saved"); }

bool save(QWidget* saveButton, const std::vector<std::string>& lines, const std::function<void(const char*)>& report,
          const std::function<void()>& takeDown) {
  ResultsFile& file = Program::get().resultsFile();
  if (!file.append(lines)) {
    report(file.holdsPartOfABlock() ? kCannotSavePartLeft : kCannotSave);
    return false;
  }
  // What an earlier attempt said is no longer true.
  takeDown();
  if (saveButton) {
    markSaving({saveButton});  // where the focus goes as it hides is keyboard_focus's rule
    saveButton->hide();
  }
  return true;
}

}  // namespace

bool saveResults(QWidget* saveButton, const std::vector<std::string>& lines, MessagePanel* panel, int column) {
  return save(
      saveButton, lines, [panel, column](const char* message) { panel->showMessage(message, column); },
      [panel] {
        QString shown;
        for (const std::string& line : panel->textLines()) shown += QString::fromStdString(line) + ' ';
        if (panel->isVisible() && saysSaveFailed(shown)) panel->hide();
      });
}

bool saveResults(QWidget* saveButton, const std::vector<std::string>& lines, QLabel* label) {
  return save(
      saveButton, lines,
      [label](const char* message) {
        if (!saysSaveFailed(label->text())) label->setProperty(kBeforeSaveFailure, label->text());
        say(label, QString::fromUtf8(message));
      },
      [label] {
        if (saysSaveFailed(label->text())) label->setText(label->property(kBeforeSaveFailure).toString());
      });
}

void offerEndings(QWidget* printAndEndButton, QWidget* endWithoutPrintingButton) {
  markEnding({printAndEndButton, endWithoutPrintingButton});
  printAndEndButton->show();
  endWithoutPrintingButton->show();
  // The focus never falls on an ending by itself: the choices are said as they appear.
  QStringList choices;
  for (QWidget* w : {printAndEndButton, endWithoutPrintingButton})
    if (auto* button = qobject_cast<QAbstractButton*>(w)) choices << button->text().remove('&').simplified();
  announce(printAndEndButton->window(), choices.join(". ") + '.');
}

void endWithoutPrinting() { Program::get().end(); }

namespace {

// Whether the student asked for the printout as a PDF (rather than having no printer): then it went
// to that path, told with the folder it was taken in when it was given relative to it.
bool pdfWasAskedFor() {
  const char* asked = std::getenv("OMBRELLE_PRINTOUT");
  return asked && *asked;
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
  // Closed for writing only: the file and its lock stay held while the name is asked for, so a
  // program of the suite started meanwhile takes a file of its own instead of emptying this one.
  file.close();
  const PromptAnswer name = inputBox("Please enter your name to identify your printout", "", "",
                                     style.promptLeftTwips, style.promptTopTwips);
  bool readable = true;
  // Whether the file reads back as this run wrote it: something outside the suite may have cut it
  // (anywhere, even inside its last line) or changed it, and a printout of that is never reported
  // as the student's saved results.
  bool whole = true;
  std::vector<std::string> lines;
  if (file.hasPath()) lines = file.readBack(&readable, &whole);
  if (!readable) {
    program.tell(QString("The results file %1 could not be read, so nothing was printed.")
                     .arg(QString::fromStdString(toldPath(file.path()))));
    program.end();
    return;
  }
  std::unique_ptr<PageSink> sink = program.makePageSink();
  ForwardingSink noted(*sink);  // a printout of saved results alone begins none when none were saved
  bool printed = false;
  {
    BusyCursor busy;
    printed = print(lines, name.text, noted);
  }
  const std::string destination = sink->destination();
  const QString path = QString::fromStdString(toldPath(file.path()));
  // What the file no longer is: a save that failed and could not be taken back left more in it than
  // was saved; otherwise something outside the suite cut or changed it.
  const QString notWhole =
      file.holdsPartOfABlock()
          ? QString("the results file %1 may hold part of results that could not be saved").arg(path)
          : QString("the results file %1 no longer holds every result saved in this run").arg(path);
  // Why the printout could not be made, where the sink knows (a PDF that could not be written).
  const std::string why = sink->failure();
  // Done with the document before the student is told: a PDF that failed has gone by then.
  sink.reset();
  const QString notMade =
      "The printout could not be made" + (why.empty() ? QString() : ": " + QString::fromStdString(why));
  if (!printed && !file.hasPath()) {
    program.tell(why.empty() ? QString::fromUtf8(kNothingSavedNorPrinted)
                             : notMade + ".\nNothing could be saved in this run, as no folder would take the results file.");
  } else if (!printed && !file.isAtItsPath()) {
    program.tell(QString("%1, and the results file %2 is no longer there.").arg(notMade, path));
  } else if (!printed && !whole) {
    program.tell(QString("%1, and %2.").arg(notMade, notWhole));
  } else if (!printed && file.savedLines() == 0) {
    // Every save was refused (a full disk from the start), or none was asked for: the file is empty.
    program.tell(QString("%1. No results were saved in this run.").arg(notMade));
  } else if (!printed) {
    program.tell(QString("%1. Your results are still in %2").arg(notMade, path));
  } else if (!whole && !noted.begun()) {
    // What the file still holds made no page (a printout of saved runs alone, and none is left).
    QString cause = file.holdsPartOfABlock()
                        ? notWhole
                        : QString("the results file %1 no longer holds the results saved in this run").arg(path);
    cause[0] = cause[0].toUpper();
    program.tell(cause + ", so nothing was printed.");
  } else if (!whole) {
    QString notice = QString("The printout is not complete: %1.").arg(notWhole);
    if (!destination.empty())
      notice += QString("\nWhat the file still holds was printed to the PDF file\n%1")
                    .arg(QString::fromStdString(toldPath(destination)));
    program.tell(notice);
  } else if (!noted.begun() && file.savedLines() == 0) {
    // A printout that is the saved results alone (a page per saved run) has nothing to put on paper.
    program.tell(QString::fromUtf8(kNothingSavedNothingPrinted));
  } else if (!destination.empty()) {
    const QString where = QString::fromStdString(toldPath(destination));
    program.tell(pdfWasAskedFor()
                     ? QString("Your printout was saved as the PDF file\n%1").arg(where)
                     : QString("There is no printer, so your printout was saved as the PDF file\n%1").arg(where));
  }
  program.end();
}

}  // namespace ombrelle
