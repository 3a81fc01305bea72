#include "printer_sink.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QPrinterInfo>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "results_file.h"

namespace ombrelle {

namespace {

// Why a file could not be opened or written, in the student's words.
std::string reasonFor(int error) {
  switch (error) {
    case ENOSPC: return "no space left on the device";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would be larger than this session may write";
    case EISDIR: return "it is a folder";
    case ENOENT: return "no such folder";
    case ENOTDIR: return "no such folder";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the device is read-only";
    case ENXIO: return "it is not a regular file";
    case ENAMETOOLONG: return "the name is too long";
    default: return std::strerror(error);
  }
}

// Why the printout could not go through its fresh file beside the path asked for.
constexpr const char* kNoFreshName = "every name beside it for the file it is first written into is taken";
constexpr const char* kFreshRemoved = "the file it was being written into was removed meanwhile";
constexpr const char* kFreshReplaced = "the file it was being written into was replaced meanwhile";

// How many fresh names beside the path are tried, as for the results file.
constexpr int kFreshNames = 99;

// Why the PDF may not go to the path asked for; empty when it may: nothing is there, the
// student's own file (replaced once the new one is whole), or the student's own link (replaced,
// never followed). The owner is checked here rather than left to the folder: a shared folder need
// not be sticky, and another account's link is theirs as their file is. This run's results file is
// never replaced by its own printout.
std::string refusalAt(const std::string& path, const std::string& resultsPath) {
  struct stat there {};
  if (::lstat(path.c_str(), &there) != 0) return "";
  if (S_ISDIR(there.st_mode)) return reasonFor(EISDIR);
  if (!S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) return "it is not a regular file";
  if (there.st_uid != ::geteuid()) return "it is another user's file";
  struct stat results {};
  if (S_ISREG(there.st_mode) && !resultsPath.empty() && ::stat(resultsPath.c_str(), &results) == 0 &&
      results.st_dev == there.st_dev && results.st_ino == there.st_ino)
    return "it is the results file of this run";
  return "";
}

// The fresh file's name beside the path: ".<name>.part", numbered after the first. Where that would
// pass the folder's limit on a name's length, the name is cut short (at the start of a character),
// so that any name the file system takes can be printed to.
std::string freshName(const std::string& folder, const std::string& name, int number) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const size_t longest = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
  const std::string suffix = (number > 1 ? "-" + std::to_string(number) : std::string()) + ".part";
  std::string kept = name;
  if (1 + kept.size() + suffix.size() > longest) {
    size_t cut = longest > 1 + suffix.size() ? longest - 1 - suffix.size() : 0;
    // Not inside a character of UTF-8 (at most three bytes follow its first).
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back) --cut;
    kept = name.substr(0, cut);
  }
  return folder + "." + kept + suffix;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "/";
}

}  // namespace

PrinterSink::PrinterSink(std::string programName, std::string resultsPath)
    : programName_(std::move(programName)), resultsPath_(std::move(resultsPath)) {}

PrinterSink::~PrinterSink() {
  if (painter_.isActive()) painter_.end();
  // A document that was never ended whole leaves nothing behind under its name.
  if (!finished_) discardCreated();
  if (pdfFd_ >= 0) ::close(pdfFd_);
}

bool PrinterSink::fail(const std::string& why) {
  failure_ = "the PDF file " + pdfPath_ + " could not be written: " + why;
  return false;
}

bool PrinterSink::holdsCreated() const {
  struct stat there {};
  return ::lstat(createdPath_.c_str(), &there) == 0 && static_cast<unsigned long long>(there.st_dev) == createdDev_ &&
         static_cast<unsigned long long>(there.st_ino) == createdIno_;
}

void PrinterSink::discardCreated() {
  if (!created_) return;
  created_ = false;
  // Only the file this sink made: if the name has been taken since, it is left alone.
  if (holdsCreated()) ::unlink(createdPath_.c_str());
}

std::string PrinterSink::whyNotCreated() const {
  struct stat there {};
  if (::lstat(createdPath_.c_str(), &there) == 0) return kFreshReplaced;
  if (errno != ENOENT) return reasonFor(errno);
  // Gone from a folder that is still there: someone removed it.
  const size_t slash = createdPath_.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : createdPath_.substr(0, slash + 1);
  return ::stat(folder.c_str(), &there) == 0 ? kFreshRemoved : reasonFor(ENOENT);
}

std::string PrinterSink::pdfPathFor(const std::string& programName, const std::string& resultsPath, int number) {
  // Built from the bytes of the results file's path: a folder whose name is not UTF-8 would not
  // come back whole from a QString.
  namespace fs = std::filesystem;
  fs::path folder;
  if (resultsPath.empty()) {
    folder = homeFolder();
  } else {
    std::error_code error;
    const fs::path results = fs::absolute(resultsPath, error);
    folder = (error ? fs::path(resultsPath) : results).parent_path();
  }
  std::string name = programName + "-printout";
  if (number > 1) name += "-" + std::to_string(number);
  return (folder / (name + ".pdf")).string();
}

bool PrinterSink::createFreshPdf() {
  // The folder may be the shared temporary folder: a name that is taken, by an earlier printout,
  // another program's, or a link planted there, is never written through or over; the file is
  // for the student alone, as the results file is.
  constexpr int kNames = 9999;
  for (int number = 1; number <= kNames; ++number) {
    const std::string path = pdfPathFor(programName_, resultsPath_, number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      pdfPath_ = path;
      return fail(reasonFor(errno));
    }
    pdfPath_ = path;
    hold(fd, path);
    return true;
  }
  return false;
}

bool PrinterSink::openAskedForPdf(const std::string& path) {
  pdfPath_ = path;
  // Nothing at the path is opened: a FIFO or a device would hold the program or swallow the
  // printout, a link would be written through, and a file there before would be lost if the write
  // failed. The PDF goes into a fresh file of its own beside the path, renamed onto it once whole.
  if (const std::string why = refusalAt(path, resultsPath_); !why.empty()) return fail(why);
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (int number = 1; number <= kFreshNames; ++number) {
    const std::string fresh = freshName(folder, name, number);
    // The usual mode, as the umask says: the student chose where the file goes.
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail(reasonFor(errno));
    }
    hold(fd, fresh);
    return true;
  }
  return fail(kNoFreshName);
}

void PrinterSink::hold(int fd, const std::string& createdPath) {
  pdfFd_ = fd;
  created_ = true;
  createdPath_ = createdPath;
  struct stat st {};
  ::fstat(fd, &st);
  createdDev_ = st.st_dev;
  createdIno_ = st.st_ino;
}

bool PrinterSink::writePdf() {
  const QByteArray& bytes = pdfBytes_->data();
  if (!writeAll(pdfFd_, bytes.constData(), static_cast<size_t>(bytes.size())) || ::fsync(pdfFd_) != 0)
    return fail(reasonFor(errno));
  const int fd = std::exchange(pdfFd_, -1);
  if (::close(fd) != 0) return fail(reasonFor(errno));
  if (createdPath_ == pdfPath_) return true;
  written(createdPath_);
  // Looked at again: something may have come to the path while the printout was made.
  if (const std::string why = refusalAt(pdfPath_, resultsPath_); !why.empty()) return fail(why);
  // In a folder others may write, the fresh name may no longer hold the file written into it: then
  // nothing is renamed, and what is there is left alone.
  if (!holdsCreated()) return fail(whyNotCreated());
  if (::rename(createdPath_.c_str(), pdfPath_.c_str()) != 0)
    return fail(errno == ENOENT ? whyNotCreated() : reasonFor(errno));
  // Whole at the path now: nothing of it is to be taken back.
  created_ = false;
  return true;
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
  const bool asked = forced && *forced;
  if (asked || QPrinterInfo::defaultPrinter().isNull()) {
    if (!(asked ? openAskedForPdf(forced) : createFreshPdf())) return false;
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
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
  if (pdf_) ok = ok && writePdf();
  if (!ok) {
    discardCreated();
    return false;
  }
  finished_ = true;
  return true;
}

void PrinterSink::abort() {
  if (printer_) printer_->abort();
  if (painter_.isActive()) painter_.end();
  discardCreated();
}

}  // namespace ombrelle
