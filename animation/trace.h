#pragma once
// The oxygen electrode trace, in twips of the trace box (15 to the pixel): y 690 is 100 % oxygen
// saturation and y 4140 is 0 %. A grid, baseline traces from a small random model, and state-trace
// pieces that continue from the pen and close a fixed fraction of the gap to a level each segment.
#include "colours.h"
#include "drawing_plan.h"
#include "random.h"
#include "tarnwell_state.h"

namespace tarnwell {

// What the trace is drawn on, a line at a time as the run goes: the trace box, or a recording in
// a test. Every line is 3 pixels wide, the box's own width.
class TraceBox {
 public:
  virtual ~TraceBox() = default;
  // Erases every drawing to the white background.
  virtual void clear() = 0;
  virtual void draw(const ombrelle::Stroke& line) = 0;
};

inline constexpr double kTraceStartX = 450;
inline constexpr double kFullSaturationY = 690;
inline constexpr double kNoOxygenY = 4140;

// Saturation in per cent at a height of the box.
constexpr double saturationAt(double y) { return (kNoOxygenY - y) / 34.5; }

// Seven verticals 1000 twips apart from x 450 (the last two fall beyond the box), then eleven
// horizontals 345 twips (10 %) apart from the 100 % line down to the 0 % line; light grey.
void drawGrid(TraceBox& box);

// A baseline trace of `segments` segments from (450, 862): one draw for the trace's rate, then one
// draw of noise per segment, in that order. Moves the pen and the baseline level.
void drawBaseline(State& state, ombrelle::Random& random, TraceBox& box, int segments, Rgb colour);

// A red state-trace piece of `segments` segments from the pen, 5 twips each, each closing the
// fraction k of the gap to the level a (1 - k) / k. With a = 0 and k = 0 it runs flat.
void drawStatePiece(State& state, TraceBox& box, int segments, double a, double k);

// The two pieces of the cycles: the coupled cycle's (levelling off near 40 %) and the leak
// cycle's (falling steeply to just below 0 %); and the leak run's flat end, 1000 twips long.
void drawCoupledPiece(State& state, TraceBox& box);
void drawLeakPiece(State& state, TraceBox& box);
void drawFlatEnd(State& state, TraceBox& box);

// A trace box that keeps what is drawn on it, for tests and for checking a run.
class RecordedTrace : public TraceBox {
 public:
  void clear() override {
    segments.clear();
    ++clears;
  }
  void draw(const ombrelle::Stroke& line) override { segments.push_back(line); }
  ombrelle::DrawingPlan segments;
  int clears = 0;
};

}  // namespace tarnwell
