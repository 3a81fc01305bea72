#include "quorvel_printout.h"

#include "program.h"

namespace quorvel {

ombrelle::PrintoutStyle quorvelPrintout() {
  ombrelle::PrintoutStyle style;
  style.title = "Ombrelle: Energy balance.";
  style.blockLength = 0;
  style.promptLeftTwips = 2500;
  style.promptTopTwips = 5000;
  return style;
}

void printResultsAndEnd() { ombrelle::printAndEnd(quorvelPrintout()); }

void endWithoutPrinting() { ombrelle::Program::get().end(); }

}  // namespace quorvel
