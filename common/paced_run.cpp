/*
 * Runs a list of steps on the shared program clock, each at its own deadline. start() resets the
 * run and asks the clock for a first callback. runDue() then runs steps back to back until it
 * reaches one with a positive wait. It books that step at startMs_ plus the summed waits. A
 * generation count, moved on by start() and stop(), tells runDue() when a step has ended or
 * replaced its own run.
 */
#include "paced_run.h"

#include <QPointer>
#include <cmath>

#include "timers.h"

namespace ombrelle {

namespace {
double waitOf(const PacedStep& step) {
  // NaN, infinite and negative waits count as 0, so a step with wait -5 adds nothing to its
  // deadline.
  return std::isfinite(step.waitMs) && step.waitMs > 0 ? step.waitMs : 0.0;
}
}  // namespace

PacedRun::PacedRun(QObject* parent) : QObject(parent) {}

PacedRun::~PacedRun() { stop(); }

void PacedRun::start(std::vector<PacedStep> steps, std::function<void()> finished) {
  stop();
  clock_ = sharedProgramClock();
  steps_ = std::move(steps);
  finished_ = std::move(finished);
  next_ = 0;
  startMs_ = clock_->nowMs();
  waitedMs_ = 0;
  running_ = true;
  scheduleNext();
}

void PacedRun::stop() {
  ++generation_;
  if (clock_) clock_->cancel(pending_);
  pending_ = 0;
  running_ = false;
  // Let go of what the steps hold (the step running now, if any, keeps its own copy).
  steps_.clear();
  finished_ = nullptr;
}

void PacedRun::scheduleNext() {
  // With no steps, nothing is added and the callback is still booked at startMs_, so `finished`
  // comes from the clock.
  if (next_ < steps_.size()) waitedMs_ += waitOf(steps_[next_]);
  pending_ = clock_->callAt(startMs_ + waitedMs_, [this] { runDue(); });
}

void PacedRun::runDue() {
  pending_ = 0;
  const QPointer<PacedRun> self(this);
  const std::uint64_t generation = generation_;
  while (next_ < steps_.size()) {
    // The action is moved into a local, because stop() inside it clears steps_ while it runs.
    const std::function<void()> action = std::move(steps_[next_].action);
    ++next_;
    if (action) action();
    // The step may have stopped, restarted or destroyed this run.
    if (!self || generation_ != generation) return;
    if (next_ < steps_.size() && waitOf(steps_[next_]) > 0) {
      scheduleNext();
      return;
    }
  }
  const std::function<void()> finished = std::move(finished_);
  running_ = false;
  steps_.clear();
  if (finished) finished();
}

}  // namespace ombrelle
