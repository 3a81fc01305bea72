#pragma once
// The programs' random numbers: uniform in [0, 1), drawn in the model's order. A program that
// seeds from the clock gets a new sequence on every start; one that never seeds gets the same
// sequence every time. Tests script the draws.
#include <cstdint>
#include <deque>
#include <random>

namespace ombrelle {

class Random {
 public:
  static constexpr std::uint64_t kFixedSeed = 0x0B5E11E5EEDULL;

  Random() : engine_(kFixedSeed) {}
  virtual ~Random() = default;

  // Uniform in [0, 1) from 53 random bits; never 1.0.
  virtual double uniform();
  // A single-precision draw from 24 random bits, for models that keep the value in single precision.
  virtual float uniformSingle();

  void seed(std::uint64_t value) { engine_.seed(value); }
  // A fine-grained clock, so two starts in the same second still differ.
  void seedFromClock();

  // How many numbers have been drawn: tests pin the models' draw order with it.
  long draws() const { return draws_; }

 protected:
  long draws_ = 0;

 private:
  std::mt19937_64 engine_;
};

// Answers draws from a script, in order; past its end it repeats the last value (0 if none).
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
  void push(double value) { values_.push_back(value); }
  double uniform() override;
  float uniformSingle() override { return static_cast<float>(uniform()); }

 private:
  std::deque<double> values_;
  double last_ = 0;
};

}  // namespace ombrelle
