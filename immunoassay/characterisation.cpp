/*
 * Runs the saturation experiment. run writes the amounts and draws duplicate readings from the
 * oestradiol displacement curve, storing the per cent texts and counts in state.results. It then
 * reads those texts back to derive bound, free and B/F, and builds the binding and Scatchard
 * plans. block formats the same results rows, so run must fill them first.
 */
#include "characterisation.h"

#include <algorithm>

#include "binding.h"
#include "format.h"
#include "parse.h"

namespace mondrit::characterisation {

using ombrelle::PrintItem;
using ombrelle::tab;
using ombrelle::Value;

namespace {

// The non-specific binding for the graph scale is taken at 128 fmol, the largest amount added.
constexpr double kNonSpecificAt = 128;

// Scatchard frame, twips of graph2.
constexpr double kPlotLeft = 200, kPlotRight = 4400, kPlotTop = 200, kPlotBottom = 3500;
constexpr double kScatchardDisc = 25;

void addScatchardFrame(GraphPlan& plan) {
  Grid grid{{}, ombrelle::evenSteps(kPlotTop, 330, 9), kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kGridGrey};
  for (int i = 1; i <= 10; ++i) grid.xs.push_back(kPlotLeft + 420 * i);
  plan.push_back(grid);
  plan.push_back(ombrelle::line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, kBlack));
  plan.push_back(ombrelle::line(kPlotLeft, kPlotBottom, kPlotLeft, kPlotTop, kBlack));
}

// B/F cut (not rounded) to four decimals for the results block.
Value cutRatio(const Value& ratio) {
  // An empty ratio stays empty, so the block prints nothing for a point with no free oestradiol. A
  // ratio of 0.123456 becomes 1234 / 10000 = 0.1234.
  if (ratio.isEmpty()) return ratio;
  return ombrelle::intPart(10000 * ratio.number()) / 10000;
}

}  // namespace

// Below 1 the format keeps a leading zero.
std::string percentText(double percent) { return ombrelle::formatNumber(percent, percent < 1 ? "0.#0" : "##.#0"); }

BoundFree boundAndFree(const std::string& text, double amount) {
  BoundFree out{};
  // Bound comes from the text as shown, not from the unrounded reading. "25.37" at 16 fmol gives
  // 4.0592 bound and 11.9408 free, a ratio of about 0.34.
  out.bound = (ombrelle::numberShownBy(text) / 100) * amount;
  out.free = amount - out.bound;
  // When nothing is free (100 per cent or more bound), the ratio stays empty and avoids a division
  // by zero.
  if (out.free > 0) out.ratio = out.bound / out.free;
  return out;
}

std::vector<Point> scatchardPositions(const std::vector<ScatchardPoint>& points) {
  // The extremes start outside any expected value, so the first point with a ratio sets them; with
  // no such point, nothing is placed.
  double bMin = 10000, bMax = 0, rMin = 10000, rMax = 0;
  for (const ScatchardPoint& p : points) {
    if (!p.ratio) continue;
    bMin = std::min(bMin, p.bound);
    bMax = std::max(bMax, p.bound);
    rMin = std::min(rMin, *p.ratio);
    rMax = std::max(rMax, *p.ratio);
  }
  std::vector<Point> out;
  for (const ScatchardPoint& p : points) {
    if (!p.ratio) continue;
    // With bound from 1 to 5, a bound of 3 lies halfway across: 200 + 4200 × 0.5 = 2300.
    const double across = bMax > bMin ? (p.bound - bMin) / (bMax - bMin) : 0;
    const double up = rMax > rMin ? (*p.ratio - rMin) / (rMax - rMin) : 0;
    out.push_back({kPlotLeft + (kPlotRight - kPlotLeft) * across, kPlotBottom - (kPlotBottom - kPlotTop) * up});
  }
  return out;
}

Run run(State& state, int antiserum, int dilution, ombrelle::Random& random) {
  const Antiserum& serum = state.antiserum(antiserum);
  const Displacement& e = serum.displacement[kOestradiol];
  Run out;
  out.amounts = {printed({" fmol oestradiol"}), printed()};
  for (int i = 1; i <= kAmounts; ++i) {
    const double x = kAmount[i - 1];
    state.results[i][1] = x;
    out.amounts.push_back(printed({tab(ombrelle::figureColumn(ombrelle::plainNumber(x), 8)), x}));
  }
  out.counts = {printed({"   dpm bound"}), printed()};

  // The scale combines the tracer's binding at this dilution with the non-specific binding at 128
  // fmol.
  const int s = graphScale(serum, dilution, kNonSpecificAt);
  out.scale = s;
  out.heading = " Antiserum number " + std::to_string(antiserum) + " diluted 1 : " + std::to_string(dilution);
  out.axisTop = std::to_string(10 * s) + "% bound ";
  out.binding.push_back(bindingGrid());
  // No non-specific part: the run's binding is the specific binding scaled to the axis.
  const auto scaled = [&](double x) { return (s / 10.0) * 100 * serum.tracer.a * (1 - fractionOccupied(x, e.n, e.K)); };
  const auto y = [s](double percent) { return scaledGraphY(percent, s); };

  for (int i = 1; i <= kAmounts; ++i) {
    const double x = kAmount[i - 1];
    const Duplicates p = duplicateReadings(scaled(x), random);
    auto& row = state.results[i];
    // The texts are stored first, because the bound and free loop below reads them back.
    row[2] = percentText(p.first);
    row[3] = percentText(p.second);
    const double c1 = dpmBound(p.first), c2 = dpmBound(p.second);
    row[10] = c1;
    row[11] = c2;
    // The columns for both counts depend on the size of the first count only.
    const CountColumns at = columnsFor(kCountColumns, c1);
    out.counts.push_back(printed({tab(at.first), c1, tab(at.second), c2}));
    out.binding.push_back(ombrelle::disc(graphX(x), y(p.first), layout::kDiscRadius, kRed));
    out.binding.push_back(ombrelle::disc(graphX(x), y(p.second), layout::kDiscRadius, kRed));
  }
  // The curve uses the same scaled function as the readings, so the discs scatter round it.
  out.binding.push_back(smoothCurve(scaled, y, kRed));

  addScatchardFrame(out.scatchard);
  out.scatchardHeading = {printed(), printed({" data for Scatchard plot"})};
  out.ratios = {printed({"    B/F ratio"}), printed()};
  out.bound = {printed({" [bound]"}), printed()};
  std::vector<ScatchardPoint> points;
  for (int i = 1; i <= kAmounts; ++i) {
    const double x = kAmount[i - 1];
    auto& row = state.results[i];
    const BoundFree d1 = boundAndFree(row[2].text(), x);
    const BoundFree d2 = boundAndFree(row[3].text(), x);
    row[4] = d1.bound;
    row[5] = d2.bound;
    row[6] = d1.free;
    row[7] = d2.free;
    row[8] = d1.ratio ? Value(*d1.ratio) : Value();
    row[9] = d2.ratio ? Value(*d2.ratio) : Value();
    // The ratio and bound boxes show only the first duplicate, while both duplicates go to the
    // Scatchard plot.
    out.ratios.push_back(printed({tab(5), d1.ratio ? ombrelle::formatNumber(*d1.ratio, "#0.##0") : std::string()}));
    out.bound.push_back(printed({tab(5), ombrelle::formatNumber(d1.bound, "#0.##0")}));
    points.push_back({d1.bound, d1.ratio});
    points.push_back({d2.bound, d2.ratio});
  }
  // Points without a ratio are left out, so there can be fewer discs than the 20 points.
  for (const Point& at : scatchardPositions(points))
    out.scatchard.push_back(ombrelle::disc(at.x, at.y, kScatchardDisc, kBlue));
  return out;
}

// Reads only what run stored: the amount, both counts, the first duplicate's bound and both B/F
// ratios, cut to four decimals.
std::vector<std::string> block(const State& state, int antiserum, int dilution) {
  ombrelle::BlockLines out;
  out.endLine();
  out.print({"Characterisation of antiserum number", antiserum, " diluted 1 :", dilution});
  out.endLine();
  out.print({tab(5), "Incubations contain 100µL each of: "});
  out.print({tab(10), "diluted antiserum; tracer oestradiol (50,000 dpm); buffer + steroids"});
  out.print({tab(10), "200 µL charcoal suspension added;  200 µL aliquot taken for counting"});
  out.endLine();
  out.endLine();
  out.print({tab(3), "fmol added", tab(21), "dpm bound", tab(41), "[B]", tab(51), "B/F"});
  for (int i = 1; i <= kAmounts; ++i) {
    const auto& r = state.results[i];
    out.print({tab(5), r[1], tab(20), r[10], tab(28), r[11], tab(40), r[4], tab(50), cutRatio(r[8]), tab(58),
               cutRatio(r[9])});
  }
  out.endLine();
  return out.finish();
}

}  // namespace mondrit::characterisation
