#pragma once
// The program's clock and the forms' timers.
//
// A form timer has an interval in milliseconds and is enabled and disabled by handlers. Enabled,
// it fires no sooner than its interval after that moment, then again every interval while it
// stays enabled. A change of interval applies from the next enabling: it never re-arms a timer that
// is waiting. Enabling an enabled timer does nothing; disabling cancels what is pending; an
// interval of 0 never fires. Timers due together fire in the order they were enabled. A handler may
// disable its own timer and enable the next (a chain of frames); its changes to the controls reach
// the screen together when it returns, since nothing repaints while a handler runs.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "clock.h"

namespace ombrelle {

// The clock every timer and paced run of the program uses: a RealClock unless one was put in
// (tests put a VirtualClock in; nullptr goes back to the real one). A timer or run already waiting
// keeps the clock it was armed on until it next starts.
std::shared_ptr<Clock> sharedProgramClock();
void setProgramClock(std::shared_ptr<Clock> clock);

class FormTimer : public QObject {
  Q_OBJECT
 public:
  explicit FormTimer(QObject* parent = nullptr);
  // Named as the form's design names it, with its interval at start; disabled.
  FormTimer(const QString& name, int intervalMs, QObject* parent = nullptr);
  ~FormTimer() override;
  FormTimer(const FormTimer&) = delete;
  FormTimer& operator=(const FormTimer&) = delete;

  // The Timer handler.
  std::function<void()> onTimer;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // A negative interval counts as 0.
  void setInterval(int ms) { interval_ = ms < 0 ? 0 : ms; }
  int interval() const { return interval_; }

 private:
  void arm(double dueMs);
  void fire();

  std::shared_ptr<Clock> clock_;  // the clock the pending call waits on
  Clock::Handle pending_ = 0;
  Clock::Ticket ticket_ = 0;  // taken when enabled: the timer's place among timers due together
  double dueMs_ = 0;
  int interval_ = 0;
  int period_ = 0;  // the interval of the present enabling
  bool enabled_ = false;
};

}  // namespace ombrelle
