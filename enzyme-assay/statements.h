#pragma once
// Enzyme's tables are print statements kept as data, in common/'s form.
#include "print_line.h"

namespace enzyme {

using ombrelle::printInto;
using ombrelle::Statement;
using ombrelle::Statements;

}  // namespace enzyme
