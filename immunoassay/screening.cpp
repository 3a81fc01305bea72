/*
 * Simulates screening an antiserum over ten doubling dilutions, once with the tracer alone and
 * once with saturating oestradiol, each in duplicate. run fills the dilution table and then calls
 * series twice. Each call writes its counts, discs and curve into the shared Run and its two
 * columns of the results table, while block prints those columns back. The tracer series runs
 * before the saturated one, so the random draws always come in that order.
 */
#include "screening.h"

#include <cmath>

#include "binding.h"
#include "format.h"

namespace mondrit::screening {

using ombrelle::PrintItem;
using ombrelle::tab;

namespace {

// 2 to the power i − 1: 1 for i = 1, up to 512 for i = 10.
double amountOf(int i) { return std::pow(2.0, i - 1); }

// One series of ten incubations: tables, discs and results columns.
void series(State& state, const Binding& b, int column, const ColumnTable& columns, Rgb colour, bool ringFirst,
            BoxLines& box, GraphPlan& graph, ombrelle::Random& random) {
  // Each dilution takes two draws, the first duplicate before the second. The two columns the
  // series fills are `column` and `column + 1`.
  for (int i = 1; i <= kDilutions; ++i) {
    const double x = amountOf(i);
    const Duplicates v = duplicateReadings(percentBound(x, b), random);
    const double c1 = dpmBound(v.first), c2 = dpmBound(v.second);
    const CountColumns at = columnsFor(columns, c1);
    box.push_back(printed({tab(at.first), c1, tab(at.second), c2}));
    // The discs stand at the noisy readings on the unscaled axis; the curve drawn after the loop
    // is the noise-free binding.
    graph.push_back(ombrelle::disc(graphX(x), graphY(v.first), layout::kDiscRadius, colour));
    // The saturated series rings its first duplicate, so the two series stay apart where they meet.
    if (ringFirst) graph.push_back(ombrelle::circle(graphX(x), graphY(v.first), 25, kBlack));
    graph.push_back(ombrelle::disc(graphX(x), graphY(v.second), layout::kDiscRadius, colour));
    state.results[i][column] = c1;
    state.results[i][column + 1] = c2;
  }
  graph.push_back(smoothCurve([&](double x) { return percentBound(x, b); }, graphY, colour));
}

}  // namespace

Run run(State& state, int antiserum, ombrelle::Random& random) {
  const Antiserum& serum = state.antiserum(antiserum);
  Run out;
  out.explanation = {printed({"Figures show the results of duplicate incubations"})};
  out.dilutions = {printed({" dilution"}), printed()};
  for (int i = 1; i <= kDilutions; ++i) {
    // 100 times 2^(i−1) gives denominators from 1:100 for i = 1 to 1:51200 for i = 10.
    const double denominator = 100 * amountOf(i);
    out.dilutions.push_back(printed({tab(2), "1:", denominator}));
    state.results[i][1] = denominator;
  }
  out.title = " Antiserum number " + std::to_string(antiserum) + ": dilution curve for oestradiol binding";
  out.graph.push_back(bindingGrid());
  out.tracerCounts = {printed({" tracer alone, dpm bound"}), printed()};
  // Tracer counts go to columns 2 and 3 and saturated counts to 4 and 5; swapping these two calls
  // would change which draws each series gets.
  series(state, serum.tracer, 2, kTracerColumns, kRed, false, out.tracerCounts, out.graph, random);
  out.saturatedCounts = {printed({" + oestradiol, dpm bound"}), printed()};
  series(state, serum.nonSpecific, 4, kSaturatedColumns, kBlue, true, out.saturatedCounts, out.graph, random);
  return out;
}

// Prints columns 1 to 5 of rows 1 to 10 as the last run left them.
std::vector<std::string> block(const State& state, int antiserum) {
  ombrelle::BlockLines out;
  out.endLine();
  out.print({"Antiserum number", antiserum, ": dilution curve for oestradiol binding "});
  out.endLine();
  out.print({tab(5), "Incubations contain 100µL each of: "});
  out.print({tab(10), "diluted antiserum; tracer oestradiol (50,000 dpm); buffer ± oestradiol"});
  out.print({tab(10), "200 µL charcoal suspension added; 200 µL aliquot taken for counting"});
  out.endLine();
  out.print({tab(25), "dpm bound in the presence of:"});
  out.print({tab(5), "Dilution", tab(25), "tracer alone", tab(50), "10 nmol oestradiol"});
  for (int i = 1; i <= kDilutions; ++i) {
    const auto& r = state.results[i];
    out.print({tab(5), "1 : ", r[1], tab(24), r[2], tab(34), r[3], tab(49), r[4], tab(59), r[5]});
  }
  out.endLine();
  return out.finish();
}

}  // namespace mondrit::screening
