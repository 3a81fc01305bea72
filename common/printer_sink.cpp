#include "printer_sink.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QPrinterInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "results_file.h"
#include "results_notice.h"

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

// Why the printout could not go through its own folder beside the path, or onto the path.
constexpr const char* kNoFreshName = "every name beside it for the file it is first written into is taken";
constexpr const char* kFreshRemoved = "the file it was being written into was removed meanwhile";
constexpr const char* kFreshReplaced = "the file it was being written into was replaced meanwhile";
constexpr const char* kFolderMoved = "its folder was moved meanwhile";
constexpr const char* kFolderRemoved = "its folder was removed meanwhile";
constexpr const char* kNotRegular = "it is not a regular file";
constexpr const char* kAnotherUsers = "it is another user's file";
constexpr const char* kThisRunsResults = "it is the results file of this run";
constexpr const char* kRunningProgramsResults = "it is the results file of a program that is running";
constexpr const char* kNotPrivate = "no folder for you alone can be made beside it";
constexpr const char* kKeptChanging = "what stood at it kept changing meanwhile";

// How many names beside the path are tried for the printout's own folder, as for the results file;
// and how many of the program's names for its PDF.
constexpr int kFreshNames = 99;
constexpr int kProgramNames = 9999;
// How often the PDF is moved again when what stood at the path went away as it was looked at.
constexpr int kMoveTries = 10;

// The PDF's name inside the printout's own folder: no other account can reach it there.
constexpr const char* kFileInside = "printout.pdf";
// What stood at the path, moved aside into that folder where the file system cannot exchange names.
constexpr const char* kAside = "replaced";

bool cannotRenameSo(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

#ifdef O_PATH
// The folders are only looked up in and renamed between, never read.
constexpr int kFolderOnly = O_PATH;
#else
constexpr int kFolderOnly = O_RDONLY;
#endif

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The name of the printout's own folder beside the PDF's: ".<name>.part", numbered after the
// first. Where that would pass the folder's limit on a name's length, the name is cut short (at the
// start of a character), so that any name the file system takes can be printed to.
std::string freshName(size_t longest, const std::string& name, int number) {
  const std::string suffix = (number > 1 ? "-" + std::to_string(number) : std::string()) + ".part";
  std::string kept = name;
  if (1 + kept.size() + suffix.size() > longest) {
    size_t cut = longest > 1 + suffix.size() ? longest - 1 - suffix.size() : 0;
    // Not inside a character of UTF-8 (at most three bytes follow its first).
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back) --cut;
    kept = name.substr(0, cut);
  }
  return "." + kept + suffix;
}

// A path given relative to the working folder, told and used with that folder, so that the notice
// says where the PDF is.
std::string absolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  std::string rest = path;
  while (rest.compare(0, 2, "./") == 0) rest.erase(0, rest.find_first_not_of('/', 2));
  if (rest == ".") rest.clear();
  char* working = ::getcwd(nullptr, 0);
  if (!working) return path;
  std::string folder = working;
  std::free(working);
  if (folder.back() != '/') folder += '/';
  return folder + rest;
}

// Whether another open file (a running program of the suite) holds the lock that a results file is
// held by. The file is opened for reading only, never blocking on it, and let go of at once.
bool lockIsHeld(int folderFd, const std::string& name, const struct stat& there) {
  const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  bool held = false;
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, there))
    held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // lets go of the shared lock, if it was taken
  return held;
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
  // A document that was never ended whole leaves nothing behind.
  discardMade();
  if (folderFd_ >= 0) ::close(folderFd_);
}

bool PrinterSink::fail(const std::string& why) {
  failure_ = "the PDF file " + toldPath(pdfPath_) + " could not be written: " + why;
  return false;
}

void PrinterSink::discardMade() {
  if (pdfFd_ >= 0) ::close(std::exchange(pdfFd_, -1));
  if (ownFd_ < 0) return;
  struct stat st {};
  // Only the file this sink made: what stands under its name otherwise is left alone.
  if (fileMade_ && ::fstatat(ownFd_, kFileInside, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      static_cast<unsigned long long>(st.st_dev) == fileDev_ && static_cast<unsigned long long>(st.st_ino) == fileIno_)
    ::unlinkat(ownFd_, kFileInside, 0);
  fileMade_ = false;
  // The folder goes by its name in the held folder, and only while that name is still the folder
  // made: it may have been moved, and then whatever has its name is not the printout's. It goes
  // only when empty, so nothing another put in it is lost.
  struct stat own {};
  if (::fstat(ownFd_, &own) == 0 && ::fstatat(folderFd_, ownName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      sameFile(st, own))
    ::unlinkat(folderFd_, ownName_.c_str(), AT_REMOVEDIR);
  ::close(std::exchange(ownFd_, -1));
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

std::string PrinterSink::programPdfName(int number) const {
  return std::filesystem::path(pdfPathFor(programName_, resultsPath_, number)).filename().string();
}

std::string PrinterSink::refusalOf(int folderFd, const std::string& name) const {
  // Nothing there is opened to write: a FIFO or a device would hold the program or swallow the
  // printout, a link would be written through. The student's own file or link is replaced once the
  // PDF is whole. The owner is checked here rather than left to the folder: a shared folder need not
  // be sticky, and another account's link is theirs as their file is. A results file is never
  // replaced by a printout, this run's nor a running program's.
  if (name.empty() || name == "." || name == "..") return reasonFor(EISDIR);
  struct stat there {};
  if (::fstatat(folderFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? "" : reasonFor(errno);
  if (S_ISDIR(there.st_mode)) return reasonFor(EISDIR);
  if (!S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) return kNotRegular;
  if (there.st_uid != ::geteuid()) return kAnotherUsers;
  if (!S_ISREG(there.st_mode)) return "";
  struct stat results {};
  if (!resultsPath_.empty() && ::stat(resultsPath_.c_str(), &results) == 0 && sameFile(results, there))
    return kThisRunsResults;
  if (lockIsHeld(folderFd, name, there)) return kRunningProgramsResults;
  return "";
}

std::string PrinterSink::whyFolderGone() const {
  struct stat held {}, named {};
  if (::fstat(folderFd_, &held) != 0) return reasonFor(errno);
  if (held.st_nlink == 0) return kFolderRemoved;
  // Else the student would be sent to a path where the PDF is not.
  if (::stat(folderPath_.c_str(), &named) != 0 || !sameFile(held, named)) return kFolderMoved;
  return "";
}

std::string PrinterSink::makeOwnFolder() {
  // Beside the path, which only this user may enter: the PDF is written there, and no other account
  // can swap or remove its file.
  const long limit = ::fpathconf(folderFd_, _PC_NAME_MAX);
  const size_t longest = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
  for (int number = 1; number <= kFreshNames; ++number) {
    const std::string own = freshName(longest, name_, number);
    if (::mkdirat(folderFd_, own.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return reasonFor(errno);
    }
    const int fd = ::openat(folderFd_, own.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    struct stat st {}, named {};
    // Another account may have put its own folder, a link or a file at the name just made, or taken
    // it away.
    if (fd < 0 && (error == ELOOP || error == ENOTDIR || error == ENOENT)) continue;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid())) {
      ::close(fd);
      continue;
    }
    if (fd >= 0 && (st.st_mode & 077) == 0) {
      ownFd_ = fd;
      ownName_ = own;
      return "";
    }
    // The folder made cannot be entered (a umask that leaves its owner out), or is open to others (a
    // file system that keeps no modes): no other name would do better. It goes again while its
    // name is still it.
    if (::fstatat(folderFd_, own.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(named.st_mode) &&
        named.st_uid == ::geteuid() && (fd < 0 || sameFile(named, st)))
      ::unlinkat(folderFd_, own.c_str(), AT_REMOVEDIR);
    if (fd < 0) return reasonFor(error);
    ::close(fd);
    return kNotPrivate;
  }
  return kNoFreshName;
}

bool PrinterSink::failEveryNameTaken() {
  name_ = programPdfName(1);
  pdfPath_ = folderPath_ + name_;
  return fail("every name from " + name_ + " to " + programPdfName(kProgramNames) + " is taken");
}

bool PrinterSink::preparePdf(const std::string& askedPath) {
  asked_ = !askedPath.empty();
  pdfPath_ = asked_ ? absolutePath(askedPath) : pdfPathFor(programName_, resultsPath_);
  const size_t slash = pdfPath_.rfind('/');
  folderPath_ = pdfPath_.substr(0, slash + 1);
  name_ = pdfPath_.substr(slash + 1);
  // The folder is held from here on: whatever its name comes to stand for, the PDF is made in it
  // and moved into it.
  folderFd_ = ::open(folderPath_.c_str(), kFolderOnly | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return fail(reasonFor(errno));
  if (asked_) {
    if (const std::string why = refusalOf(folderFd_, name_); !why.empty()) return fail(why);
    if (const std::string why = makeOwnFolder(); !why.empty()) return fail(why);
  } else {
    // Named in a failure as the first of the program's names free now; the PDF takes whichever is
    // free once it is whole, and replaces nothing. A name whose every folder beside it is taken
    // (another account may make them all, sticky folder or not) is passed over as a taken name is.
    for (;;) {
      struct stat there {};
      if (::fstatat(folderFd_, name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        const std::string why = makeOwnFolder();
        if (why.empty()) break;
        if (why != kNoFreshName) return fail(why);
      }
      if (++number_ > kProgramNames) return failEveryNameTaken();
      name_ = programPdfName(number_);
      pdfPath_ = folderPath_ + name_;
    }
  }
  // The usual mode, as the umask says, where the student chose the path; the program's own PDF,
  // perhaps in the shared temporary folder, for the student alone.
  pdfFd_ = ::openat(ownFd_, kFileInside, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, asked_ ? 0666 : 0600);
  if (pdfFd_ < 0) {
    const int error = errno;
    discardMade();
    return fail(reasonFor(error));
  }
  struct stat st {};
  ::fstat(pdfFd_, &st);
  fileMade_ = true;
  fileDev_ = st.st_dev;
  fileIno_ = st.st_ino;
  return true;
}

bool PrinterSink::writePdf() {
  const QByteArray& bytes = pdfBytes_->data();
  if (!writeAll(pdfFd_, bytes.constData(), static_cast<size_t>(bytes.size())) || ::fsync(pdfFd_) != 0)
    return fail(reasonFor(errno));
  const int fd = std::exchange(pdfFd_, -1);
  if (::close(fd) != 0) return fail(reasonFor(errno));
  written(folderPath_ + ownName_ + "/" + kFileInside);
  return moveIntoPlace();
}

bool PrinterSink::moveIntoPlace() {
  if (const std::string why = whyFolderGone(); !why.empty()) return fail(why);
  // Only this user may enter the printout's folder; its file is still looked at, by the held folder.
  struct stat st {};
  if (::fstatat(ownFd_, kFileInside, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return fail(errno == ENOENT ? kFreshRemoved : reasonFor(errno));
  if (static_cast<unsigned long long>(st.st_dev) != fileDev_ || static_cast<unsigned long long>(st.st_ino) != fileIno_)
    return fail(kFreshReplaced);
  if (asked_) {
    // Looked at again, for the reason to tell: something may have come to the path while the
    // printout was made. The move itself is what refuses it, should it come later still.
    if (const std::string why = refusalOf(folderFd_, name_); !why.empty()) return fail(why);
    aboutToMove();
    if (!moveOntoAskedPath()) return false;
  } else {
    aboutToMove();
    // The program's name replaces nothing: one taken meanwhile is passed over for the next.
    while (moveWithoutReplacing(ownFd_, kFileInside, folderFd_, name_.c_str()) != 0) {
      if (errno != EEXIST) return fail(reasonFor(errno));
      if (++number_ > kProgramNames) return failEveryNameTaken();
      name_ = programPdfName(number_);
      pdfPath_ = folderPath_ + name_;
    }
  }
  // Whole at the path now: nothing of it is to be taken back.
  fileMade_ = false;
  return true;
}

int PrinterSink::renameWith(int fromFd, const char* from, int toFd, const char* to, unsigned flags) {
  return ::renameat2(fromFd, from, toFd, to, flags);
}

int PrinterSink::moveWithoutReplacing(int fromFd, const char* from, int toFd, const char* to) {
  if (renameWith(fromFd, from, toFd, to, RENAME_NOREPLACE) == 0) return 0;
  if (!cannotRenameSo(errno)) return -1;
  // A file system that cannot rename without replacing: a second name, which is never made over
  // another, then the first goes. A folder takes no second name: it is renamed, which replaces at
  // most an empty folder.
  struct stat st {};
  if (::fstatat(fromFd, from, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
    return ::renameat(fromFd, from, toFd, to);
  if (::linkat(fromFd, from, toFd, to, 0) != 0) return -1;
  ::unlinkat(fromFd, from, 0);
  return 0;
}

bool PrinterSink::moveOntoAskedPath() {
  const char* to = name_.c_str();
  for (int tries = 0; tries < kMoveTries; ++tries) {
    if (moveWithoutReplacing(ownFd_, kFileInside, folderFd_, to) == 0) return true;
    if (errno != EEXIST) return fail(reasonFor(errno));
    // Something stands at the path. Exchanged with the PDF, it is looked at in the printout's own
    // folder, where no other account can change it: the student's own file or link goes, anything
    // else goes back.
    if (renameWith(ownFd_, kFileInside, folderFd_, to, RENAME_EXCHANGE) != 0) {
      const int error = errno;
      if (error == ENOENT) continue;  // gone as it was looked at: the path may be free now
      if (cannotRenameSo(error)) return moveOntoAskedPathAside();
      const std::string why = refusalOf(folderFd_, name_);
      return fail(why.empty() ? reasonFor(error) : why);
    }
    const std::string why = refusalOf(ownFd_, kFileInside);
    if (why.empty()) {
      ::unlinkat(ownFd_, kFileInside, 0);
      return true;
    }
    // Over nothing, should the PDF have been taken from the path meanwhile.
    if (renameWith(ownFd_, kFileInside, folderFd_, to, RENAME_EXCHANGE) != 0)
      moveWithoutReplacing(ownFd_, kFileInside, folderFd_, to);
    return fail(why);
  }
  return fail(kKeptChanging);
}

bool PrinterSink::moveOntoAskedPathAside() {
  // What stands at the path is moved aside into the printout's own folder and looked at there; the
  // PDF takes its place only when the student may replace it. The path is empty in between.
  const char* to = name_.c_str();
  if (::renameat(folderFd_, to, ownFd_, kAside) != 0) {
    const int error = errno;
    if (error == ENOENT && moveWithoutReplacing(ownFd_, kFileInside, folderFd_, to) == 0) return true;
    const std::string why = refusalOf(folderFd_, name_);
    return fail(why.empty() ? (error == ENOENT ? kKeptChanging : reasonFor(error)) : why);
  }
  std::string why = refusalOf(ownFd_, kAside);
  if (why.empty()) {
    if (moveWithoutReplacing(ownFd_, kFileInside, folderFd_, to) == 0) {
      ::unlinkat(ownFd_, kAside, 0);
      return true;
    }
    why = errno == EEXIST ? kKeptChanging : reasonFor(errno);
  }
  // Back where it stood, over nothing that came meanwhile; else it stays in the printout's folder,
  // which then stays too. Another account's file may take no second name: it is renamed back.
  if (moveWithoutReplacing(ownFd_, kAside, folderFd_, to) != 0 && errno != EEXIST)
    ::renameat(ownFd_, kAside, folderFd_, to);
  return fail(why);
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
    if (!preparePdf(asked ? forced : "")) return false;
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
  // The printout's own folder goes either way, and with a failure its file.
  discardMade();
  return ok;
}

void PrinterSink::abort() {
  if (printer_) printer_->abort();
  if (painter_.isActive()) painter_.end();
  discardMade();
}

}  // namespace ombrelle
