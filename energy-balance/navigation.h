#pragma once
// How a Quorvel form leaves itself for another: the target is loaded (its Load handler builds
// its display from module state), shown maximised, and the form that holds the button is
// unloaded, so its controls and drawings are discarded and the next visit starts afresh.
#include "form.h"

namespace quorvel {

// Takes a newly made form (never shown before) and leaves `from` for it. `from` is deleted once
// the handler that called this has returned; do nothing with it afterwards.
void navigate(ombrelle::Form& from, ombrelle::Form* target);

}  // namespace quorvel
