/*
 * Builds chromatogram traces as lists of line and wait steps for the form to replay, along with
 * the fixed label text and the grid. Both traces walk the amino acids in order. For each acid,
 * noise runs along the baseline up to just before its retention time, then a triangular peak
 * follows. The standards' peaks all reach about the same height, while the sample's grow with the
 * residue count. A single y cursor moves down each trace: one pixel per noise step, and to the
 * peak's end after each peak.
 */
#include "hplc.h"

#include "amino_acids.h"
#include "peptide.h"

namespace peptide::hplc {

namespace {

constexpr double kBaseline = 60;
constexpr int kInjection = 50;
constexpr int kEnd = 650;

// Each name stands on the text line that lies beside its peak.
struct PeakLabel {
  int line;
  const char* text;
};
constexpr PeakLabel kPeakLabels[kAminoAcidCount] = {
    {7, " Asp"},  {10, " Glu"}, {14, " Ser"}, {16, " His"}, {17, " Thr"},
    {18, " Gly"}, {21, " Ala"}, {22, " Tyr"}, {23, " Arg"}, {25, " Val"},
    {27, " Met"}, {29, " Ile"}, {31, " Leu"}, {34, " Phe"}, {38, " Lys"},
};

Step line(double x1, double y1, double x2, double y2) { return {Step::Kind::Line, {x1, y1, x2, y2}}; }
Step wait() { return {Step::Kind::Wait, {0, 0, 0, 0}}; }

// A one-pixel slice of baseline noise: x wobbles between 58 and 62 around the baseline at 60.
void noiseStep(Trace& trace, int& y, ombrelle::Random& random) {
  trace.push_back(line(kBaseline, y, 58 + 4 * random.uniform(), y + 1));
  ++y;
}

}  // namespace

std::vector<std::string> standardsLabelLines() {
  std::vector<std::string> lines(kLabelLineCount);
  lines[0] = "  chromatogram of standard amino acids";
  for (const PeakLabel& label : kPeakLabels) lines[label.line - 1] = label.text;
  return lines;
}

std::string sampleTitle(const std::string& name) { return "  " + name; }

ombrelle::DrawingPlan grid() {
  ombrelle::DrawingPlan lines;
  // The last horizontal line falls below the box; the box clips it.
  for (int i = 0; i <= 7; ++i) {
    lines.push_back(ombrelle::line(kBaseline, 50.0 + 100 * i, 360, 50.0 + 100 * i, kGridColour));
  }
  for (int i = 0; i <= 6; ++i) {
    lines.push_back(ombrelle::line(kBaseline + 50 * i, 50, kBaseline + 50 * i, 650, kGridColour));
  }
  return lines;
}

Trace standardsTrace(ombrelle::Random& random) {
  Trace trace;
  int y = kInjection;
  for (int n = 1; n <= kAminoAcidCount; ++n) {
    // For a retention of t = 5 minutes, noise runs to y = 90 and the baseline goes on to 95. The
    // peak tip is at 100, and the trace is back on the baseline at 105, where the next acid's
    // noise resumes.
    const int t = kAminoAcids[n].retentionMinutes;
    while (y < 10 * t + 40) noiseStep(trace, y, random);
    // If an earlier peak already ran past 10t + 40, no noise is added and this segment joins
    // straight on from there.
    trace.push_back(line(kBaseline, y, kBaseline, 10 * t + 45));
    const double peak = 250 + 10 * random.uniform();
    trace.push_back(line(kBaseline, 10 * t + 45, peak, 10 * t + 50));
    trace.push_back(wait());
    trace.push_back(line(peak, 10 * t + 50, kBaseline, 10 * t + 55));
    y = 10 * t + 55;
  }
  while (y < kEnd) noiseStep(trace, y, random);
  return trace;
}

Trace sampleTrace(const State& state, int sample, ombrelle::Random& random) {
  Trace trace;
  int y = kInjection;
  for (int n = 1; n <= kAminoAcidCount; ++n) {
    const int t = kAminoAcids[n].retentionMinutes;
    const int c = state.count(n, sample);
    while (y < 10 * t + 40) {
      trace.push_back(wait());
      noiseStep(trace, y, random);
    }
    trace.push_back(wait());
    trace.push_back(line(kBaseline, y, kBaseline, 10 * t + 45));
    trace.push_back(wait());
    // Zero residues still give a small bump of at most 62 pixels; two residues reach about 260.
    const double peak = kBaseline + 100 * c + 2 * random.uniform();
    trace.push_back(line(kBaseline, 10 * t + 45, peak, 10 * t + 50));
    trace.push_back(wait());
    trace.push_back(line(peak, 10 * t + 50, kBaseline, 10 * t + 55));
    y = 10 * t + 55;
  }
  trace.push_back(wait());
  while (y < kEnd) noiseStep(trace, y, random);
  return trace;
}

}  // namespace peptide::hplc
