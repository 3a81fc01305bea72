#pragma once
// The student at the keyboard: answers every input prompt from a table of hostile and boundary
// inputs, chosen by the exerciser's own generator, and notes each answer in the trail so that a
// failure report shows it.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "prompt.h"

namespace exerciser {

// A prompt answer as the trail shows it: "[cancel]" or the text quoted, long texts shortened.
std::string describeAnswer(const ombrelle::PromptAnswer& answer);

class HostilePrompt : public ombrelle::Prompt {
 public:
  // boundaryAnswers: the program's limits and one either side (ProgramAdapter). A handler that asks
  // more than maxPerAction prompts in one action refuses every fair answer and would hold the
  // student for ever: the run is reported as hung and ends there.
  HostilePrompt(std::uint64_t seed, std::vector<std::string> boundaryAnswers, int maxPerAction = 200);

  ombrelle::PromptAnswer ask(const ombrelle::PromptRequest& request) override;

  // Prompts asked since the last resetCount(): a handler that asks over and over without end is
  // a hang the student could not leave.
  int count() const { return count_; }
  void resetCount() { count_ = 0; }

  // The fixed part of the table: every hostile input named by the suite's rules.
  static const std::vector<std::string>& hostileTable();
  // The numbers that a prompt's text and default name (its limits, usually), each with one either
  // side, as answers.
  static std::vector<std::string> numbersNamedBy(const ombrelle::PromptRequest& request);

 private:
  std::mt19937_64 rng_;
  std::vector<std::string> boundary_;
  int count_ = 0;
  int maxPerAction_;
};

}  // namespace exerciser
