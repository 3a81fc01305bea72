#pragma once
// What an experiment shows, as data that a form replays: the print statements of each table box
// and the plan of each graph, in twips of the graph box, in drawing order.
#include <functional>
#include <variant>
#include <vector>

#include "drawing_plan.h"
#include "graph.h"
#include "print_line.h"

namespace mondrit {

using BoxLines = ombrelle::Statements;
// One print statement that ends its line; without items, an empty line.
inline ombrelle::Statement printed(std::vector<ombrelle::PrintItem> items = {}) {
  return {std::move(items), ombrelle::LineEnd::End};
}

using ombrelle::Rgb;
inline constexpr Rgb kGridGrey{192, 192, 192};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};

using ombrelle::Point;
using ombrelle::Stroke;

// A line at each x from top to bottom and at each y from left to right.
struct Grid {
  std::vector<double> xs, ys;
  double left, top, right, bottom;
  Rgb colour;
};
// A polyline: the noise-free model.
struct Curve {
  std::vector<Point> points;
  Rgb colour;
};
// A graph's marks in drawing order. Strokes are the axes (lines), the readings (discs) and the
// circles drawn round a disc to tell a series or a duplicate apart; the grid and the curves are
// the graph's own.
using Mark = std::variant<Stroke, Grid, Curve>;
using GraphPlan = std::vector<Mark>;

// The binding graph's layout: x from 1 to 1000 on a logarithmic axis, one decade every
// 1330 ln 10 twips; per cent bound 100 (or the top of a scaled axis) on the top line, 0 on the
// bottom one, ten steps of 483 twips.
namespace layout {
inline constexpr double kLeft = 750, kDecadeFactor = 1330;
inline constexpr double kTop = 500, kBottom = 5330, kStep = 483;
inline constexpr double kDiscRadius = 40;
inline constexpr int kCurvePoints = 900;
}  // namespace layout

// The logarithmic grid: vertical lines at 1, 2, ..., 10, 20, ..., 100, 200, ..., 1000 (10 and
// 100 twice, as each decade draws its own ends), and eleven horizontal lines.
Grid bindingGrid();

// The model's curve at x = 2 to the power (k - 1) / 100 for k = 1 to 900 (x from 1 to about
// 508), placed by graph x and by the y position the experiment gives for the per cent bound.
Curve smoothCurve(const std::function<double(double x)>& percentBound, const std::function<double(double)>& graphY,
                  Rgb colour);

}  // namespace mondrit
