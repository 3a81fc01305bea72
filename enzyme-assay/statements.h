#pragma once
// Print statements kept as data: the models say what a box or a block shows, line by line with
// its tab columns, and the forms print them into a canvas (tests into plain text lines).
#include <vector>

#include "print_line.h"

namespace enzyme {

struct Statement {
  std::vector<ombrelle::PrintItem> items;
  ombrelle::LineEnd end = ombrelle::LineEnd::End;
};
using Statements = std::vector<Statement>;

template <typename Target>
void printInto(Target& target, const Statements& statements) {
  for (const Statement& s : statements) target.print(s.items, s.end);
}

}  // namespace enzyme
