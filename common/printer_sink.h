#pragma once
// The page sink of a real run: the default printer, or a PDF when there is no printer (beside the
// results file, named after the program, in a file of its own) or when OMBRELLE_PRINTOUT names one.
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
  // The PDF is whole in the fresh file beside the path asked for and about to be renamed onto it: a
  // test puts something in its way here, as another account could in a folder it may write.
  virtual void written(const std::string& freshPath) { (void)freshPath; }

 private:
  // Moves the printer on to the sheet that the flow has put something on.
  void toSheet(int sheet);
  // Creates the first of the program's PDF names that is free, as a file of its own; false when
  // none could be created.
  bool createFreshPdf();
  // Creates the fresh file beside the path that OMBRELLE_PRINTOUT names, into which the PDF is
  // written; false (and why) when the path may not take the printout (a folder, a FIFO or device,
  // another user's file or link, this run's results file) or the file cannot be created.
  bool openAskedForPdf(const std::string& path);
  // The file this sink created under that name is held open from here on, known by its device and
  // inode.
  void hold(int fd, const std::string& createdPath);
  // Writes the finished PDF into its file, every write checked, and renames a fresh file onto the
  // path asked for, only while its name still holds the file written; false (and why) when it fails.
  bool writePdf();
  // Whether the name of the file this sink created still holds that file (device and inode).
  bool holdsCreated() const;
  // Why it does not: another file is there, or it was removed (or the folder went).
  std::string whyNotCreated() const;
  // The file this sink created goes again, so that no broken PDF stays behind.
  void discardCreated();
  bool fail(const std::string& why);

  std::string programName_, resultsPath_, pdfPath_, failure_;
  // Where the pages go: the printer, or the PDF writer, which makes the document in memory; it is
  // written into the PDF's file (held open from the start) once whole.
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QBuffer> pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;
  int pdfFd_ = -1;
  // The file this sink created and has not finished (the printout's own name, or the fresh file
  // beside the path asked for), known by its device and inode.
  std::string createdPath_;
  bool created_ = false;
  unsigned long long createdDev_ = 0, createdIno_ = 0;
  bool finished_ = false;
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  QFont font_;
  SheetGeometry paper_;
  std::optional<SheetFlow> flow_;
  double dotsPerPoint_ = 1;
  int printerSheet_ = 0;
};

}  // namespace ombrelle
