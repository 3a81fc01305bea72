#pragma once
// What the incubation shows: the run summary, the tables of mean product at the eleven planned
// values, and the scale and geometry of the graph (in twips of the graph box).
#include <string>

#include "enzyme_state.h"
#include "graph.h"
#include "statements.h"

namespace enzyme::results {

Statements summary(const State& state);
Statements noInhibitorHeading(const State& state);
Statements noInhibitorRows(const State& state);
// The table of inhibitor series 1 to 4: heading and rows.
Statements inhibitorTable(const State& state, int series);

// The mean of a series' two replicates in row i, formatted "##0.#0".
std::string meanProduct(const State& state, int row, int series);
// The varied value of row i as the tables show it: "##.#0" for pH, "##0.0" otherwise.
std::string variedValue(const State& state, int row);

// The top of the product axis: the next multiple of 10 above the largest exact product or first
// replicate without inhibitor, or 1 when that is below 1.
double axisTop(const State& state);
std::string conditionAxisTitle(const State& state);
std::string lowestValueLabel(const State& state);
std::string highestValueLabel(const State& state);

// The graph's geometry, in twips.
namespace graph {
inline constexpr double kLeft = 790, kRight = 10390, kTop = 54, kZero = 6372;
inline constexpr double kAxisX = 785, kAxisY = 6378;
inline constexpr double kColumnStep = 960, kRowStep = 630;
inline constexpr double kDotRadius = 40;
// Row i of the table stands at x; the planned values (rows 1, 11, ..., 101) on the grid lines.
inline double rowX(int row) { return kLeft + 96.0 * (row - 1); }
// Product from 0 at the foot of the grid to the axis top at its head.
inline ombrelle::Axis productAxis(double axisTop) { return ombrelle::Axis::linear(0, axisTop, kZero, kTop); }
inline double productY(double value, double axisTop) { return productAxis(axisTop)(value); }
}  // namespace graph

// The rows shown in the tables, the graph's points and the blocks: 1, 11, ..., 101.
inline constexpr int kShownRows[11] = {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101};

}  // namespace enzyme::results
