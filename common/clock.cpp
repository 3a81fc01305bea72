#include "clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ombrelle {

Clock::Handle Clock::callAt(double dueMs, std::function<void()> call) {
  return callAt(dueMs, takeTicket(), std::move(call));
}

Clock::Handle Clock::callAt(double dueMs, Ticket ticket, std::function<void()> call) {
  // A moment that is not a number would never come round (NaN compares false with everything):
  // take it as "now", the only moment it could sensibly mean.
  if (std::isnan(dueMs)) dueMs = nowMs();
  const Handle handle = ++lastHandle_;
  const Key key{dueMs, ticket, handle};
  queue_.emplace(key, std::move(call));
  byHandle_.emplace(handle, key);
  scheduleChanged();
  return handle;
}

void Clock::cancel(Handle handle) {
  const auto it = byHandle_.find(handle);
  if (it == byHandle_.end()) return;
  queue_.erase(it->second);
  byHandle_.erase(it);
  scheduleChanged();
}

bool Clock::earliestDue(double& dueMs) const {
  if (queue_.empty()) return false;
  dueMs = std::get<0>(queue_.begin()->first);
  return true;
}

bool Clock::runNext(double limitMs, Handle newest) {
  for (auto it = queue_.begin(); it != queue_.end() && std::get<0>(it->first) <= limitMs; ++it) {
    const Handle handle = std::get<2>(it->first);
    if (handle > newest) continue;
    // Out of the queue before it runs: the call may schedule, cancel, or destroy its owner.
    std::function<void()> call = std::move(it->second);
    byHandle_.erase(handle);
    queue_.erase(it);
    if (call) call();
    return true;
  }
  return false;
}

void VirtualClock::advanceTo(double ms) {
  const double target = std::max(now_, ms);
  double due = 0;
  while (earliestDue(due) && due <= target) {
    now_ = std::max(now_, due);
    runNext(now_, newestHandle());
  }
  now_ = std::max(now_, target);
}

}  // namespace ombrelle
