#pragma once
// The results file of a run: simout.txt in the TEMP folder (or the system temporary folder),
// emptied at start, blocks appended and flushed one by one, closed, then read back for the
// printout. When it cannot be made there, the user's home folder is used; when that fails too,
// results cannot be saved in this run. A second program of the suite running at the same time
// gets simout-2.txt (then -3, ...) instead of emptying the first one's file.
#include <string>
#include <vector>

namespace ombrelle {

class ResultsFile {
 public:
  ResultsFile() = default;
  ~ResultsFile();
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;

  // Creates the file afresh and keeps it open; false when no place would take it.
  bool open();
  bool isOpen() const { return fd_ >= 0; }
  // True once open() has found a place, even after close(): the path is then valid to read.
  bool hasPath() const { return !path_.empty(); }
  // The full path with the platform's separators; empty when no file could be made.
  const std::string& path() const { return path_; }

  // Appends the lines (each ended with CR LF) and flushes them; false when nothing could be
  // written: the file is closed, was never opened, or the write failed.
  bool append(const std::vector<std::string>& lines);
  void close();
  // Closed and forgotten: the next open() chooses the place afresh (a new run in the same process).
  void reset() {
    close();
    path_.clear();
  }

  // The lines of a results file, without their line ends (CR LF or LF); ok is false when the
  // file cannot be read.
  static std::vector<std::string> readLines(const std::string& path, bool* ok = nullptr);

  // The folders tried in order: TEMP (when set and not empty) or the system temporary folder,
  // then the home folder.
  static std::vector<std::string> candidateFolders();

 private:
  bool openIn(const std::string& folder);
  int fd_ = -1;
  std::string path_;
};

}  // namespace ombrelle
