#pragma once
// What Quorvel states about its windows and its results frame, the same on every form; common/
// does the rest.
#include <QLabel>
#include <initializer_list>

#include "form.h"
#include "save_and_end.h"

namespace quorvel {

// The caption, the logo and the two titles of every form, and the button column.
ombrelle::Furniture quorvelFurniture();

// The notice on the start-up form, and every line of the results file printed under a single
// banner.
ombrelle::ResultsFrame quorvelResults();

// The print-and-end button of any form: its ending buttons go, then the printout and the end.
void printResultsAndEnd(std::initializer_list<QWidget*> endingButtons = {});
// The end-without-printing button of any form.
void endWithoutPrinting();

}  // namespace quorvel
