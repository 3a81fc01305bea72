#pragma once
// Time as the programs see it: a monotonic count of milliseconds, and calls deferred to a moment
// on it. Form timers and paced runs are built on this, so a test can put a virtual clock in their
// place and drive a whole run in an instant. Everything here runs on one thread (the event loop's).
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace ombrelle {

class Clock {
 public:
  // Names one deferred call; 0 never does, so it can stand for "nothing pending".
  using Handle = std::uint64_t;
  // Places a call among others due at the same moment: the earlier ticket runs first.
  using Ticket = std::uint64_t;

  virtual ~Clock() = default;

  // Milliseconds since an arbitrary origin; never goes back, whatever the time of day does.
  virtual double nowMs() const = 0;

  // Runs `call` once, no sooner than dueMs. Calls due at the same moment run in the order they were
  // scheduled. A moment already past means as soon as the clock next runs its calls.
  Handle callAt(double dueMs, std::function<void()> call);
  // The same, placed as if scheduled when `ticket` was taken: a form timer that fires again keeps
  // its place among timers due together.
  Handle callAt(double dueMs, Ticket ticket, std::function<void()> call);
  Ticket takeTicket() { return ++lastTicket_; }

  // The call does not run. Harmless for a call that has run, was cancelled, or for 0.
  void cancel(Handle handle);
  bool pending(Handle handle) const { return byHandle_.count(handle) != 0; }
  bool idle() const { return queue_.empty(); }

 protected:
  // The earliest due moment changed (a call was added or removed): a clock that waits on something
  // outside re-arms it.
  virtual void scheduleChanged() {}

  // The due moment of the first call, or false when none is pending.
  bool earliestDue(double& dueMs) const;
  // Takes the first call, in due then ticket order, that is due by limitMs and was scheduled no
  // later than `newest` (the handle count read before a batch), and runs it. False when none is.
  bool runNext(double limitMs, Handle newest);
  Handle newestHandle() const { return lastHandle_; }

 private:
  using Key = std::tuple<double, Ticket, Handle>;
  std::map<Key, std::function<void()>> queue_;
  std::map<Handle, Key> byHandle_;
  Handle lastHandle_ = 0;
  Ticket lastTicket_ = 0;
};

// For tests: time stands still until advance() or advanceTo(), which run every call due by the
// new time in due order (then scheduling order), moving time to each call's moment as it runs.
// Calls scheduled meanwhile run in the same advance when they fall due by its end.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double startMs = 0) : now_(startMs) {}
  double nowMs() const override { return now_; }
  void advance(double ms) { advanceTo(now_ + ms); }
  // A moment already past runs what is due now and leaves the time as it is.
  void advanceTo(double ms);

 private:
  double now_;
};

}  // namespace ombrelle
