/*
 * Turns 64-bit Mersenne Twister output into uniform draws and counts each one. The scripted
 * variant replays queued values.
 */
#include "random.h"

#include <chrono>

namespace ombrelle {

double Random::uniform() {
  ++draws_;
  // The top 53 bits times 2^-53 give at most 1 − 2^-53.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

float Random::uniformSingle() {
  ++draws_;
  return static_cast<float>(engine_() >> 40) * 0x1.0p-24f;
}

void Random::seedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now));
}

double ScriptedRandom::uniform() {
  ++draws_;
  if (!values_.empty()) {
    last_ = values_.front();
    values_.pop_front();
  }
  return last_;
}

}  // namespace ombrelle
