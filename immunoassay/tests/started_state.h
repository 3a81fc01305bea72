#pragma once
// Test fixtures: the module state as start-up leaves it, without the clock-seeded draws.
#include "mondrit_state.h"
#include "start_up.h"

namespace mondrit::testing {

// The antiserum table filled and nothing run yet; the samples stay zero, as no experiment but
// the assay reads them.
inline State startedState() {
  State state;
  fillAntisera(state);
  return state;
}

// The started state with ten known samples in place of drawn ones, 10 to 190 fmol/mL in steps
// of 20, so that an assay test can name each sample's oestradiol.
inline State stateWithKnownSamples() {
  State state = startedState();
  for (int i = 1; i <= kSampleCount; ++i) state.samples[i] = 10.0f + 20.0f * static_cast<float>(i - 1);
  return state;
}

}  // namespace mondrit::testing
