/*
 * Simulates the specificity test: at one antiserum dilution, five steroids each compete with the
 * tracer at ten amounts, with one incubation per amount. run computes the non-specific binding and
 * the axis scale once and shares them across all five series. Each series writes one results
 * column, one result box, its discs and its noise-free curve. block prints the amounts and the
 * five columns back in the same steroid order.
 */
#include "specificity.h"

#include <cmath>

#include "binding.h"
#include "format.h"

namespace mondrit::specificity {

using ombrelle::tab;

namespace {

// Both the non-specific binding and the graph scale are taken at 512 fmol, the largest amount.
constexpr double kNonSpecificAt = 512;

// 2 to the power i − 1: amounts 1, 2, 4 and so on up to 512 fmol.
double amountOf(int i) { return std::pow(2.0, i - 1); }

}  // namespace

double percentBound(const Antiserum& serum, Steroid steroid, double nonSpecific, int s, double x) {
  const Displacement& d = serum.displacement[steroid];
  // For example n = 2, s = 5, a = 0.4 and an occupied fraction of 0.25 give 2 + 0.5 × 100 × 0.4 ×
  // 0.75 = 17 per cent.
  return nonSpecific + (s / 10.0) * 100 * serum.tracer.a * (1 - fractionOccupied(x, d.n, d.K));
}

Run run(State& state, int antiserum, int dilution, ombrelle::Random& random) {
  const Antiserum& serum = state.antiserum(antiserum);
  Run out;
  out.information = {
      printed({"Figures show dpm bound radioactive oestradiol in the presence of non-radioactive steroids."}),
      printed({"Total radioactivity = 50,000 dpm /assay,  2/5 of total counted."})};
  out.amounts = {printed({" fmol added"}), printed()};
  for (int i = 1; i <= kAmounts; ++i) {
    const double x = amountOf(i);
    state.results[i][1] = x;
    out.amounts.push_back(printed({tab(ombrelle::figureColumn(ombrelle::plainNumber(x), 7)), x}));
  }

  // Noise-free and computed once, so every steroid's series and curve rest on the same
  // non-specific floor.
  const double n = mondrit::percentBound(kNonSpecificAt, serum.nonSpecific);
  const int s = graphScale(serum, dilution, kNonSpecificAt);
  out.scale = s;
  out.heading = " Antiserum number " + std::to_string(antiserum) + " diluted 1 : " + std::to_string(dilution);
  out.axisTop = std::to_string(10 * s) + "% bound ";
  out.graph.push_back(bindingGrid());
  const auto y = [s](double percent) { return scaledGraphY(percent, s); };

  // The cast relies on kSteroids being listed in Steroid order, so k indexes both the style and
  // the displacement.
  for (int k = 0; k < kSteroidCount; ++k) {
    const auto steroid = static_cast<Steroid>(k);
    const SteroidStyle& style = kSteroids[k];
    BoxLines& box = out.steroidCounts[k];
    box = {printed({style.boxHeading}), printed()};
    for (int i = 1; i <= kAmounts; ++i) {
      const double x = amountOf(i);
      // One draw per incubation, with steroids in order and amounts rising within each steroid.
      const double v = reading(percentBound(serum, steroid, n, s, x), random);
      const double count = dpmBound(v);
      // sizeClass picks the starting column by the count's size, so every count ends in the same
      // column.
      box.push_back(printed({tab(kCountColumn[sizeClass(count)]), count}));
      const Point centre{graphX(x), y(v)};
      out.graph.push_back(ombrelle::disc(centre.x, centre.y, layout::kDiscRadius, style.colour));
      // Oestrone's discs get a black ring so they stay distinct where its series crosses another.
      if (steroid == kOestrone) out.graph.push_back(ombrelle::circle(centre.x, centre.y, 25, kBlack));
      // Oestradiol goes to column 2 and equol to column 6.
      state.results[i][2 + k] = count;
    }
    out.graph.push_back(smoothCurve([&](double x) { return percentBound(serum, steroid, n, s, x); }, y, style.colour));
  }
  return out;
}

std::vector<std::string> block(const State& state, int antiserum, int dilution) {
  ombrelle::BlockLines out;
  out.endLine();
  out.print({"Specificity of antiserum number", antiserum, " diluted 1 :", dilution});
  out.endLine();
  out.print({tab(5), "Incubations contain 100µL each of: "});
  out.print({tab(10), "diluted antiserum; tracer oestradiol (50,000 dpm); buffer + steroids"});
  out.print({tab(10), "200 µL charcoal suspension added;  200 µL aliquot taken for counting"});
  out.endLine();
  out.print({tab(18), "tracer oestradiol, dpm bound in the presence of:"});
  std::vector<ombrelle::PrintItem> headings{tab(3), "fmol added"};
  // One heading column per steroid, in kSteroids order.
  constexpr int kHeadingColumn[kSteroidCount] = {18, 31, 44, 57, 70};
  for (int k = 0; k < kSteroidCount; ++k) {
    headings.push_back(tab(kHeadingColumn[k]));
    headings.push_back(kSteroids[k].blockHeading);
  }
  out.print(headings);
  // The first column is for the amount in results column 1; the other five are for the steroid
  // counts in columns 2 to 6.
  constexpr int kRowColumn[kSteroidCount + 1] = {5, 19, 32, 45, 58, 70};
  for (int i = 1; i <= kAmounts; ++i) {
    std::vector<ombrelle::PrintItem> row;
    for (int c = 1; c <= kSteroidCount + 1; ++c) {
      row.push_back(tab(kRowColumn[c - 1]));
      row.push_back(state.results[i][c]);
    }
    out.print(row);
  }
  out.endLine();
  return out.finish();
}

}  // namespace mondrit::specificity
