/*
 * Seeds the generator from the clock, draws samples 1 to 10 as 200 r + 10 from single-precision
 * draws, then copies the antiserum table one-based into the state.
 */
#include "start_up.h"

namespace mondrit {

void drawSamples(State& state, ombrelle::Random& random) {
  for (int i = 1; i <= kSampleCount; ++i) {
    const float r = random.uniformSingle();
    state.samples[i] = 200.0f * r + 10.0f;
  }
}

void fillAntisera(State& state) {
  for (int k = 1; k <= kAntiserumCount; ++k) state.antisera[k] = kAntisera[k - 1];
}

void startUp(State& state, ombrelle::Random& random) {
  random.seedFromClock();
  drawSamples(state, random);
  fillAntisera(state);
}

}  // namespace mondrit
