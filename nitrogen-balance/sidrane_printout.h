#pragma once
// Sidrane's printout: every line of the results file under one page banner.
#include "printout.h"

namespace sidrane {

// The printout frame's own overflow pages keep every line of a long file.
ombrelle::PrintoutStyle sidranePrintout();

}  // namespace sidrane
