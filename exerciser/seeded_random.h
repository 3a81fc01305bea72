#pragma once
// The program's random numbers during an episode: drawn from the exerciser's seed, so that a run
// replays exactly even where the program seeds its generator from the clock (the draws ignore
// that seed). Now and then a draw is one of the ends of [0, 1): 0 itself or the largest value
// below 1, which a model must take as well as any other.
#include <cstdint>
#include <random>

#include "random.h"

namespace exerciser {

class SeededRandom : public ombrelle::Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  double uniform() override {
    ++draws_;
    const int end = edge();
    if (end == 1) return 0.0;
    if (end == 2) return 1.0 - 0x1p-53;
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
  }
  float uniformSingle() override {
    ++draws_;
    const int end = edge();
    if (end == 1) return 0.0f;
    if (end == 2) return 1.0f - 0x1p-24f;
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
  }

 private:
  // 0: an ordinary draw; 1: zero; 2: the largest value below one (each one draw in a thousand).
  int edge() {
    const std::uint64_t roll = engine_() % 1000;
    return roll == 0 ? 1 : roll == 1 ? 2 : 0;
  }
  std::mt19937_64 engine_;
};

}  // namespace exerciser
