/*
 * Keeps one process-wide record of the current run behind a mutex: the program, the seed, the
 * episode, the action counts and the newest entries. It prints that record as a failure report
 * that ends with the commands that replay the run. beginRun resets the record, beginEpisode
 * restarts the episode's count, add appends an entry and note extends the latest entry. The
 * sanitizer callback, the fatal signal handlers, the atexit guard and the detached watchdog thread
 * each call report from wherever the process stops. markRunFinished must run before a normal exit,
 * or the guard fails the run.
 */
#include "trail.h"

#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// Either form of the sanitizer test selects the sanitizer death callback in installDeathReport
// instead of the signal handlers for memory and arithmetic faults.
#define EXERCISER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define EXERCISER_SANITIZED 1
#endif
#endif
#ifdef EXERCISER_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace exerciser {
namespace {

// add drops the oldest entry once more than this many are held, so the 41st add removes the first.
constexpr size_t kKeptEntries = 40;

// The steady clock cannot jump with the wall clock, so a running action never appears to have run
// for a negative or inflated time.
std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Trail& Trail::get() {
  // Never destroyed: the exit guard and the death report read it while the process ends.
  static Trail* trail = new Trail;
  return *trail;
}

// Clears the entries and the counters, but leaves command_, echo_, episodeActionsBefore_ and any
// flagged fault as they were.
void Trail::beginRun(const std::string& program, std::uint64_t seed, long actions) {
  std::lock_guard<std::mutex> lock(mutex_);
  program_ = program;
  seed_ = seed;
  actions_ = actions;
  episode_ = 0;
  episodeActions_ = 0;
  entries_.clear();
}

// actionsBefore is the run's count before this episode, and report adds the episode's count to it:
// 120 before plus 7 in the episode is action 127 of the run.
void Trail::beginEpisode(long episode, long actionsBefore) {
  std::lock_guard<std::mutex> lock(mutex_);
  episode_ = episode;
  episodeActionsBefore_ = actionsBefore;
  episodeActions_ = 0;
}

// Every add counts one action of the episode, so the episode replay's --actions stops at the
// latest one.
void Trail::add(const std::string& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++episodeActions_;
  entries_.push_back(entry);
  if (entries_.size() > kKeptEntries) entries_.pop_front();
}

// Extends the latest entry instead of adding one, so a note never counts as an action; with no
// entry yet, an empty entry is made to hold the note.
void Trail::note(const std::string& more) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (entries_.empty()) entries_.emplace_back();
  entries_.back() += more;
  if (echo_) {
    std::printf("   %s\n", more.c_str());
    std::fflush(stdout);
  }
}

void Trail::report(std::FILE* out, const std::string& what) {
  // From a dying process the lock may be held by the thread that died; print without it then.
  std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
  // Tries the lock for about 100 ms (100 tries, 1 ms apart) and then prints without it; the
  // unique_lock unlocks only if it took the lock.
  for (int i = 0; i < 100 && !lock.try_lock(); ++i) ::usleep(1000);
  std::fprintf(out, "\n=== exerciser FAILURE: %s\n", what.c_str());
  std::fprintf(out, "program %s, seed %llu, episode %ld (action %ld of the episode, %ld of the run)\n",
               program_.c_str(), static_cast<unsigned long long>(seed_), episode_, episodeActions_,
               episodeActionsBefore_ + episodeActions_);
  std::fprintf(out, "last actions, oldest first:\n");
  for (const std::string& entry : entries_) std::fprintf(out, "  %s\n", entry.c_str());
  std::fprintf(out, "replay the run:          %s --program %s --seed %llu --actions %ld\n", command_.c_str(),
               program_.c_str(), static_cast<unsigned long long>(seed_), actions_);
  // The episode replay passes episodeActions_ as --actions, so it ends at the action that failed.
  std::fprintf(out, "replay only the episode: %s --program %s --seed %llu --episode %ld --actions %ld --verbose\n",
               command_.c_str(), program_.c_str(), static_cast<unsigned long long>(seed_), episode_,
               episodeActions_);
  std::fflush(out);
}

// Only the first fault is kept until it is taken; later faults are dropped.
void Trail::flagFault(const std::string& what) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (flagged_.empty()) flagged_ = what;
}

// The swap empties flagged_, so the next flagFault is recorded again.
std::string Trail::takeFlaggedFault() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string what;
  what.swap(flagged_);
  return what;
}

// An atomic store lets the watchdog poll without taking the mutex, which a hung action could be
// holding.
void Trail::actionStarted() { startedNs_.store(nowNs()); }
void Trail::actionFinished() { startedNs_.store(0); }

// Nanoseconds become milliseconds: an action started 2.5e9 ns ago gives 2500.
double Trail::runningFor() const {
  const std::int64_t started = startedNs_.load();
  if (started == 0) return 0;
  return static_cast<double>(nowNs() - started) / 1e6;
}

namespace {

// A sanitizer that aborts after its report comes here twice (its callback, then the abort).
std::atomic<bool> deathReported{false};

[[maybe_unused]] void reportDeath() {
  // The exchange makes only the first caller print the report.
  if (deathReported.exchange(true)) return;
  Trail::get().report(stderr, "the process died: a sanitizer report (above) or a crash");
}

void onFatalSignal(int signal) {
  // Restoring the default action before raising again lets the second signal end the process
  // instead of entering this handler again.
  std::signal(signal, SIG_DFL);
  if (!deathReported.exchange(true)) Trail::get().report(stderr, "fatal signal " + std::to_string(signal));
  std::raise(signal);
}

}  // namespace

void installDeathReport() {
#ifdef EXERCISER_SANITIZED
  // The sanitizers catch memory faults and undefined behaviour themselves, then call this.
  __sanitizer_set_death_callback(reportDeath);
#else
  // These handlers are installed only without sanitizers, which catch the same faults themselves.
  std::signal(SIGSEGV, onFatalSignal);
  std::signal(SIGBUS, onFatalSignal);
  std::signal(SIGFPE, onFatalSignal);
  std::signal(SIGILL, onFatalSignal);
#endif
  // An abort (a failed assertion, Qt's fatal message) is not a sanitizer report.
  std::signal(SIGABRT, onFatalSignal);
}

namespace {
std::atomic<bool> runFinished{false};
}  // namespace

void installExitGuard() {
  // std::_Exit skips the remaining atexit handlers and static destructors, and status 5 marks the
  // run as failed.
  std::atexit([] {
    if (runFinished.load()) return;
    Trail::get().report(stderr, "the program called exit() instead of ending through Program::end()");
    std::_Exit(5);
  });
}

void markRunFinished() { runFinished.store(true); }

// Polling every 250 ms catches a hang within about a quarter second past the limit: with 30
// seconds, it fires once runningFor passes 30000 ms and exits with status 3. The thread is
// detached and runs until the process ends.
void startHangWatchdog(int seconds) {
  std::thread([seconds] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (Trail::get().runningFor() > seconds * 1000.0) {
        Trail::get().report(stderr, "hang: one action has run for more than " + std::to_string(seconds) + " s");
        std::_Exit(3);
      }
    }
  }).detach();
}

}  // namespace exerciser
