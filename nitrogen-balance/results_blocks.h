#pragma once
// The results block that the save button of each study appends: 18 lines, the person, the
// heading and one line per week with the week's choice and its seven daily balances.
#include <string>
#include <vector>

#include "sidrane_state.h"

namespace sidrane::blocks {

inline constexpr int kBlockLength = 18;

enum class Study { ProteinRequirement, EssentialAminoAcids, AminoAcidRequirement };

// The block of the experiment in `state.balances`, for the person as the state holds it (the
// save handler puts the start weight back first, so the block names the weight the study began at).
std::vector<std::string> resultsBlock(Study study, const SidraneState& state);

}  // namespace sidrane::blocks
