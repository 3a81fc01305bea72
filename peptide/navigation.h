#pragma once
// Moving between the six forms: what each navigation button does to the two study flags, to the
// form it leaves and which form it shows. A form left by a study button may be made again at once,
// hidden, with "Check your sequence" already offered for the student's next visit.
#include "peptide_state.h"

namespace peptide::navigation {

enum class FormId { Pept1 = 1, Pept2, Pept3, Pept4, Pept5, Pept6 };
enum class Button { Hplc, Cleavage, Amino, Checkseq, Newpep, Oldpep };

enum class Leave {
  Unload,      // the form goes; a later visit starts from its load step
  StayLoaded,  // it stays behind the target as the handler left it
};
enum class Remake {
  Nothing,
  WithCheckseq,    // made again, hidden, with "Check your sequence" shown
  WithoutStudies,  // made again, hidden, without its three study buttons
};

struct Move {
  bool offered;  // false: the form has no such navigation button
  Leave leave;
  Remake remake;
  FormId target;
};

// Applies the button's changes to `hplcflag` and `termflag` and says what the forms must do.
Move navigate(State& state, FormId from, Button button);

}  // namespace peptide::navigation
