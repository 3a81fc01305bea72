#pragma once
// The page sink of a real run: the default printer, or a PDF when there is no printer (beside the
// results file, named after the program) or when OMBRELLE_PRINTOUT names one.
#include <QFont>
#include <QPainter>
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

  // The printer's face: the regular weight of the named fixed-pitch face, whatever the
  // application's own font is.
  static QFont printerFont(const std::string& fontName, double points);

  // The PDF that a run without a printer writes.
  static std::string pdfPathFor(const std::string& programName, const std::string& resultsPath);

 private:
  // Moves the printer on to the sheet that the flow has put something on.
  void toSheet(int sheet);

  std::string programName_, resultsPath_, pdfPath_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QFont font_;
  SheetGeometry paper_;
  std::optional<SheetFlow> flow_;
  double dotsPerPoint_ = 1;
  int printerSheet_ = 0;
};

}  // namespace ombrelle
