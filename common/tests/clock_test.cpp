/*
 * Checks that VirtualClock runs its scheduled calls in the right order and at the right moments.
 * Each row of a table schedules calls through a Trace, advances the clock to one moment, and then
 * compares the text the Trace wrote and the time the clock ends at. A Trace's follow-up call can
 * schedule or cancel more calls while the advance is still under way. Two separate tests cover
 * cancelling handles that are not pending and a due moment that is not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "clock.h"

using ombrelle::Clock;
using ombrelle::VirtualClock;

namespace {

// What ran, and when: "a@10 b@10".
struct Trace {
  // The clock is held by reference, so the clock must outlive every call the Trace schedules.
  VirtualClock& clock;
  std::string text;
  // The scheduled call captures this, so the Trace must still exist when the clock runs it. The
  // optional then runs after the record is written, so anything it schedules shows up later in the
  // text.
  Clock::Handle at(double due, const std::string& name, std::function<void()> then = {}) {
    return clock.callAt(due, [this, name, then] {
      char when[32];
      // %g writes 10.0 as "10", so a record reads "a@10".
      std::snprintf(when, sizeof when, "%g", clock.nowMs());
      text += (text.empty() ? "" : " ") + name + "@" + when;
      if (then) then();
    });
  }
};

struct OrderCase {
  const char* name;
  std::function<void(VirtualClock&, Trace&)> schedule;
  double advanceTo;
  const char* ran;
  double endsAt;
};

// A failure names the row, not its bytes.
void PrintTo(const OrderCase& row, std::ostream* os) { *os << row.name; }

const OrderCase kOrderCases[] = {
    {"SameMomentInSchedulingOrder",
     [](VirtualClock&, Trace& t) { t.at(10, "a"); t.at(10, "b"); t.at(10, "c"); t.at(5, "d"); }, 20,
     "d@5 a@10 b@10 c@10", 20},
    {"DueOrderWhateverTheSchedulingOrder",
     [](VirtualClock&, Trace& t) { t.at(30, "c"); t.at(20, "b"); t.at(10, "a"); }, 30, "a@10 b@20 c@30", 30},
    {"NothingBeyondTheAdvance", [](VirtualClock&, Trace& t) { t.at(10, "a"); t.at(25, "b"); }, 20, "a@10", 20},
    {"TimeStandsStillWithoutAnAdvance", [](VirtualClock&, Trace& t) { t.at(0, "a"); t.at(1, "b"); }, 0, "a@0", 0},
    {"ScheduledByACallRunsInTheSameAdvance",
     [](VirtualClock&, Trace& t) { t.at(10, "a", [&t] { t.at(15, "b"); t.at(10, "c"); }); }, 20,
     "a@10 c@10 b@15", 20},
    {"AMomentAlreadyPastRunsNowAndTimeNeverGoesBack",
     [](VirtualClock&, Trace& t) { t.at(10, "a", [&t] { t.at(5, "b"); }); }, 10, "a@10 b@10", 10},
    {"AdvanceToAMomentPastRunsWhatIsDueNow",
     [](VirtualClock& c, Trace& t) { c.advanceTo(50); t.at(40, "a"); t.at(60, "b"); }, 30, "a@50", 50},
    {"CancelledByACallDueAtTheSameMomentNeverRuns",
     [](VirtualClock& c, Trace& t) {
       // A shared pointer lets a's call, which is made before b exists, read b's handle once it
       // has been assigned. It starts as 0, which names nothing.
       auto b = std::make_shared<Clock::Handle>(0);
       t.at(10, "a", [&c, b] { c.cancel(*b); });
       *b = t.at(10, "b");
       t.at(10, "c");
     },
     20, "a@10 c@10", 20},
    {"EarlierTicketFirstAmongCallsDueTogether",
     [](VirtualClock& c, Trace& t) {
       // The ticket is taken before a is scheduled, so b runs first among the calls due at 10 even
       // though it was scheduled later. b appends its name directly, so its record has no time.
       const Clock::Ticket early = c.takeTicket();
       t.at(10, "a");
       c.callAt(10, early, [&t] { t.text += t.text.empty() ? "b" : " b"; });
     },
     10, "b a@10", 10},
};

class ClockOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ClockOrder, RunsDueCallsInOrder) {
  const OrderCase& row = GetParam();
  VirtualClock clock;
  Trace trace{clock, {}};
  row.schedule(clock, trace);
  // In the AdvanceToAMomentPast row the clock already stands at 50, so asking to advance to 30
  // leaves it at 50. That is why endsAt is a separate field from advanceTo.
  clock.advanceTo(row.advanceTo);
  EXPECT_EQ(trace.text, row.ran);
  EXPECT_EQ(clock.nowMs(), row.endsAt);
}

// Each test is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(VirtualClock, ClockOrder, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(VirtualClock, CancelIsHarmlessForWhatIsNotPending) {
  VirtualClock clock;
  int runs = 0;
  const Clock::Handle a = clock.callAt(10, [&] { ++runs; });
  const Clock::Handle b = clock.callAt(20, [&] { ++runs; });
  EXPECT_TRUE(clock.pending(a));
  clock.advance(10);
  EXPECT_FALSE(clock.pending(a));
  clock.cancel(a);  // has run
  clock.cancel(0);  // names nothing
  clock.cancel(b);
  clock.cancel(b);  // cancelled already
  // Nothing is pending at this point, because a has already run and b has been cancelled.
  EXPECT_TRUE(clock.idle());
  clock.advance(100);
  EXPECT_EQ(runs, 1);
}

TEST(VirtualClock, AMomentThatIsNotANumberMeansNow) {
  VirtualClock clock(100);
  double ranAt = -1;
  // A due moment of NaN is taken as the clock's current time, 100. The call then runs on the
  // zero-length advance.
  clock.callAt(std::nan(""), [&] { ranAt = clock.nowMs(); });
  clock.advance(0);
  EXPECT_EQ(ranAt, 100);
}

}  // namespace
