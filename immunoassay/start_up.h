#pragma once
// What the menu's Load does before anything is shown: the ten plasma samples (the first draws
// after seeding) and the antiserum table.
#include "mondrit_state.h"
#include "random.h"

namespace mondrit {

// samples(i) = 200 r + 10 in single precision for i = 1 to 10: ten draws, in [10, 210).
void drawSamples(State& state, ombrelle::Random& random);
void fillAntisera(State& state);

// Seeds from the clock, then draws the samples and fills the table, in that order.
void startUp(State& state, ombrelle::Random& random);

}  // namespace mondrit
