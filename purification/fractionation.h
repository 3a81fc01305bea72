#pragma once
// Ammonium sulphate fractionation: the choice of an initial and a final saturation, and the
// figures of the supernatant and of the precipitate collected between the two.
#include <array>
#include <optional>

#include "cavolde_state.h"
#include "print_line.h"

namespace cavolde::fractionation {

inline constexpr int kInitialCount = 8;  // 0, 10, .., 70 per cent
inline constexpr int kFinalCount = 9;    // 10, 20, .., 90 per cent
inline constexpr int initialValue(int index) { return 10 * index; }
inline constexpr int finalValue(int index) { return 10 * (index + 1); }

// What the choice frame shows. A final at or below the initial must never reach OK, so only the
// finals above the stored initial are offered, and OK is shown only while a shown final is
// selected.
struct Choice {
  std::optional<int> initialSelected;  // index 0..7
  std::optional<int> finalSelected;    // index 0..8
  std::array<bool, kFinalCount> finalShown{};
  bool okShown = false;
};

// A fresh frame (the form loaded, or another range asked for): nothing selected, OK hidden, the
// finals above the initial still stored from an earlier choice.
Choice freshChoice(const State& state);
// An initial option: stores its value and offers only the finals above it; a selected final that
// this hides is cleared, from the frame and from satfinal, and OK goes with it.
void chooseInitial(State& state, Choice& choice, int index);
// A final option: stores its value and shows OK. A final that is not offered is ignored.
void chooseFinal(State& state, Choice& choice, int index);

// The lower bound is inclusive, the upper exclusive.
bool holdsEnzyme(int initial, int final, int pptsat);

struct Result {
  ombrelle::Statements supernatant;  // resbox1
  ombrelle::Statements precipitate;  // resbox2
};
// OK: sets amso4act and amso4prot from satinitial and satfinal, and says what the two boxes show.
Result fractionate(State& state);

}  // namespace cavolde::fractionation
