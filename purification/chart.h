#pragma once
// What the steps draw, as data (common's drawing plan): lines and filled boxes in pixels of the
// canvas they go on (y grows downwards), with their colours, in the order they are drawn. A form
// only replays them.
// Also the chart that the three column steps share: its grid, the base line of every bar and
// trace, the thirty fraction slots and the fraction legend.
#include <string>

#include "drawing_plan.h"

namespace cavolde {

using ombrelle::DrawingPlan;
using ombrelle::filledBox;
using ombrelle::line;
using ombrelle::Rgb;
using ombrelle::Stroke;

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kLightGrey{192, 192, 192};

namespace chart {

// The grid: ten columns of 55 pixels and nine rows of 37 from (90, 5); y = 338 is the base line.
inline constexpr int kLeft = 90, kRight = 640, kTop = 5, kBaseLine = 338;
inline constexpr int kColumnWidth = 55, kRowHeight = 37;
inline constexpr int kSlots = 30;

// Eleven vertical lines left to right, then ten horizontal lines top to bottom, in light grey.
DrawingPlan grid();

// Fraction slot n (1 to 30) spans a third of a grid column, unrounded, so that every third slot
// ends on a vertical grid line.
double slotLeft(int n);
double slotRight(int n);

// The line printed into the legend box under the grid: "fraction 1", then 3, 6, .., 30 each ending
// seven fixed-pitch cells after the one before, so that every number stands under its slot.
std::string fractionLegend();

}  // namespace chart
}  // namespace cavolde
