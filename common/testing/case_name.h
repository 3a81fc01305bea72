#pragma once
// Names for the rows of a table of cases, so that a failure says which row failed and
// `ctest -R` can pick one: the row's own words, made safe for a test name, and its place.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ombrelle::testing {

// Letters and digits stay; a minus sign reads "minus", a point "_", anything else one "_".
inline std::string caseName(const std::string& text) {
  std::string out;
  auto sep = [&out] {
    if (!out.empty() && out.back() != '_') out += '_';
  };
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else if (c == '-') {
      sep();
      out += "minus";
      sep();
    } else {
      sep();
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "empty" : out;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: `words(row)` names the row; its index follows,
// so two rows with the same words still differ.
template <class Row, class Words>
auto rowNames(Words words) {
  return [words](const ::testing::TestParamInfo<Row>& info) {
    return caseName(words(info.param)) + "_" + std::to_string(info.index);
  };
}

}  // namespace ombrelle::testing
