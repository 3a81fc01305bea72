#pragma once
// A paced run: steps drawn one after another on the program's clock, each no sooner than its
// deadline, without ever holding the event loop. Between steps the window repaints (a canvas shows
// each segment as it is drawn) and answers clicks; stop() (the close box) ends the run cleanly.
//
// Deadlines are absolute: a step is due at the run's start plus the waits of every step up to and
// including it, so a late step never makes the later ones later. Steps with a wait of 0 run at once
// after the step before them, in the same turn of the event loop.
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "clock.h"

namespace ombrelle {

struct PacedStep {
  double waitMs = 0;  // after the step before (after the start, for the first); below 0 counts as 0
  std::function<void()> action;
};

class PacedRun : public QObject {
  Q_OBJECT
 public:
  explicit PacedRun(QObject* parent = nullptr);
  // Destroyed while running, the run stops: no further step, no `finished`.
  ~PacedRun() override;
  PacedRun(const PacedRun&) = delete;
  PacedRun& operator=(const PacedRun&) = delete;

  // Starts the steps on the program's clock; `finished` runs right after the last step's action.
  // Nothing runs inside start(): even a first step of wait 0 comes from the clock. A run already
  // under way is stopped first.
  void start(std::vector<PacedStep> steps, std::function<void()> finished = {});
  // No further step and no `finished`. A step may stop its own run.
  void stop();
  bool running() const { return running_; }

 private:
  void scheduleNext();
  void runDue();

  std::shared_ptr<Clock> clock_;
  std::vector<PacedStep> steps_;
  std::function<void()> finished_;
  std::size_t next_ = 0;
  double startMs_ = 0;
  double waitedMs_ = 0;  // the waits of the steps up to next_, summed
  Clock::Handle pending_ = 0;
  std::uint64_t generation_ = 0;  // moves on at every start and stop
  bool running_ = false;
};

}  // namespace ombrelle
