#include "printer_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinterInfo>
#include <QStringList>
#include <cerrno>
#include <cstdlib>

namespace ombrelle {

PrinterSink::PrinterSink(std::string programName, std::string resultsPath)
    : programName_(std::move(programName)), resultsPath_(std::move(resultsPath)) {}

PrinterSink::~PrinterSink() {
  if (painter_.isActive()) painter_.end();
}

std::string PrinterSink::pdfPathFor(const std::string& programName, const std::string& resultsPath, int number) {
  QString folder = resultsPath.empty() ? QDir::homePath() : QFileInfo(QString::fromStdString(resultsPath)).absolutePath();
  QString name = QString::fromStdString(programName) + "-printout";
  if (number > 1) name += "-" + QString::number(number);
  return QDir::toNativeSeparators(folder + "/" + name + ".pdf").toStdString();
}

bool PrinterSink::createFreshPdf() {
  // The folder may be the shared temporary folder: a name that is taken, by an earlier printout,
  // another program's, or a link planted there, is never written through or over.
  constexpr int kNames = 9999;
  for (int number = 1; number <= kNames; ++number) {
    const std::string path = pdfPathFor(programName_, resultsPath_, number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
      ::close(fd);
      return false;
    }
    pdfFile_ = std::move(file);
    pdfPath_ = path;
    return true;
  }
  return false;
}

QFont PrinterSink::printerFont(const std::string& fontName, double points) {
  // Every property is set, so that none is taken from the application's (bold) font.
  QStringList families;
  if (!fontName.empty()) families << QString::fromStdString(fontName);
  families << QStringLiteral("Liberation Mono");
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStretch(QFont::Unstretched);
  font.setLetterSpacing(QFont::PercentageSpacing, 100);
  // Unhinted, the face scales in proportion, as the sheet's geometry assumes.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPointSizeF(points);
  return font;
}

bool PrinterSink::begin(const std::string& fontName) {
  const char* forced = std::getenv("OMBRELLE_PRINTOUT");
  if (forced && *forced) {
    // Written as asked, whatever is there.
    pdfPath_ = forced;
    pdf_ = std::make_unique<QPdfWriter>(QString::fromStdString(pdfPath_));
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    if (!createFreshPdf()) return false;
    pdf_ = std::make_unique<QPdfWriter>(pdfFile_.get());
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    printer_->setDocName(QString::fromStdString(programName_));
  }
  if (pdf_) {
    pdf_->setTitle(QString::fromStdString(programName_));
    device_ = pdf_.get();
  } else {
    device_ = printer_.get();
  }
  if (!painter_.begin(device_)) return false;

  dotsPerPoint_ = device_->logicalDpiY() / 72.0;
  const QRectF area = device_->pageLayout().paintRect(QPageLayout::Point);
  paper_ = SheetGeometry{};
  if (area.width() > 0 && area.height() > 0) {
    paper_.width = area.width();
    paper_.height = area.height();
  }
  // The face's own metrics, measured large on the printer so that rounding to its dots is lost.
  constexpr double kMeasuredAt = 100;
  const QFontMetricsF metrics(printerFont(fontName, kMeasuredAt), device_);
  const double em = kMeasuredAt * dotsPerPoint_;
  const double advance = metrics.horizontalAdvance(QLatin1Char('0'));
  if (advance > 0 && metrics.lineSpacing() > 0) {
    paper_.face.advance = advance / em;
    paper_.face.lineHeight = metrics.lineSpacing() / em;
    paper_.face.ascent = metrics.ascent() / em;
  }
  font_ = printerFont(fontName, paper_.defaultPointSize);
  painter_.setFont(font_);
  flow_.emplace(paper_, paper_.defaultPointSize);
  printerSheet_ = 0;
  return true;
}

void PrinterSink::setPointSize(double points) {
  if (!flow_ || !(points > 0)) return;
  font_.setPointSizeF(points);
  painter_.setFont(font_);
  flow_->setPointSize(points);
}

void PrinterSink::toSheet(int sheet) {
  while (printerSheet_ < sheet) {
    device_->newPage();
    ++printerSheet_;
  }
}

void PrinterSink::printLine(const std::string& line, int tabColumn) {
  if (!flow_) return;
  const double size = flow_->pointSize();
  for (const Placement& piece : flow_->printLine(line, tabColumn)) {
    toSheet(piece.sheet);
    // Each piece at its own column, so that tab columns line up whatever the face's rounding.
    const double x = (piece.column - 1) * paper_.face.advance * size * dotsPerPoint_;
    const double baseline = (piece.top + paper_.face.ascent * size) * dotsPerPoint_;
    painter_.drawText(QPointF(x, baseline), QString::fromStdString(piece.text));
  }
}

void PrinterSink::drawLine(double x1, double y1, double x2, double y2) {
  if (!flow_) return;
  toSheet(flow_->drawTo(y2 / 20));  // 20 twips to the point
  const double perTwip = dotsPerPoint_ / 20;
  painter_.drawLine(QPointF(x1 * perTwip, y1 * perTwip), QPointF(x2 * perTwip, y2 * perTwip));
}

void PrinterSink::newPage() {
  if (flow_) flow_->newSheet();
}

void PrinterSink::newSheet() {
  if (flow_) flow_->newSheet();
}

bool PrinterSink::end() {
  if (!painter_.isActive()) return false;
  bool ok = painter_.end();
  if (pdfFile_) {
    // The PDF is whole only when every byte of it reached the file.
    ok = pdfFile_->flush() && pdfFile_->error() == QFileDevice::NoError && ok;
    pdfFile_->close();
    return ok && pdfFile_->error() == QFileDevice::NoError;
  }
  if (!pdfPath_.empty()) return ok && QFileInfo::exists(QString::fromStdString(pdfPath_));
  return ok;
}

void PrinterSink::abort() {
  if (printer_) printer_->abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace ombrelle
