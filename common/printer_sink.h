#pragma once
// The page sink of a real run: the default printer, or a PDF when there is no printer (beside the
// results file, named after the program) or when OMBRELLE_PRINTOUT names one.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "printout.h"

namespace ombrelle {

class PrinterSink : public PageSink {
 public:
  PrinterSink(std::string programName, std::string resultsPath);
  ~PrinterSink() override;
  bool begin(const std::string& fontName) override;
  void printLine(const std::string& line) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void newPage() override;
  bool end() override;
  void abort() override;
  std::string destination() const override { return pdfPath_; }

  // A line cut into pieces that fit the page's columns (an empty line stays one empty piece).
  static QStringList wrapToColumns(const QString& line, int columns);

  // The PDF that a run without a printer writes.
  static std::string pdfPathFor(const std::string& programName, const std::string& resultsPath);

 private:
  std::string programName_, resultsPath_, pdfPath_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  double y_ = 0;
  int lineHeight_ = 1, ascent_ = 0;
  int columns_ = 96;  // what fits the printable width
};

}  // namespace ombrelle
