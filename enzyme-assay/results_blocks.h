#pragma once
// The results blocks that "save these results to print" appends: the experiment's block and, when
// the substrate concentration was varied, the block for a Lineweaver-Burk plot. Each is exactly
// 20 lines, because the printout reads the file back 20 lines at a time.
#include <string>
#include <vector>

#include "enzyme_state.h"

namespace enzyme::blocks {

inline constexpr int kBlockLength = 20;

std::vector<std::string> mainBlock(const State& state);
std::vector<std::string> lineweaverBurkBlock(const State& state);
// Everything one save appends: the main block, then the Lineweaver-Burk block for a substrate range.
std::vector<std::string> experimentBlocks(const State& state);

}  // namespace enzyme::blocks
