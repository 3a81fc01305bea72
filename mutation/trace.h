#pragma once
// Lines printed into the hidden trace box of Form1, as data: the form replays them.
#include <vector>

#include "print_line.h"

namespace mutation {

using PrintLine = std::vector<ombrelle::PrintItem>;
using Trace = std::vector<PrintLine>;

}  // namespace mutation
