#pragma once
// Times every event the application delivers outside the exerciser's own actions (timer ticks of
// a paced run, paints, deferred work), so that a slow handler is caught wherever it runs.
#include <QApplication>
#include <QString>
#include <functional>

namespace exerciser {

class TimedApplication : public QApplication {
 public:
  TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;

  // Called with every outermost event delivery that took longer than slowMs: the receiver's
  // name, the event type and the milliseconds it took.
  static std::function<void(const QString&, int, double)> onSlowEvent;
  static double slowMs;
  // Above zero while an action (timed as a whole) or an outer event runs.
  static int depth;
};

// Marks an action: events delivered inside it belong to its time, not their own.
class ActionScope {
 public:
  ActionScope() { ++TimedApplication::depth; }
  ~ActionScope() { --TimedApplication::depth; }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
};

}  // namespace exerciser
