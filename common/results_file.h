#pragma once
// The results file of a run: simout.txt in the TEMP folder (or the system temporary folder),
// emptied at start, blocks appended and flushed one by one, closed for writing, then read back for
// the printout. When it cannot be made there, the user's home folder is used; when that fails too,
// results cannot be saved in this run. A second program of the suite running at the same time
// gets simout-2.txt (then -3, ...) instead of emptying the first one's file, and so does a program
// that finds at the name anything that is not the student's own file (a link too), which it leaves
// untouched.
// The file and its lock are held until the program ends, also after it is closed for writing: a
// program asking for the student's name still owns its results.
#include <algorithm>
#include <string>
#include <vector>

namespace ombrelle {

// Opens (creating it for its user alone, mode 0600) the user's own regular file at the path, with
// the access given (O_WRONLY or O_RDWR), never through a symbolic link and never blocking on a FIFO.
// What stands at the name and is not the user's own (a symbolic link, a hard link to another file,
// another user's file, a FIFO, a device, a folder) is left untouched: then -1, with *taken set. -1
// with *taken false: the folder will not take the file. Nothing is ever removed.
int openOwnFile(const std::string& path, int access, bool* taken = nullptr);
// Writes every byte, going on after a write that was interrupted or took part; false (errno says
// why) when a write fails.
bool writeAll(int fd, const char* data, size_t size);

class ResultsFile {
 public:
  ResultsFile() = default;
  ~ResultsFile();
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;

  // Creates the file afresh and keeps it open, lets go of any file held before; false when no place
  // would take it.
  bool open();
  // Takes appends: open and not yet closed for writing.
  bool isOpen() const { return fd_ >= 0 && writable_; }
  // The file and its lock are held (open, or closed for writing but not yet released).
  bool isHeld() const { return fd_ >= 0; }
  // True once open() has found a place, even after close(): the path is then valid to read.
  bool hasPath() const { return !path_.empty(); }
  // The full path with the platform's separators; empty when no file could be made.
  const std::string& path() const { return path_; }

  // Appends the lines (each ended with CR LF) and flushes them; false when they could not be
  // written: the file is closed, was never opened, or the write failed. A write that fails part-way
  // is taken back (the file is cut to its length before the block), so the file holds whole blocks
  // only.
  bool append(const std::vector<std::string>& lines);
  // A failed append could not be taken back: the file may hold part of a block.
  bool holdsPartOfABlock() const { return partLeft_; }
  // The lines appended since open(), as the file should read back.
  size_t savedLines() const { return static_cast<size_t>(std::count(written_.begin(), written_.end(), '\n')); }
  // No more writing; the file and its lock stay held until release(), so that no other program of
  // the suite takes the file while this one still has to print it.
  void close() { writable_ = false; }
  // Lets go of the file and its lock: the program ends (or starts afresh).
  void release();
  // Released and forgotten: the next open() chooses the place afresh (a new run in the same process).
  void reset() {
    release();
    path_.clear();
    written_.clear();
    partLeft_ = false;
  }

  // Whether the path still names the file this run holds (nobody has removed or replaced it), so
  // that the student may be sent there.
  bool isAtItsPath() const;

  // The file's lines as they stand, read through the held file from its start, so they are this
  // run's file even if its name has gone or been taken; by its path once released. ok is false
  // when it cannot be read; whole tells whether it reads back byte for byte as this run wrote it (a
  // file cut anywhere, even inside its last line, or written to by another, is not).
  std::vector<std::string> readBack(bool* ok = nullptr, bool* whole = nullptr) const;

  // The lines of a results file, without their line ends (CR LF or LF); ok is false when the
  // file cannot be read.
  static std::vector<std::string> readLines(const std::string& path, bool* ok = nullptr);

  // The folders tried in order: TEMP (when set and not empty) or the system temporary folder,
  // then the home folder.
  static std::vector<std::string> candidateFolders();

 private:
  bool openIn(const std::string& folder);
  int fd_ = -1;
  bool writable_ = false;
  bool partLeft_ = false;
  // Every byte this run has written, in order: what the file must read back as.
  std::string written_;
  std::string path_;
};

}  // namespace ombrelle
