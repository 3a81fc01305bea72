/*
 * Turns a button press on one form into a Move. The Move says whether the form offers that button,
 * whether it unloads or stays loaded, whether it is remade, and which form comes next. Along the
 * way it sets or clears the two study flags, hplcflag and termflag, in the shared state. Those
 * flags decide whether a form left by a study button is remade with Check your sequence offered.
 * Any pair of form and button not handled ends in a Move that is not offered.
 */
#include "navigation.h"

namespace peptide::navigation {

namespace {

// The usual move: the form unloads as it leaves.
Move to(FormId target, Remake remake = Remake::Nothing) { return {true, Leave::Unload, remake, target}; }
// Not offered: the form stays loaded and names itself as the target.
Move notOffered(FormId from) { return {false, Leave::StayLoaded, Remake::Nothing, from}; }
Remake checkseqWhen(bool condition) { return condition ? Remake::WithCheckseq : Remake::Nothing; }

}  // namespace

Move navigate(State& state, FormId from, Button button) {
  // Read before any case changes a flag, so the Cleavage moves see the flags as they were on
  // arrival.
  const bool anyFlag = state.termflag == 1 || state.hplcflag == 1;
  switch (from) {
    case FormId::Pept1:
      switch (button) {
        case Button::Hplc:
          return {true, Leave::StayLoaded, Remake::Nothing, FormId::Pept2};
        case Button::Oldpep:
          return {true, Leave::StayLoaded, Remake::Nothing, FormId::Pept6};
        case Button::Cleavage:
          return to(FormId::Pept3);
        case Button::Amino:
          return to(FormId::Pept4);
        case Button::Checkseq:
          return to(FormId::Pept5);
        case Button::Newpep:
          break;
      }
      break;
    case FormId::Pept2:
      switch (button) {
        case Button::Cleavage:
          return to(FormId::Pept3, checkseqWhen(anyFlag));
        case Button::Amino:
          // termflag is set whatever happens; the remake depends only on whether hplc was already
          // done.
          state.termflag = 1;
          return to(FormId::Pept4, checkseqWhen(state.hplcflag == 1));
        case Button::Checkseq:
          return to(FormId::Pept5);
        default:
          break;
      }
      break;
    case FormId::Pept3:
      switch (button) {
        case Button::Hplc:
          return to(FormId::Pept2);
        case Button::Amino:
          state.termflag = 1;
          return to(FormId::Pept4, checkseqWhen(state.hplcflag == 1));
        case Button::Checkseq:
          return to(FormId::Pept5);
        default:
          break;
      }
      break;
    case FormId::Pept4:
      switch (button) {
        case Button::Hplc:
          return to(FormId::Pept2);
        case Button::Cleavage:
          return to(FormId::Pept3, checkseqWhen(anyFlag));
        case Button::Checkseq:
          return to(FormId::Pept5);
        default:
          break;
      }
      break;
    case FormId::Pept5:
      switch (button) {
        case Button::Hplc:
          state.hplcflag = 1;
          // From the sequence check, going to hplc records the hplc study. It also has this form
          // remade, hidden, without its study buttons.
          return to(FormId::Pept2, Remake::WithoutStudies);
        case Button::Cleavage:
          return to(FormId::Pept3);
        case Button::Amino:
          state.termflag = 1;
          return to(FormId::Pept4);
        case Button::Newpep:
          // A new or earlier peptide starts with neither study done.
          state.hplcflag = 0;
          state.termflag = 0;
          return to(FormId::Pept1);
        case Button::Oldpep:
          state.hplcflag = 0;
          state.termflag = 0;
          return to(FormId::Pept6);
        case Button::Checkseq:
          break;
      }
      break;
    case FormId::Pept6:
      switch (button) {
        case Button::Hplc:
          state.hplcflag = 1;
          return to(FormId::Pept2);
        case Button::Cleavage:
          return to(FormId::Pept3);
        case Button::Amino:
          state.termflag = 1;
          return to(FormId::Pept4);
        default:
          break;
      }
      break;
  }
  // Reached by every break: Newpep on Pept1, Checkseq on Pept5, and each default.
  return notOffered(from);
}

}  // namespace peptide::navigation
