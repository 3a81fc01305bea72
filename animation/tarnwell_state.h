#pragma once
// The module state of Tarnwell: the trace pen, the baseline model's level and whether the present
// condition has an uncoupler. One instance per run, created at start-up; nothing is saved.

namespace tarnwell {

struct State {
  // Running level of the baseline trace model: 1327 when a baseline trace starts, raised at every
  // baseline segment.
  double baselineO2 = 0;
  // The trace pen in twips of the trace box: the end of the last segment drawn.
  double traceX = 0;
  double traceY = 0;
  // 1 for a condition with an uncoupler; read by the coupled cycle's fourth frame.
  int uncouplerFlag = 0;
};

}  // namespace tarnwell
