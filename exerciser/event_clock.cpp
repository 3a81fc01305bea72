/*
 * Times each outermost event delivery and reports, through onSlowEvent, any that took longer than
 * slowMs; ActionScope raises depth, so deliveries nested in another delivery or inside a timed
 * action go untimed.
 */
#include "event_clock.h"

#include <QPointer>
#include <chrono>

namespace exerciser {

std::function<void(const QString&, int, double)> TimedApplication::onSlowEvent;
double TimedApplication::slowMs = 1000;
int TimedApplication::depth = 0;

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
  // Nested deliveries, and all deliveries while no callback is set, pass straight through.
  if (depth > 0 || !onSlowEvent) return QApplication::notify(receiver, event);
  ActionScope scope;
  const auto start = std::chrono::steady_clock::now();
  // The event and its receiver may both be gone when the delivery returns.
  const int type = event->type();
  QPointer<QObject> guard(receiver);
  const char* className = receiver->metaObject()->className();
  const bool result = QApplication::notify(receiver, event);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (ms > slowMs) {
    QString name = guard ? guard->objectName() : QString("(deleted)");
    if (name.isEmpty()) name = className;
    onSlowEvent(name, type, ms);
  }
  return result;
}

}  // namespace exerciser
