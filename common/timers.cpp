#include "timers.h"

#include <algorithm>

#include "real_clock.h"

namespace ombrelle {

namespace {
std::shared_ptr<Clock>& clockSlot() {
  static std::shared_ptr<Clock> clock;
  return clock;
}
}  // namespace

std::shared_ptr<Clock> sharedProgramClock() {
  std::shared_ptr<Clock>& slot = clockSlot();
  if (!slot) slot = std::make_shared<RealClock>();
  return slot;
}

void setProgramClock(std::shared_ptr<Clock> clock) { clockSlot() = std::move(clock); }

FormTimer::FormTimer(QObject* parent) : QObject(parent) {}

FormTimer::FormTimer(const QString& name, int intervalMs, QObject* parent) : QObject(parent) {
  setObjectName(name);
  setInterval(intervalMs);
}

FormTimer::~FormTimer() {
  if (clock_) clock_->cancel(pending_);
}

void FormTimer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) {
    if (clock_) clock_->cancel(pending_);
    pending_ = 0;
    return;
  }
  clock_ = sharedProgramClock();
  ticket_ = clock_->takeTicket();
  period_ = interval_;
  if (period_ > 0) arm(clock_->nowMs() + period_);
}

void FormTimer::arm(double dueMs) {
  dueMs_ = dueMs;
  pending_ = clock_->callAt(dueMs, ticket_, [this] { fire(); });
}

void FormTimer::fire() {
  pending_ = 0;
  // The next firing is armed before the handler runs, so a handler that disables its own timer
  // cancels it, and one that re-enables it is left alone. A firing that came late does not bring
  // the next one forward to make up, beyond firing at once.
  arm(std::max(dueMs_ + period_, clock_->nowMs()));
  // A copy: the handler may replace onTimer or destroy this timer.
  const std::function<void()> handler = onTimer;
  if (handler) handler();
}

}  // namespace ombrelle
