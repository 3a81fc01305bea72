#include "results_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ombrelle {
namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

int openOwnFile(const std::string& path, int access, bool* taken) {
  if (taken) *taken = false;
  // Only the user may read what the program creates: in the shared temporary folder a results file
  // or a printout holds the student's name and results.
  constexpr mode_t kOwnerOnly = 0600;
  const int flags = access | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  // A link at the name fails the open (ELOOP) and is left as it is: removing it would remove
  // whatever stands at the name by then, another program's fresh file or another user's link.
  const int fd = ::open(path.c_str(), flags, kOwnerOnly);
  if (fd < 0) {
    // Something stands at the name that we may not open (a link, another user's file, a folder): it
    // is not ours. Otherwise the folder itself refuses.
    struct stat there {};
    if (taken && ::lstat(path.c_str(), &there) == 0) *taken = true;
    return -1;
  }
  // Ours is a regular file of this user with no other name: a hard link to another of the user's
  // files, another user's file, a FIFO or a device is left as it is.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
    ::close(fd);
    if (taken) *taken = true;
    return -1;
  }
  ::fchmod(fd, kOwnerOnly);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

namespace {

// The lines of a file's text without their ends (CR LF or LF); a last line without an end counts.
std::vector<std::string> splitLines(const std::string& data) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < data.size()) {
    size_t end = data.find('\n', from);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

// The bytes of the file at the path; ok is false when it cannot be opened.
std::string readAll(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

ResultsFile::~ResultsFile() { release(); }

std::vector<std::string> ResultsFile::candidateFolders() {
  std::vector<std::string> folders;
  const char* temp = std::getenv("TEMP");
  if (temp && *temp) {
    folders.emplace_back(temp);
  } else {
    const char* tmpdir = std::getenv("TMPDIR");
    folders.emplace_back(tmpdir && *tmpdir ? tmpdir : "/tmp");
  }
  const char* home = std::getenv("HOME");
  if (home && *home) {
    folders.emplace_back(home);
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    folders.emplace_back(pw->pw_dir);
  }
  return folders;
}

bool ResultsFile::openIn(const std::string& folder) {
  for (int n = 1; n <= 99; ++n) {
    const std::string name = n == 1 ? "simout.txt" : "simout-" + std::to_string(n) + ".txt";
    const std::string path = joinPath(folder, name);
    bool taken = false;
    const int fd = openOwnFile(path, O_RDWR, &taken);
    if (fd < 0) {
      // What stands at the name is not the student's own: leave it and take the next name. When
      // the folder itself refuses, a numbered name would fare no better.
      if (!taken && n == 1) return false;
      continue;
    }
    // Another program of the suite holds this file: leave its results alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    if (::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    writable_ = true;
    path_ = path;
    return true;
  }
  return false;
}

bool ResultsFile::open() {
  reset();
  for (const std::string& folder : candidateFolders())
    if (openIn(folder)) return true;
  return false;
}

bool ResultsFile::append(const std::vector<std::string>& lines) {
  if (!isOpen()) return false;
  std::string data;
  for (const std::string& line : lines) data += line + "\r\n";
  const off_t before = ::lseek(fd_, 0, SEEK_CUR);
  if (before < 0) return false;
  if (!writeAll(fd_, data.data(), data.size())) {
    // A full disk or a size limit stopped the block part-way: take back what went in, so that
    // neither the printout nor the next block finds half a block, and the next write lands where
    // this one began rather than after a hole. When the cut cannot be made, the file may hold part
    // of the block, and the student is told so.
    int cut;
    while ((cut = ::ftruncate(fd_, before)) != 0 && errno == EINTR) {
    }
    if (cut != 0 || ::lseek(fd_, before, SEEK_SET) != before) partLeft_ = true;
    return false;
  }
  written_ += data;
  return true;
}

void ResultsFile::release() {
  writable_ = false;
  if (fd_ >= 0) {
    ::close(fd_);  // also releases the lock
    fd_ = -1;
  }
}

bool ResultsFile::isAtItsPath() const {
  struct stat named {};
  if (path_.empty() || ::stat(path_.c_str(), &named) != 0) return false;
  if (fd_ < 0) return true;
  struct stat held {};
  return ::fstat(fd_, &held) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::vector<std::string> ResultsFile::readBack(bool* ok, bool* whole) const {
  bool read = true;
  std::string data;
  if (fd_ < 0) {
    data = readAll(path_, &read);
  } else {
    char buffer[65536];
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        read = false;
        data.clear();
        break;
      }
      if (n == 0) break;
      data.append(buffer, static_cast<size_t>(n));
      at += n;
    }
  }
  if (ok) *ok = read;
  // Lines alone would miss a cut inside the last line, or a line changed in place.
  if (whole) *whole = read && data == written_;
  return splitLines(data);
}

std::vector<std::string> ResultsFile::readLines(const std::string& path, bool* ok) {
  return splitLines(readAll(path, ok));
}

}  // namespace ombrelle
