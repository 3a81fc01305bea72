#pragma once
// The record of a run that a failure report needs: the program, the seed, the episode and the last
// actions taken. A crash, a sanitizer report or a hang prints it from wherever the run stopped,
// so every failure names the seed and the steps that led to it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace exerciser {

class Trail {
 public:
  static Trail& get();

  // The command that replays a run: the exerciser's own path.
  void setCommand(std::string command) { command_ = std::move(command); }
  void beginRun(const std::string& program, std::uint64_t seed, long actions);
  void beginEpisode(long episode, long actionsBefore);
  // A new entry: one action (or the start of an episode) as the report shows it.
  void add(const std::string& entry);
  // More about the latest entry (prompt answers, lines saved, the end).
  void note(const std::string& more);
  // Notes are also printed as they come (the exerciser's --verbose).
  void setEcho(bool on) { echo_ = on; }

  // The report: what failed, the seed, the last actions and the commands that replay it.
  void report(std::FILE* out, const std::string& what);

  // A fault seen outside the exerciser's own checks (a Qt message); the run stops after the action.
  void flagFault(const std::string& what);
  std::string takeFlaggedFault();

  // The hang watchdog reads these from its own thread.
  void actionStarted();
  void actionFinished();
  // Milliseconds since the running action began; 0 when none runs.
  double runningFor() const;

 private:
  Trail() = default;
  mutable std::mutex mutex_;
  std::string command_ = "exerciser";
  std::string program_;
  std::uint64_t seed_ = 0;
  long actions_ = 0;
  long episode_ = 0;
  long episodeActionsBefore_ = 0;
  long episodeActions_ = 0;
  std::deque<std::string> entries_;
  bool echo_ = false;
  std::string flagged_;
  std::atomic<std::int64_t> startedNs_{0};
};

// Prints the trail when the process is about to die: a sanitizer report, a fatal signal, abort.
void installDeathReport();
// A program that calls exit() itself instead of ending through Program::end() would end the run
// early with a status of success; this reports it and fails (status 5) unless the run has finished.
void installExitGuard();
void markRunFinished();
// A thread that reports and ends the process when one action runs longer than the limit.
void startHangWatchdog(int seconds);

}  // namespace exerciser
