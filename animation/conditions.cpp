// The form's load and its buttons: each sets the scene, the module state and the trace box, and
// only then starts its timers, so no frame runs on a half-set scene.
#include "animation.h"

namespace tarnwell {

void Animation::setButtons(std::initializer_list<int> shown, std::initializer_list<int> hidden) {
  for (int n : shown) scene_.commandShown[n] = true;
  for (int n : hidden) scene_.commandShown[n] = false;
}

void Animation::disable(std::initializer_list<int> timers) {
  for (int t : timers) timers_.setEnabled(t, false);
}

void Animation::coversAtStart() {
  scene_.shape70Height = kCoverAtStart;
  scene_.shape71Height = kCoverAtStart;
}

void Animation::freshTrace() {
  trace_.clear();
  drawGrid(trace_);
}

void Animation::load() {
  clearIons(scene_);
  drawGrid(trace_);
  drawBaseline(state_, random_, trace_, 50, kRed);
}

void Animation::normal() {
  setButtons({6}, {2, 3, 4});
  state_.uncouplerFlag = 0;
  scene_.shape4Shown = true;
  disable({9, 10, 1, 2, 3, 4, 5});
  freshTrace();
  drawBaseline(state_, random_, trace_, 50, kRed);
  for (int t = 1; t <= 4; ++t) timers_.setInterval(t, 100);
  coversAtStart();
  timers_.setEnabled(1, true);
}

void Animation::uncoupled() {
  setButtons({6}, {2, 3, 4});
  state_.uncouplerFlag = 1;
  scene_.shape4Shown = false;
  freshTrace();
  drawBaseline(state_, random_, trace_, 50, kRed);
  timers_.setInterval(9, 100);
  timers_.setInterval(10, 100);
  for (int t = 1; t <= 4; ++t) timers_.setInterval(t, 400);
  coversAtStart();
  clearIons(scene_);
  timers_.setEnabled(9, true);
  timers_.setEnabled(1, true);
}

void Animation::inhibited() {
  scene_.shape8Shown = true;
  setButtons({6}, {2, 3, 4});
  scene_.shape4Shown = true;
  // The still picture: the first place of tracks 1 to 7 shown, their last place hidden, and
  // nothing in the synthase or beyond it.
  for (int track = 0; track < 7; ++track) {
    scene_.ionShown[kProtonTracks[track][0]] = true;
    scene_.ionShown[kHydroxylTracks[track][0]] = true;
  }
  for (int track = 0; track < 7; ++track) {
    scene_.ionShown[kProtonTracks[track][3]] = false;
    scene_.ionShown[kHydroxylTracks[track][3]] = false;
  }
  for (int ion : {kProton31Element1, proton(29), kHydroxyl31a, hydroxyl(29)}) scene_.ionShown[ion] = false;
  drawBaseline(state_, random_, trace_, 300, kRed);
  setButtons({5}, {});
}

void Animation::addUncoupler() {
  scene_.shape4Shown = false;
  state_.uncouplerFlag = 1;
  freshTrace();
  // The inhibited trace again, with fresh noise, in grey beneath the one the student follows.
  drawBaseline(state_, random_, trace_, 300, kGrey);
  drawBaseline(state_, random_, trace_, 50, kRed);
  timers_.setInterval(9, 100);
  timers_.setInterval(10, 100);
  coversAtStart();
  clearIons(scene_);
  timers_.setEnabled(9, true);
  setButtons({}, {5});
}

void Animation::reset() {
  scene_.shape4Shown = true;
  scene_.shape8Shown = false;
  coversAtStart();
  clearIons(scene_);
  // A chevron run past its first step (Timer6 to Timer8) is left to finish.
  disable({9, 10, 1, 2, 3, 4, 5});
  freshTrace();
  setButtons({1, 2, 3, 4}, {6, 5});
}

void Animation::stopEverything() {
  for (int t = 1; t <= kTimerCount; ++t) timers_.setEnabled(t, false);
}

}  // namespace tarnwell
