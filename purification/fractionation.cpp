/*
 * Keeps the ammonium sulphate choice frame consistent with the stored saturations and computes the
 * fraction's figures. Every function that sets the initial saturation recomputes the offered
 * finals from it, and fractionate reads both saturations to set amso4act and amso4prot.
 */
#include "fractionation.h"

#include <cmath>

namespace cavolde::fractionation {

using ombrelle::tab;

namespace {
void offerFinalsAbove(Choice& choice, int initial) {
  // Strictly above: with an initial of 30, finals 40 to 90 (indices 3 to 8) are offered.
  for (int j = 0; j < kFinalCount; ++j) choice.finalShown[j] = finalValue(j) > initial;
}
}  // namespace

Choice freshChoice(const State& state) {
  Choice choice;
  offerFinalsAbove(choice, state.satinitial);
  return choice;
}

void chooseInitial(State& state, Choice& choice, int index) {
  if (index < 0 || index >= kInitialCount) return;
  choice.initialSelected = index;
  state.satinitial = initialValue(index);
  offerFinalsAbove(choice, state.satinitial);
  // A final of 40 becomes hidden when the initial is raised to 40, so it is cleared instead of
  // staying selected.
  if (choice.finalSelected && !choice.finalShown[*choice.finalSelected]) {
    choice.finalSelected.reset();
    state.satfinal = 0;
    choice.okShown = false;
  }
}

void chooseFinal(State& state, Choice& choice, int index) {
  if (index < 0 || index >= kFinalCount || !choice.finalShown[index]) return;
  choice.finalSelected = index;
  state.satfinal = finalValue(index);
  choice.okShown = true;
}

bool holdsEnzyme(int initial, int final, int pptsat) { return initial <= pptsat && pptsat < final; }

Result fractionate(State& s) {
  Result out;
  out.supernatant = {
      {{"Original liver supernatant fraction"}},
      {},
      {{tab(10), "volume = ", 100, " mL"}},
      {{tab(10), "activity = ", s.supact / 100.0, " µmol /min /mL"}},
      {{tab(10), "protein = ", s.supprot / 100.0, " mg / mL "}},
  };
  // Activity is all or nothing. With a range of 30 to 60 and pptsat 50, amso4yield per cent of
  // supact is kept; with pptsat 60 the activity is 0.
  s.amso4act = holdsEnzyme(s.satinitial, s.satfinal, s.pptsat) ? (s.amso4yield / 100) * s.supact : 0;
  // The protein grows with the width of the range: 70 points of saturation hold all of it.
  s.amso4prot = ((s.satfinal - s.satinitial) / 7.0) * (s.supprot / 10.0);
  out.precipitate = {
      {{"Dialysed ammonium sulphate precipitate,", s.satinitial, " to ", s.satfinal, "% saturation"}},
      {},
      {{tab(10), "volume = ", s.amso4vol, " mL"}},
      {{tab(10), "activity = ", std::floor(s.amso4act / s.amso4vol), " µmol /min /mL"}},
      {{tab(10), "protein = ", std::floor(s.amso4prot / s.amso4vol), " mg / mL "}},
  };
  return out;
}

}  // namespace cavolde::fractionation
