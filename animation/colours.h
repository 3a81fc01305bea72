/*
 * Compile-time RGB triples, each channel from 0 to 255, read by the scene tables, the ion circles
 * and the trace labels.
 */
#pragma once
// The colours of the scene and the trace.
#include "drawing_plan.h"

namespace tarnwell {

using ombrelle::Rgb;

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
// Proton circles and the trace's red baseline.
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kGreen{0, 192, 0};
inline constexpr Rgb kDarkGreen{0, 128, 0};
inline constexpr Rgb kPurple{192, 0, 192};
inline constexpr Rgb kMembrane{224, 224, 224};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kLightGrey{192, 192, 192};

}  // namespace tarnwell
