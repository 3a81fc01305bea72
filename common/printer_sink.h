#pragma once
// The page sink of a real run: the default printer, or a PDF when there is no printer (beside the
// results file, named after the program, under a name of its own) or when OMBRELLE_PRINTOUT names
// one. A PDF is made inside a folder of the printout's own beside its path and moved into place whole.
#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "printout.h"
#include "sheet_layout.h"

namespace ombrelle {

class PrinterSink : public PageSink {
 public:
  PrinterSink(std::string programName, std::string resultsPath);
  ~PrinterSink() override;
  bool begin(const std::string& fontName) override;
  SheetGeometry geometry() const override { return paper_; }
  void setPointSize(double points) override;
  using PageSink::printLine;
  void printLine(const std::string& line, int tabColumn) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void newPage() override;
  void newSheet() override;
  bool end() override;
  void abort() override;
  std::string destination() const override { return pdfPath_; }
  std::string failure() const override { return failure_; }

  // The printer's face: the regular weight of the named fixed-pitch face, whatever the
  // application's own font is.
  static QFont printerFont(const std::string& fontName, double points);

  // The PDF that a run without a printer writes: number 1 is "Enzyme-printout.pdf", then
  // "Enzyme-printout-2.pdf" and so on, beside the results file (or in the home folder).
  static std::string pdfPathFor(const std::string& programName, const std::string& resultsPath, int number = 1);

 protected:
  // The PDF is whole in its file inside the printout's own folder beside its path, about to be moved
  // into place: a test does here what another account could in a folder it may write, or what the
  // student could do to the folder itself.
  virtual void written(const std::string& freshPath) { (void)freshPath; }
  // The path was looked at a last time and the PDF is moved onto it next: a test puts here what
  // another account could in the instant between.
  virtual void aboutToMove() {}
  // Renames with renameat2's flags; a test stands here for a file system that has none of them.
  virtual int renameWith(int fromFd, const char* from, int toFd, const char* to, unsigned flags);

 private:
  // Moves the printer on to the sheet that the flow has put something on.
  void toSheet(int sheet);
  // Holds the folder the PDF goes to and makes the printout's own folder in it, with the file the
  // PDF is written into; false (and why) when the path may not take the printout (a folder, a FIFO
  // or device, another user's file or link, a results file that is held) or nothing can be made.
  bool preparePdf(const std::string& askedPath);
  // Why what stands at a name in a held folder may not be replaced by the PDF asked for; empty when
  // it may, or when nothing stands there.
  std::string refusalOf(int folderFd, const std::string& name) const;
  // Makes the printout's own folder beside the PDF's name; empty, or why not (kNoFreshName when every
  // name for it is taken).
  std::string makeOwnFolder();
  // Why the path's folder is no longer the folder held; empty when it still is.
  std::string whyFolderGone() const;
  // Writes the finished PDF into its file, every write checked, and moves the file into place;
  // false (and why) when it fails.
  bool writePdf();
  bool moveIntoPlace();
  // The asked path: the move itself replaces only what the student may replace.
  bool moveOntoAskedPath();
  // The same where the file system cannot exchange two names.
  bool moveOntoAskedPathAside();
  // Moves a name to another that is free, never replacing what is there; -1 with errno (EEXIST when
  // it is taken).
  int moveWithoutReplacing(int fromFd, const char* from, int toFd, const char* to);
  // Why no program name will do: every one in the folder is taken.
  bool failEveryNameTaken();
  // The program's name for its PDF: "Enzyme-printout.pdf", then "Enzyme-printout-2.pdf", ...
  std::string programPdfName(int number) const;
  // Everything the printout made and has not moved into place goes: its file, then its folder.
  void discardMade();
  bool fail(const std::string& why);

  std::string programName_, resultsPath_, pdfPath_, failure_;
  // The PDF's folder (ending with its separator) and its name there; the number of the program's
  // name that it takes, where no path was asked for.
  std::string folderPath_, name_;
  bool asked_ = false;
  int number_ = 1;
  // The folder held open from the start, and the printout's own folder in it (by its name there),
  // which only this user may enter; the PDF's file inside, known by its device and inode.
  int folderFd_ = -1, ownFd_ = -1;
  std::string ownName_;
  bool fileMade_ = false;
  unsigned long long fileDev_ = 0, fileIno_ = 0;
  // Where the pages go: the printer, or the PDF writer, which makes the document in memory; it is
  // written into the PDF's file (held open from the start) once whole.
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QBuffer> pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;
  int pdfFd_ = -1;
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  QFont font_;
  SheetGeometry paper_;
  std::optional<SheetFlow> flow_;
  double dotsPerPoint_ = 1;
  int printerSheet_ = 0;
};

}  // namespace ombrelle
