#include "run_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "list_input.h"
#include "results_file.h"

namespace brennick {

namespace {

// The user's own regular file opened for writing and emptied, never through a symbolic link, never a
// FIFO that would block the run, and never a file that is not the student's own (a hard link to
// another file, another user's file). What stands there instead is left alone; the run goes on in
// memory.
std::FILE* openEmptied(const std::string& path) {
  const int fd = ombrelle::openOwnFile(path, O_WRONLY);
  if (fd < 0) return nullptr;
  if (::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) ::close(fd);
  return file;
}

// Reads a block by list input: two header items, then the values, each written as it was read
// (a text unchanged, a number in the number form). Empty unless all of it was there.
std::vector<std::string> readBlock(ombrelle::ListInput& in) {
  std::vector<std::string> block;
  for (int i = 0; i < kBlockLength; ++i) {
    const std::optional<ombrelle::Value> item = in.item();
    // A header that reads as a number, or a value that does not, is not a run of ours.
    if (!item || item->isNumber() != (i >= 2)) return {};
    block.push_back(item->printed());
  }
  return block;
}

}  // namespace

std::string runPathFor(const std::string& resultsPath) {
  if (resultsPath.empty()) {
    const std::vector<std::string> folders = ombrelle::ResultsFile::candidateFolders();
    std::string folder = folders.empty() ? "/tmp" : folders.front();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + "simtem.txt";
  }
  const size_t slash = resultsPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : resultsPath.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? resultsPath : resultsPath.substr(slash + 1);
  if (name.rfind("simout", 0) == 0) name.replace(0, 6, "simtem");
  else name = "simtem.txt";
  return folder + name;
}

RunFile::~RunFile() { close(); }

RunFile::RunFile(RunFile&& other) noexcept { *this = std::move(other); }

RunFile& RunFile::operator=(RunFile&& other) noexcept {
  if (this != &other) {
    close();
    file_ = std::exchange(other.file_, nullptr);
    path_ = std::move(other.path_);
    made_ = other.made_;
    failed_ = other.failed_;
    lines_ = std::move(other.lines_);
  }
  return *this;
}

void RunFile::create(const std::string& path) {
  close();
  path_ = path;
  lines_.clear();
  failed_ = false;
  file_ = openEmptied(path);
  made_ = file_ != nullptr;
}

void RunFile::writeLine(const std::string& line) {
  lines_.push_back(line);
  if (!file_) return;
  const std::string data = line + "\r\n";
  if (std::fwrite(data.data(), 1, data.size(), file_) != data.size()) failed_ = true;
}

void RunFile::close() {
  if (!file_) return;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
}

std::vector<std::string> savedBlock(const RunFile& runFile) {
  // From the run held in memory, never from the file by its name: in a folder others may write,
  // the name may hold another file by now.
  std::string text;
  for (const std::string& line : runFile.lines()) text += line + "\r\n";
  std::istringstream memory(text);
  ombrelle::ListInput in(memory);
  return readBlock(in);
}

}  // namespace brennick
