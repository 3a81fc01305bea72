/*
 * Plays the student at a prompt: each ask() rolls the seeded generator to cancel, take the
 * default, or type a number the question names, a boundary answer or a hostile entry, and notes
 * the answer in the trail. A per-action count, reset by the caller, ends the process when a
 * handler keeps asking.
 */
#include "hostile_prompt.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <regex>
#include <set>

#include "trail.h"

namespace exerciser {
namespace {

// Up to 15 significant digits without trailing zeros, so 500 prints as "500" and 99.5 as "99.5".
std::string shortNumber(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", x);
  return buffer;
}

template <typename T>
const T& pick(std::mt19937_64& rng, const std::vector<T>& list) {
  return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)];
}

}  // namespace

std::string describeAnswer(const ombrelle::PromptAnswer& answer) {
  if (answer.cancelled) return "[cancel]";
  std::string shown;
  // A 10000-character answer shows its first 40 characters, line breaks escaped, then "...(10000
  // characters)".
  for (char c : answer.text.substr(0, 40)) {
    if (c == '\n') shown += "\\n";
    else if (c == '\r') shown += "\\r";
    else shown += c;
  }
  if (answer.text.size() > 40) shown += "...(" + std::to_string(answer.text.size()) + " characters)";
  return "\"" + shown + "\"";
}

const std::vector<std::string>& HostilePrompt::hostileTable() {
  static const std::vector<std::string> table = {
      "",
      " ",
      "     ",
      "abc",
      "7,5",
      "1,000",
      "-1",
      "0",
      "-0",
      "1",
      "0.5",
      ".5",
      "5.",
      "+7",
      " 7 ",
      "1e2",
      "1e",
      "--1",
      "0x10",
      "1e309",
      "-1e309",
      "1e-320",
      "nan",
      "NaN",
      "inf",
      "-inf",
      "Infinity",
      "2147483647",
      "2147483648",
      "-2147483649",
      "9223372036854775808",
      "99999999999999999999",
      std::string(10000, '9'),
      std::string(10000, 'x'),
      "1\r\n2",
      "5\n",
      "a line\nand another",
      "\t",
      "Ω µL °C é",
      "\xd9\xa3",           // an Arabic-Indic digit three
      "\xef\xbc\x95",       // a full-width digit five
      "\xe9\x85\xb5\xe7\xb4\xa0",
      "%s%n%d",
      std::string("7\0" "5", 3),
  };
  return table;
}

std::vector<std::string> HostilePrompt::numbersNamedBy(const ombrelle::PromptRequest& request) {
  static const std::regex number(R"(\d+(\.\d+)?)");
  std::set<std::string> seen;
  std::vector<std::string> answers;
  auto add = [&](double x) {
    const std::string text = shortNumber(x);
    if (seen.insert(text).second) answers.push_back(text);
  };
  // For "Enter 1 to 500" this gives 1, 0, 2, 500, 499, 501; the pattern has no sign, so "-1"
  // counts as 1, and repeats are dropped.
  for (const std::string* text : {&request.text, &request.defaultText}) {
    for (auto it = std::sregex_iterator(text->begin(), text->end(), number); it != std::sregex_iterator(); ++it) {
      const double x = std::stod(it->str());
      if (!std::isfinite(x)) continue;
      add(x);
      add(x - 1);
      add(x + 1);
    }
  }
  // Between two named limits lies the value that a student would most likely type.
  if (answers.size() >= 6) {
    // In that example answers[0] is 1 and answers[3] is 500, so 250.5 is added.
    const double low = std::stod(answers[0]), high = std::stod(answers[3]);
    add((low + high) / 2);
  }
  return answers;
}

HostilePrompt::HostilePrompt(std::uint64_t seed, std::vector<std::string> boundaryAnswers, int maxPerAction)
    : rng_(seed), boundary_(std::move(boundaryAnswers)), maxPerAction_(maxPerAction) {}

ombrelle::PromptAnswer HostilePrompt::ask(const ombrelle::PromptRequest& request) {
  // Past the limit the trail is reported and the process exits with status 3 at once, without
  // unwinding.
  if (++count_ > maxPerAction_) {
    Trail::get().report(stderr, "hang: one action asked " + std::to_string(count_) +
                                    " prompts, refusing every answer and asking again; the last was \"" +
                                    request.text + "\"");
    std::_Exit(3);
  }
  ombrelle::PromptAnswer answer;
  const std::vector<std::string> named = numbersNamedBy(request);
  // A handler that asks again after every refusal gets a fair answer more and more often, as a
  // student would give in the end.
  const bool patient = count_ > 20;
  // Below 10 cancels, below 22 takes the default, below 55 a named number, below 70 a boundary
  // answer, else the hostile table; after 20 prompts cancelling and the hostile table drop out and
  // the default fills the gaps.
  const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
  if (!patient && roll < 10) {
    answer.cancelled = true;
  } else if (roll < 22 || (patient && named.empty())) {
    answer.text = request.defaultText;
  } else if (roll < 55 && !named.empty()) {
    answer.text = pick(rng_, named);
  } else if ((roll < 70 || patient) && !boundary_.empty()) {
    answer.text = pick(rng_, boundary_);
  } else if (patient) {
    answer.text = request.defaultText;
  } else {
    answer.text = pick(rng_, hostileTable());
  }
  // Line breaks become spaces so the trail note stays on one line.
  std::string title = request.title.empty() ? request.text.substr(0, 30) : request.title;
  for (char& c : title)
    if (c == '\r' || c == '\n') c = ' ';
  // Noted at once, so that a crash inside the handler still shows what was typed.
  Trail::get().note("  prompt " + title + ": " + describeAnswer(answer));
  return answer;
}

}  // namespace exerciser
