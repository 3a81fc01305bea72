#pragma once
// What the model tests share: the lines a picture box shows for a model's print statements, and
// case names taken from each row's own name.
#include <string>
#include <vector>

#include "case_name.h"
#include "print_line.h"

namespace cavolde {

inline std::vector<std::string> shownLines(const ombrelle::Statements& text) {
  ombrelle::TextLines lines(ombrelle::PastColumn::NextLine);
  ombrelle::printInto(lines, text);
  return lines.finish();
}

template <class Row>
const auto byName = ombrelle::testing::rowNames<Row>([](const Row& row) { return std::string(row.name); });

}  // namespace cavolde
