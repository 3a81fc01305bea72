// The timer-driven animations: each frame changes the scene, disables its own timer and enables
// the next frame's, so a chain of timers makes a cycle.
#include "animation.h"

#include <cmath>

namespace tarnwell {

int slowed(int intervalMs) {
  const double longer = intervalMs + 0.02 * intervalMs;
  const double whole = std::floor(longer);
  const double fraction = longer - whole;
  if (fraction > 0.5) return static_cast<int>(whole) + 1;
  if (fraction < 0.5) return static_cast<int>(whole);
  return std::fmod(whole, 2.0) == 0 ? static_cast<int>(whole) : static_cast<int>(whole) + 1;
}

void Animation::handOver(int from, int to) {
  timers_.setEnabled(from, false);
  timers_.setEnabled(to, true);
}

void Animation::slowCoupledCycle() {
  for (int t = 1; t <= 4; ++t) timers_.setInterval(t, slowed(timers_.interval(t)));
}

void Animation::stepToPlace(int k) {
  const int before = k == 1 ? 3 : k - 2;
  for (int track = 0; track < 8; ++track) {
    scene_.ionShown[kProtonTracks[track][before]] = false;
    scene_.ionShown[kHydroxylTracks[track][before]] = false;
    scene_.ionShown[kProtonTracks[track][k - 1]] = true;
    scene_.ionShown[kHydroxylTracks[track][k - 1]] = true;
  }
}

void Animation::frame(int k) {
  switch (k) {
    case 1:
      scene_.atpShown = false;
      scene_.chevronShown[3] = false;
      stepToPlace(1);
      handOver(1, 2);
      return;
    case 2:
      stepToPlace(2);
      handOver(2, 3);
      return;
    case 3:
      stepToPlace(3);
      handOver(3, 4);
      timers_.setEnabled(5, true);
      return;
    case 4:
      break;
    default:
      return;
  }
  stepToPlace(4);
  scene_.atpShown = true;
  scene_.shape70Height += 2.5;
  // With an uncoupler the leak cycle looks after the oxygen, the stop, the slowing and the trace.
  if (state_.uncouplerFlag != 1) {
    scene_.shape71Height += 1;
    if (scene_.shape70Height >= kCoverFull) {
      scene_.atpShown = false;
      timers_.setEnabled(4, false);
      scene_.ionShown[kProton31Element1] = false;
      scene_.ionShown[kHydroxyl31a] = false;
      scene_.chevronShown[0] = scene_.chevronShown[1] = scene_.chevronShown[3] = false;
      return;
    }
    slowCoupledCycle();
    drawCoupledPiece(state_, trace_);
  }
  handOver(4, 1);
}

void Animation::chevronStep(int step) {
  if (step < 1 || step > 4) return;
  // Each step hides the chevron before it (the first hides the last one of the run before).
  scene_.chevronShown[step == 1 ? 3 : step - 2] = false;
  scene_.chevronShown[step - 1] = true;
  const int timer = 4 + step;
  if (step < 4) {
    handOver(timer, timer + 1);
  } else {
    timers_.setEnabled(timer, false);
  }
}

void Animation::showLeakParity(bool odd) {
  // Place 1 is odd: index 0 of the paths.
  for (int i = 0; i < 19; ++i) scene_.ionShown[kLeakProtonPath[i]] = (i % 2 == 0) == odd;
  for (int i = 0; i < 26; ++i) scene_.ionShown[kLeakHydroxylPath[i]] = (i % 2 == 0) == odd;
}

void Animation::leakFrameA() {
  showLeakParity(true);
  handOver(9, 10);
}

void Animation::leakFrameB() {
  showLeakParity(false);
  scene_.shape71Height += 5;
  if (scene_.shape71Height < kCoverFull) {
    slowCoupledCycle();
    drawLeakPiece(state_, trace_);
    handOver(10, 9);
    return;
  }
  // The oxygen is used up: everything stops, the trace runs flat and every ion goes.
  scene_.atpShown = false;
  timers_.setEnabled(4, false);
  scene_.ionShown[kProton31Element1] = false;
  scene_.ionShown[kHydroxyl31a] = false;
  scene_.chevronShown[0] = scene_.chevronShown[1] = scene_.chevronShown[3] = false;
  disable({9, 1, 2, 3, 4, 5});
  drawFlatEnd(state_, trace_);
  timers_.setEnabled(10, false);
  scene_.ionShown.fill(false);
}

}  // namespace tarnwell
