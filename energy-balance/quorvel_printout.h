#pragma once
// Quorvel's two endings, the same on every form: the printout of the whole results file under
// one page banner, or the end without printing.
#include "printout.h"

namespace quorvel {

// Every line of the results file under a single banner; the printout frame's own overflow pages
// keep every line of a long file.
ombrelle::PrintoutStyle quorvelPrintout();

// Closes the results file, asks for the student's name, prints and ends the program.
void printResultsAndEnd();
// Closes the results file and ends the program.
void endWithoutPrinting();

}  // namespace quorvel
