#pragma once
// The save-and-end frame of the programs that save results and print them: the results file opened
// with its notice, the save button's handler, and the two endings (print and end, end without
// printing). A program states its values (the notice's wording, the printout's style) and calls
// these from its handlers.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "printout.h"
#include "results_notice.h"

namespace ombrelle {

class MessagePanel;

// What a program states about its results frame.
struct ResultsFrame {
  NoticeWording notice;
  PrintoutStyle printout;
};

// Opens the run's results file, emptied, and returns the notice that names it (or says that
// results cannot be saved in this run). A start-up form that loads more than once in a run opens
// it only the first time (ResultsFile::hasPath tells).
std::vector<std::string> openResultsFile(const NoticeWording& wording);
// The notice as a label's caption: its lines joined by line breaks.
QString noticeCaption(const std::vector<std::string>& lines);

// What the student is told when an experiment's results cannot be saved.
inline constexpr const char* kCannotSave = "These results could not be saved: the results file cannot be written.";

// What the student is told when the printout could not be made in a run that had no results file.
inline constexpr const char* kNothingSavedNorPrinted =
    "Nothing could be saved in this run, as no folder would take the results file, and the printout could not be "
    "made.";

// What the student is told when the printout has nothing to print, as no results were saved.
inline constexpr const char* kNothingSavedNothingPrinted = "No results were saved in this run, so nothing was printed.";

// What the student is told when a failed save could not be taken back.
inline constexpr const char* kCannotSavePartLeft =
    "These results could not be saved, and the results file could not be cut back: it may hold part of them.";

// The save button's Click: appends the experiment's lines to the results file and hides the
// button, so that each experiment is saved once; the keyboard's focus, if it was on the button,
// stays with the form. When the lines cannot be written (no results file in this run, a closed
// file, a failed write) the button stays for another try and the form says so, in its message
// panel (at that column) or in a label; a later save that works takes that message down (the panel
// hides, the label shows again what it showed before). Returns whether the lines were saved.
bool saveResults(QWidget* saveButton, const std::vector<std::string>& lines, MessagePanel* panel, int column = 5);
bool saveResults(QWidget* saveButton, const std::vector<std::string>& lines, QLabel* label);

// The end button's Click: the print-and-end and end-without-printing buttons are offered.
void offerEndings(QWidget* printAndEndButton, QWidget* endWithoutPrintingButton);

// The print-and-end button's Click: the ending buttons are hidden, the results file is closed for
// writing (and still held), the student's name asked for, the file read back and printed with the
// program's style (or written as a PDF, and the student told where) and the program ended. A file
// that no longer reads back as it was written is printed as it stands and the student told so. A
// printout that cannot be made sends the student to the results file only when a block was saved;
// one that has nothing to print, as no results were saved, says so.
void printAndEnd(const PrintoutStyle& style, std::initializer_list<QWidget*> endingButtons = {});

// How a program whose printout is not blocks under a banner puts the results file's lines on the
// sink for the student's name; false when the document could not be made.
using PrintFile =
    std::function<bool(const std::vector<std::string>& fileLines, const std::string& studentName, PageSink& sink)>;
// Print and end as above, with the program's own printout in place of the blocks under a banner.
void printAndEnd(const PrintoutStyle& style, const PrintFile& print, std::initializer_list<QWidget*> endingButtons = {});

// The end-without-printing button's Click: the program ends, and with it the hold on the results
// file.
void endWithoutPrinting();

}  // namespace ombrelle
