#pragma once
// What Sidrane states about its windows and its results frame; common/ does the rest.
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

#include "form.h"
#include "person_variant.h"
#include "save_and_end.h"
#include "sidrane_state.h"

namespace sidrane {

// The person form's caption and titles; the converter's caption has no closing point.
profile::FormLook personLook();

// The study forms: their caption, the logo at the top right, the two titles under it and the
// button column.
ombrelle::Furniture studyFurniture();

// Sidrane shows no results notice; the printout is every line of the file under one banner.
ombrelle::ResultsFrame sidraneResults();

// The study forms, made fresh for each visit; navigation unloads the form left behind.
ombrelle::Form* makePerson(SidraneState& state);
ombrelle::Form* makeProtreq(SidraneState& state);
ombrelle::Form* makeEssentials(SidraneState& state);
ombrelle::Form* makeEaarqt(SidraneState& state);

}  // namespace sidrane
