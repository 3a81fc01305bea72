#pragma once
// The forms that "Study this person" leads to, made fresh for each visit and owned by the
// window system until navigation unloads them. Each study form's source defines its maker
// (makeActivit in activit.cpp, and so on), so the forms need not include each other.
#include "form.h"
#include "quorvel_state.h"

namespace quorvel {

ombrelle::Form* makeActivit(QuorvelState& state);
ombrelle::Form* makeVaryen(QuorvelState& state);
ombrelle::Form* makeExercise(QuorvelState& state);

// The person form of Quorvel, for the study forms' "Choose a person to study".
ombrelle::Form* makePerson(QuorvelState& state);

}  // namespace quorvel
