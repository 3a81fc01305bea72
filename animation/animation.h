#pragma once
// What every button and every timer of the animation does to the scene, the module state, the
// trace box and the ten timers: the four conditions, "reset", the coupled cycle (Timer1 to Timer4),
// the chevron run (Timer5 to Timer8) and the leak cycle (Timer9, Timer10). Each call is one handler:
// a form runs it and then shows the scene as it now stands.
#include "random.h"
#include "scene.h"
#include "tarnwell_state.h"
#include "trace.h"

namespace tarnwell {

// The ten timers, numbered as named: Timer1 to Timer10. An enabled timer fires no sooner than its
// interval after it was enabled; a new interval applies from the next enabling.
class FrameTimers {
 public:
  virtual ~FrameTimers() = default;
  virtual void setEnabled(int timer, bool on) = 0;
  virtual bool enabled(int timer) const = 0;
  virtual void setInterval(int timer, int ms) = 0;
  virtual int interval(int timer) const = 0;
};

inline constexpr int kTimerCount = 10;
// Intervals at start: the coupled frames and the leak frames 100 ms, the chevron steps 50 ms.
constexpr int intervalAtStart(int timer) { return timer >= 5 && timer <= 8 ? 50 : 100; }

// A frame interval lengthened by 2 %, rounded to the nearest millisecond with an exact half going
// to the even neighbour: 225 becomes 230, 275 becomes 280.
int slowed(int intervalMs);

// The ADP or oxygen cover at this height or more means it is used up.
inline constexpr double kCoverFull = 180;

class Animation {
 public:
  Animation(State& state, SceneState& scene, TraceBox& trace, FrameTimers& timers, ombrelle::Random& random)
      : state_(state), scene_(scene), trace_(trace), timers_(timers), random_(random) {}

  // The form loads: no ion shown, the grid and a 50-segment red baseline.
  void load();

  // The buttons.
  void normal();
  void uncoupled();
  void inhibited();
  void addUncoupler();
  void reset();
  // "end" and the close box: no timer fires again, so no frame follows the end.
  void stopEverything();

  // The coupled cycle's frames 1 to 4.
  void frame(int k);
  // The chevron run's steps 1 to 4.
  void chevronStep(int step);
  // The leak cycle's frames A and B.
  void leakFrameA();
  void leakFrameB();

 private:
  void stepToPlace(int k);
  void showLeakParity(bool odd);
  void slowCoupledCycle();
  void coversAtStart();
  void freshTrace();
  void setButtons(std::initializer_list<int> shown, std::initializer_list<int> hidden);
  void disable(std::initializer_list<int> timers);
  void handOver(int from, int to);

  State& state_;
  SceneState& scene_;
  TraceBox& trace_;
  FrameTimers& timers_;
  ombrelle::Random& random_;
};

}  // namespace tarnwell
