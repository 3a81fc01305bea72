#include "real_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ombrelle {

RealClock::RealClock() : origin_(std::chrono::steady_clock::now()) {}

RealClock::~RealClock() {
  *alive_ = false;
  if (!timer_) return;
  timer_->stop();
  timer_->disconnect();
  // A clock let go from inside one of its own calls is still inside the timer's signal.
  if (runningDue_) timer_->deleteLater();
  else delete timer_.data();
}

double RealClock::nowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin_).count();
}

void RealClock::scheduleChanged() {
  // While a batch runs, the batch re-arms once at its end.
  if (!runningDue_) arm();
}

void RealClock::arm() {
  double due = 0;
  if (!earliestDue(due)) {
    if (timer_) timer_->stop();
    return;
  }
  if (!timer_) {
    // Without an application there is no event loop to wake: the calls wait for one.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    timer_ = new QTimer(app);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { runDue(); });
  }
  // Whole milliseconds, rounded up; a wake-up that still comes early finds nothing due and re-arms
  // for the rest, so no call ever runs before its moment.
  const double wait = std::ceil(std::max(0.0, due - nowMs()));
  const double longest = static_cast<double>(std::numeric_limits<int>::max());
  timer_->start(static_cast<int>(std::min(wait, longest)));
}

void RealClock::runDue() {
  // One batch: the calls due now and already scheduled. Calls they schedule wait for the next turn
  // of the event loop, so a run that has fallen behind still lets the window repaint and answer.
  const std::shared_ptr<bool> alive = alive_;
  const double now = nowMs();
  const Handle newest = newestHandle();
  runningDue_ = true;
  while (runNext(now, newest)) {
    if (!*alive) return;  // a call let go of the last owner of this clock
  }
  runningDue_ = false;
  arm();
}

}  // namespace ombrelle
