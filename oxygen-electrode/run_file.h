#pragma once
// The run file simtem.txt: the last run's two header lines and 800 values, each line ended by
// CR LF, rewritten by every run for the student to read, and the results block that a save takes
// from the run. The run's lines are kept in memory as well, and a save takes them from there, so a
// run file that cannot be made or written, or that is changed or replaced after the run, never
// stops a run nor changes what a save copies.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace brennick {

// Beside the results file, with its number when another program holds simout.txt
// (simout-2.txt gives simtem-2.txt), so two runs of Brennick never write each other's run file.
// Without a results file: the first folder the results file would have been tried in.
std::string runPathFor(const std::string& resultsPath);

class RunFile {
 public:
  RunFile() = default;
  ~RunFile();
  RunFile(const RunFile&) = delete;
  RunFile& operator=(const RunFile&) = delete;
  RunFile(RunFile&& other) noexcept;
  RunFile& operator=(RunFile&& other) noexcept;

  // Empties the file at path (or creates it, never through a symbolic link nor into anything that
  // is not the student's own file) and forgets the lines of the run before.
  void create(const std::string& path);
  void writeLine(const std::string& line);
  // Ends the run's file; harmless when nothing is open.
  void close();

  bool isOpen() const { return file_ != nullptr; }
  // The file holds every line of the run: it was made, every write succeeded, and it is closed.
  bool complete() const { return made_ && !failed_ && !isOpen(); }
  const std::string& path() const { return path_; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  bool made_ = false, failed_ = false;
  std::vector<std::string> lines_;
};

inline constexpr int kSavedValues = 600;
inline constexpr int kBlockLength = 2 + kSavedValues;

// The block one save appends: the first header line, the second without its leading blanks, and
// the first 600 values written again as numbers, read by list input from the run's lines held in
// memory (what the run file holds when it was written whole). Empty when there is no run to save.
std::vector<std::string> savedBlock(const RunFile& runFile);

}  // namespace brennick
