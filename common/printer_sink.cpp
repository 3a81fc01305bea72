#include "printer_sink.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinterInfo>
#include <cstdlib>

namespace ombrelle {

PrinterSink::PrinterSink(std::string programName, std::string resultsPath)
    : programName_(std::move(programName)), resultsPath_(std::move(resultsPath)) {}

PrinterSink::~PrinterSink() {
  if (painter_.isActive()) painter_.end();
}

std::string PrinterSink::pdfPathFor(const std::string& programName, const std::string& resultsPath) {
  QString folder = resultsPath.empty() ? QDir::homePath() : QFileInfo(QString::fromStdString(resultsPath)).absolutePath();
  return QDir::toNativeSeparators(folder + "/" + QString::fromStdString(programName) + "-printout.pdf").toStdString();
}

bool PrinterSink::begin(const std::string& fontName) {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const char* forced = std::getenv("OMBRELLE_PRINTOUT");
  if (forced && *forced) {
    pdfPath_ = forced;
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    pdfPath_ = pdfPathFor(programName_, resultsPath_);
  }
  if (!pdfPath_.empty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdfPath_));
  } else {
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
  }
  printer_->setDocName(QString::fromStdString(programName_));
  if (!painter_.begin(printer_.get())) return false;

  // A fixed-pitch face, sized so that 96 columns fit the printable width.
  QFont font(QString::fromStdString(fontName));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(10);
  const double width = printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
  QFontMetricsF fm(font, printer_.get());
  const double columns96 = fm.horizontalAdvance(QString(96, QLatin1Char('0')));
  if (columns96 > 0) font.setPointSizeF(10 * width / columns96 * 0.98);
  painter_.setFont(font);
  const QFontMetrics metrics(font, printer_.get());
  lineHeight_ = std::max(1, metrics.lineSpacing());
  const int advance = metrics.horizontalAdvance(QLatin1Char('0'));
  columns_ = advance > 0 ? std::max(1, static_cast<int>(width / advance)) : 96;
  ascent_ = metrics.ascent();
  y_ = 0;
  return true;
}

void PrinterSink::printLine(const std::string& line) {
  const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // A line wider than the page goes on below itself, and a full page continues on the next one:
  // nothing printed is ever lost.
  for (const QString& piece : wrapToColumns(QString::fromStdString(line), columns_)) {
    if (y_ + lineHeight_ > pageHeight) newPage();
    painter_.drawText(QPointF(0, y_ + ascent_), piece);
    y_ += lineHeight_;
  }
}

QStringList PrinterSink::wrapToColumns(const QString& line, int columns) {
  QStringList pieces;
  QString rest = line;
  do {
    pieces.append(rest.left(columns));
    rest = rest.mid(columns);
  } while (!rest.isEmpty());
  return pieces;
}

void PrinterSink::drawLine(double x1, double y1, double x2, double y2) {
  const double perTwip = printer_->resolution() / 1440.0;
  painter_.drawLine(QPointF(x1 * perTwip, y1 * perTwip), QPointF(x2 * perTwip, y2 * perTwip));
}

void PrinterSink::newPage() {
  printer_->newPage();
  y_ = 0;
}

bool PrinterSink::end() {
  if (!painter_.isActive()) return false;
  const bool ok = painter_.end();
  if (!pdfPath_.empty()) return ok && QFileInfo::exists(QString::fromStdString(pdfPath_));
  return ok;
}

void PrinterSink::abort() {
  if (printer_) printer_->abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace ombrelle
