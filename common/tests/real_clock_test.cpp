#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <string>
#include <vector>

#include "real_clock.h"

using ombrelle::Clock;
using ombrelle::RealClock;

namespace {

// Runs the event loop until the clock has nothing left to run.
void runUntilIdle(const Clock& clock) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (clock.idle()) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // only if a call never came
  loop.exec();
}

TEST(RealClock, RunsCallsNeverBeforeTheirMomentInDueThenSchedulingOrder) {
  RealClock clock;
  std::string ran;
  std::vector<std::string> early;
  const double start = clock.nowMs();
  Clock::Handle cancelled = 0;
  for (const auto& [offset, name] : std::vector<std::pair<double, std::string>>{
           {3.5, "d"}, {1, "b"}, {3.5, "e"}, {0, "a"}, {2.2, "c"}, {2.2, "x"}}) {
    const double due = start + offset;
    const Clock::Handle h = clock.callAt(due, [&, due, name] {
      if (clock.nowMs() < due) early.push_back(name);
      ran += name;
    });
    if (name == "x") cancelled = h;
  }
  clock.cancel(cancelled);
  runUntilIdle(clock);
  EXPECT_EQ(ran, "abcde");
  EXPECT_TRUE(early.empty()) << "ran before its moment: " << early.front();
}

TEST(RealClock, CallsScheduledByACallWaitForTheNextTurnOfTheEventLoop) {
  // A call due at once, scheduled while calls run, comes after what the event loop has waiting
  // (a repaint, a click): a run that has fallen behind does not shut the window out.
  RealClock clock;
  std::string ran;
  clock.callAt(clock.nowMs(), [&] {
    ran += "first ";
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ran += "posted "; }, Qt::QueuedConnection);
    clock.callAt(clock.nowMs() - 1, [&] { ran += "late"; });
  });
  runUntilIdle(clock);
  EXPECT_EQ(ran, "first posted late");
}

}  // namespace
