#pragma once
// What the start-up form prints into its instructions box.
#include "print_line.h"

namespace cavolde {

ombrelle::Statements instructions();

}  // namespace cavolde
