#include "quorvel_printout.h"

#include "assistive.h"
#include "quorvel_person.h"

namespace quorvel {

ombrelle::Furniture quorvelFurniture() { return profile::furniture(quorvelLook()); }

ombrelle::ResultsFrame quorvelResults() {
  ombrelle::ResultsFrame frame;
  // Printed into a box line by line: the path's line stands after an empty one, without a blank.
  frame.notice.afterSecond = ombrelle::NoticeWording::Joint::EmptyLine;
  frame.notice.savedIn = "Your selected results will be saved in a file called ";
  ombrelle::PrintoutStyle& style = frame.printout;
  style.title = "Ombrelle: Energy balance.";
  style.blockLength = 0;
  style.promptLeftTwips = 2500;
  style.promptTopTwips = 5000;
  return frame;
}

void printResultsAndEnd(std::initializer_list<QWidget*> endingButtons) {
  ombrelle::printAndEnd(quorvelResults().printout, endingButtons);
}

void endWithoutPrinting() { ombrelle::endWithoutPrinting(); }

}  // namespace quorvel
