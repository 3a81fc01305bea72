#pragma once
// The clock of a real run: the monotonic steady clock (a run across midnight, or a change of the
// system's time, neither waits a day nor ends early), with deferred calls woken by one precise
// timer of the event loop. It waits, never spins: between calls the loop repaints, answers the
// student and idles.
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

#include "clock.h"

namespace ombrelle {

class RealClock : public Clock {
 public:
  RealClock();
  ~RealClock() override;
  RealClock(const RealClock&) = delete;
  RealClock& operator=(const RealClock&) = delete;

  double nowMs() const override;

 protected:
  void scheduleChanged() override;

 private:
  void arm();
  void runDue();

  std::chrono::steady_clock::time_point origin_;
  // A child of the application object, so it never outlives the event loop it belongs to.
  QPointer<QTimer> timer_;
  bool runningDue_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrelle
