/*
 * Draws the oxygen trace onto a TraceBox a line at a time, keeping the pen position and the
 * baseline level in State between calls. drawBaseline always resets the pen to x 450 at the
 * baseline start level before drawing. drawStatePiece and its three fixed wrappers carry on from
 * wherever the pen is, so a state piece joins onto whatever was drawn last.
 */
#include "trace.h"

namespace tarnwell {

namespace {
constexpr double kBaselineStartLevel = 1327;
constexpr double kBaselineStep = 10;
constexpr double kStateStep = 5;

// The baseline level as a height in the box: the start level stands at 95 % saturation.
double baselineY(double level) { return 517 + 345 * level / kBaselineStartLevel; }
}  // namespace

void drawGrid(TraceBox& box) {
  for (int i = 0; i <= 6; ++i) {
    const double x = kTraceStartX + 1000 * i;
    box.draw(ombrelle::line(x, kFullSaturationY, x, kNoOxygenY, kLightGrey));
  }
  for (int j = 0; j <= 10; ++j) {
    // The step 345 is a tenth of the 3450 twips between 690 and 4140, so j = 10 lands on the 0 %
    // line.
    const double y = kFullSaturationY + 345 * j;
    box.draw(ombrelle::line(kTraceStartX, y, 4450, y, kLightGrey));
  }
}

void drawBaseline(State& state, ombrelle::Random& random, TraceBox& box, int segments, Rgb colour) {
  state.traceX = kTraceStartX;
  state.baselineO2 = kBaselineStartLevel;
  state.traceY = baselineY(state.baselineO2);
  // The rate is drawn once per call and added to the level at every segment.
  const double rate = 4 + 2 * random.uniform();
  for (int i = 0; i < segments; ++i) {
    const double x = state.traceX + kBaselineStep;
    state.baselineO2 += rate;
    // The noise affects only this segment's height; baselineO2 keeps just the summed rate steps.
    const double level = (state.baselineO2 - 100) + 200 * random.uniform();
    const double y = baselineY(level);
    box.draw(ombrelle::line(state.traceX, state.traceY, x, y, colour));
    state.traceX = x;
    state.traceY = y;
  }
}

void drawStatePiece(State& state, TraceBox& box, int segments, double a, double k) {
  for (int i = 0; i < segments; ++i) {
    const double x = state.traceX + kStateStep;
    // This is (y + a)(1 - k) written out; with a = 0 and k = 0 it returns y unchanged.
    const double y = (state.traceY + a) - (state.traceY + a) * k;
    box.draw(ombrelle::line(state.traceX, state.traceY, x, y, kRed));
    state.traceX = x;
    state.traceY = y;
  }
}

void drawCoupledPiece(State& state, TraceBox& box) { drawStatePiece(state, box, 10, 25, 0.009); }
void drawLeakPiece(State& state, TraceBox& box) { drawStatePiece(state, box, 10, 42, 0.01); }
void drawFlatEnd(State& state, TraceBox& box) { drawStatePiece(state, box, 200, 0, 0); }

}  // namespace tarnwell
