/*
 * Simulates the assay of the plasma samples and turns it into display tables, a graph plan and
 * printout lines. run first counts ten standards in duplicate, then extracts each sample twice,
 * assays half of each extract and counts it. It writes each reading into the shared results table,
 * and blocks later reads only that table back. Every random draw comes from the generator passed
 * in, in a fixed order, so the same generator state repeats a run exactly.
 */
#include "sample_assay.h"

#include "binding.h"
#include "format.h"
#include "parse.h"

namespace mondrit::assay {

using ombrelle::tab;
using ombrelle::Value;

namespace {

// The amount given to graphScale for the axis scale; it equals the largest standard, 128 fmol.
constexpr double kNonSpecificAt = 128;

}  // namespace

// Any option outside 1 to 4, including zero or a negative one, falls through to 2 mL.
Value volumeOfOption(int option) {
  switch (option) {
    case 1: return 0.25;
    case 2: return 0.5;
    case 3: return 1;
    case 4: return 1.5;
    default: return 2;
  }
}

std::string recoveryText(ombrelle::Random& random) {
  // For example r = 0.5 gives 94.5, kept as the text "94.5".
  const float r = random.uniformSingle();
  const float recovery = 90.0f + 9.0f * r;
  return ombrelle::formatNumber(recovery, "##.0");
}

double sampleCount(const std::string& recovery, double reading) {
  // The recovery is read back from its one-decimal text, so the count matches what the table
  // shows. 500 × 0.4 is 200 counts per unit of reading: recovery "94.5" with a reading of 30 gives
  // 94.5 + 6000 = 6094.5, and intPart keeps 6094.
  return ombrelle::intPart(ombrelle::numberShownBy(recovery) + 500 * (0.4 * reading));
}

Run run(State& state, int antiserum, int dilution, const Value& extracted, ombrelle::Random& random) {
  const Antiserum& serum = state.antiserum(antiserum);
  const Displacement& e = serum.displacement[kOestradiol];
  Run out;
  out.standardsHeading = {printed({"Standard curve"})};
  out.samplesHeading = {printed({"Plasma samples"})};
  out.standards = {printed({" fmol oestradiol"}), printed()};
  // Column 1 holds the standard; figureColumn places each amount so that the figures line up in
  // the 8-character field.
  for (int i = 1; i <= kStandards; ++i) {
    const double x = kStandard[i - 1];
    state.results[i][1] = x;
    out.standards.push_back(printed({tab(ombrelle::figureColumn(ombrelle::plainNumber(x), 8)), x}));
  }
  out.standardCounts = {printed({" dpm bound"}), printed()};

  // The non-specific binding sets the scale only; no standard or sample carries it.
  const int s = graphScale(serum, dilution, kNonSpecificAt);
  out.scale = s;
  out.heading = " Antiserum no " + std::to_string(antiserum) + " diluted 1 : " + std::to_string(dilution) + ";  " +
                extracted.joined() + " mL of sample extracted for assay; ½ of extract used for assay";
  out.axisTop = std::to_string(10 * s) + "% bound ";
  out.graph.push_back(bindingGrid());
  const auto specific = [&](double x) { return percentBound(x, e.n, e.K, serum.tracer.a); };
  const auto y = [s](double percent) { return scaledGraphY(percent, s); };

  for (int i = 1; i <= kStandards; ++i) {
    // Two draws per standard. The tab columns for both counts come from the size of the first
    // count, so the pair stays aligned.
    const double p = (s / 10.0) * specific(kStandard[i - 1]);
    const Duplicates v = duplicateReadings(p, random);
    const double c1 = dpmBound(v.first), c2 = dpmBound(v.second);
    const CountColumns at = columnsFor(kStandardColumns, c1);
    out.standardCounts.push_back(printed({tab(at.first), c1, tab(at.second), c2}));
    state.results[i][2] = c1;
    state.results[i][3] = c2;
  }
  // The curve uses the same s/10 scaling as the standards, so the points and the curve share the
  // axis.
  out.graph.push_back(smoothCurve([&](double x) { return (s / 10.0) * specific(x); }, y, kRed));

  out.recoveries = {printed({tab(7), "Recovery %"}), printed()};
  out.sampleCounts = {printed({" dpm bound"}), printed()};
  for (int i = 1; i <= kSampleCount; ++i) {
    auto& row = state.results[i];
    const std::string r1 = recoveryText(random);
    const std::string r2 = recoveryText(random);
    // Sample 10 starts one column further left, so its two digits end where the single digits of
    // samples 1 to 9 end.
    out.recoveries.push_back(printed({tab(i == 10 ? 1 : 2), i, tab(7), r1, tab(13), r2}));
    row[4] = r1;
    row[5] = r2;
    // The recovery does not lessen what is assayed: it enters the counts instead.
    const double q = extracted.number() * state.samples[i] / 2;
    row[8] = q;
    row[9] = q;
    // Noise-free and the same for both extracts; only the readings below draw noise.
    const double p = (s * specific(q)) / 10;
    row[6] = p;
    row[7] = p;
    const double c1 = sampleCount(r1, reading(p, random));
    const double c2 = sampleCount(r2, reading(p, random));
    row[10] = c1;
    row[11] = c2;
    const CountColumns at = columnsFor(kSampleColumns, c1);
    out.sampleCounts.push_back(printed({tab(at.first), c1, tab(at.second), c2}));
  }
  // The discs stand at the noise-free per cent bound, on the standard curve; only counts are noisy.
  for (int i = 1; i <= kSampleCount; ++i)
    for (int d = 0; d < 2; ++d) {
      // Each sample puts two identical disc-and-ring marks at its assayed fmol and noise-free per
      // cent bound, so its points lie on the standard curve.
      const Point centre{graphX(state.results[i][8 + d].number()), y(state.results[i][6 + d].number())};
      out.graph.push_back(ombrelle::disc(centre.x, centre.y, layout::kDiscRadius, kCyan));
      out.graph.push_back(ombrelle::circle(centre.x, centre.y, 35, kBlue));
    }
  return out;
}

// Reads only the results table, so it reflects the last run and none of the run's display lines.
// The standards' block comes before the samples' block.
std::vector<std::string> blocks(const State& state, int antiserum, int dilution, const Value& extracted) {
  ombrelle::BlockLines out;
  out.endLine();
  out.print({"Standard curve for antiserum number", antiserum, " diluted 1 :", dilution});
  out.endLine();
  out.print({tab(5), "Incubations contain 100µL each of: "});
  out.print({tab(10), "diluted antiserum; tracer oestradiol (50,000 dpm); buffer + oestradiol"});
  out.print({tab(10), "200 µL charcoal suspension added;  200 µL aliquot taken for counting"});
  out.endLine();
  out.endLine();
  out.print({tab(3), "fmol added", tab(21), "dpm bound"});
  for (int i = 1; i <= kStandards; ++i) {
    const auto& r = state.results[i];
    out.print({tab(5), r[1], tab(20), r[2], tab(28), r[3]});
  }
  out.endLine();

  out.endLine();
  out.print({"Assay of samples with antiserum number", antiserum, " diluted 1 :", dilution});
  out.endLine();
  out.print({tab(5), "Incubations contain 100µL each of: "});
  out.print({tab(10), "diluted antiserum; tracer oestradiol (50,000 dpm); sample extract"});
  out.print({tab(10), "200 µL charcoal suspension added;  200 µL aliquot taken for counting"});
  out.print({tab(5), extracted, "mL of sample extracted; half of extract used for assay"});
  out.endLine();
  out.print({tab(14), "recovery %", tab(31), "dpm bound"});
  for (int i = 1; i <= kSampleCount; ++i) {
    const auto& r = state.results[i];
    out.print({tab(5), i, tab(15), r[4], tab(21), r[5], tab(30), r[10], tab(38), r[11]});
  }
  out.endLine();
  return out.finish();
}

}  // namespace mondrit::assay
