/*
 * Checks the pure hplc builders, apart from any form. standardsTrace and sampleTrace each return a
 * Trace: a list of Steps, each either a Wait or a Line segment, with the needed random draws taken
 * from the Random passed in. The helpers below keep only the segments, or only the peak edges, so
 * the tests can check draw and wait counts, how unbroken the path is, and where noise and peaks
 * fall. The label and grid tests check the text and strokes that are kept beside the traces.
 */
#include "hplc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "case_name.h"
#include "peptide_fixture.h"
#include "random.h"

using namespace peptide;
using namespace peptide::hplc;
using peptide::testing::withPeptide;
using peptide::testing::workedPeptide;

namespace {

// Adds each bool comparison as 0 or 1, so the result is the number of Wait steps in the trace.
int waits(const Trace& trace) {
  int n = 0;
  for (const Step& s : trace) n += s.kind == Step::Kind::Wait;
  return n;
}

// Drops the waits but keeps the order, so index i is the i-th segment drawn; the tests below index
// into this list.
std::vector<Segment> lines(const Trace& trace) {
  std::vector<Segment> out;
  for (const Step& s : trace) {
    if (s.kind == Step::Kind::Line) out.push_back(s.line);
  }
  return out;
}

// The peak points: the ends of the rising edges, which leave the baseline at 10 t + 45.
std::vector<Segment> risingEdges(const Trace& trace) {
  std::vector<Segment> out;
  for (const Segment& l : lines(trace)) {
    // Asp at 6 min rises from y = 105 to 110: a 5-pixel rise, leaving x = 60, with 105 − 45 = 60 a
    // multiple of 10. One-pixel noise steps and falling edges fail the first test.
    if (l.y2 - l.y1 == 5 && l.x1 == 60 && std::fmod(l.y1 - 45, 10) == 0) out.push_back(l);
  }
  return out;
}

TEST(HplcTraces, StandardsTakeFifteenWaitsAndThreeHundredNinetyDraws) {
  ombrelle::Random random;
  const Trace trace = standardsTrace(random);
  // Both counts are fixed whatever the seeded values are, so they pin the pacing of the run and
  // not its look.
  EXPECT_EQ(random.draws(), 390);
  EXPECT_EQ(waits(trace), 15);
  EXPECT_EQ(lines(trace).size(), 375u + 45u);
}

struct SampleCountCase {
  const char* name;
  int sample;
};
class SampleTraceCounts : public ::testing::TestWithParam<SampleCountCase> {};

// The sample trace takes as many draws and lines as the standards, and the same counts for every
// sample; only the waits differ, 376 against 15.
TEST_P(SampleTraceCounts, ThreeHundredSeventySixWaitsAndThreeHundredNinetyDraws) {
  State s = workedPeptide();
  ombrelle::Random random;
  const Trace trace = sampleTrace(s, GetParam().sample, random);
  EXPECT_EQ(random.draws(), 390);
  EXPECT_EQ(waits(trace), 376);
  EXPECT_EQ(lines(trace).size(), 420u);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTraceCounts,
                         ::testing::Values(SampleCountCase{"Intact", kIntact},
                                           SampleCountCase{"TrypsinFragment1", kTrypsinFragment1},
                                           SampleCountCase{"ChymotrypsinFragment2", kChymotrypsinFragment2}),
                         ombrelle::testing::rowNames<SampleCountCase>([](const SampleCountCase& r) { return std::string(r.name); }));

// Each line starts where the one before ended, from the injection at y = 50 to the end at 650.
TEST(HplcTraces, BothTracesRunUnbrokenFromInjectionToTheEnd) {
  ombrelle::Random random;
  State s = workedPeptide();
  // One Random feeds both traces in turn, so continuity is checked on two different sets of draws.
  for (const Trace& trace : {standardsTrace(random), sampleTrace(s, kIntact, random)}) {
    const std::vector<Segment> l = lines(trace);
    EXPECT_EQ(l.front().y1, 50);
    EXPECT_EQ(l.back().y2, 650);
    for (std::size_t i = 1; i < l.size(); ++i) ASSERT_EQ(l[i].y1, l[i - 1].y2) << "line " << i;
  }
}

TEST(HplcTraces, NoiseIsDrawnBeforeItsPeakAndSpansFourPixels) {
  ombrelle::ScriptedRandom random;
  // A draw of 0 puts a noise point at x = 58 and a draw just under 1 puts it near 62, so noise
  // lies at 58 + 4 r. Fifty one-pixel steps carry the path from y = 50 to 100.
  for (int i = 0; i < 50; ++i) random.push(0.0);  // noise up to the first peak (Asp at 6 min)
  random.push(0.9);                                // Asp's peak
  random.push(1.0 - 1e-12);                        // the noise after it
  const std::vector<Segment> l = lines(standardsTrace(random));
  EXPECT_DOUBLE_EQ(l[0].x2, 58);
  EXPECT_DOUBLE_EQ(l[49].x2, 58);
  EXPECT_EQ(l[49].y2, 100);
  const Segment rise = l[51];
  EXPECT_EQ(rise.y1, 105);
  EXPECT_EQ(rise.y2, 110);
  // The peak lies at 250 + 10 r, so the draw 0.9 gives 259.
  EXPECT_DOUBLE_EQ(rise.x2, 259);
  EXPECT_NEAR(l[53].x2, 62, 1e-9);
}

// Between His (20 min) and Thr (22 min) the peaks lie 20 pixels apart: 5 noise steps.
TEST(HplcTraces, CloseNeighboursHaveFiveNoiseStepsBetweenThem) {
  ombrelle::Random random;
  const std::vector<Segment> l = lines(standardsTrace(random));
  int noise = 0;
  for (const Segment& s : l) {
    // Counts one-pixel steps inside the band y 255 to 260, below His's peak at 250.
    if (s.y2 - s.y1 == 1 && s.y1 >= 255 && s.y2 <= 260) ++noise;
  }
  EXPECT_EQ(noise, 5);
}

TEST(HplcTraces, StandardPeaksReachTwoHundredFiftyToTwoHundredSixty) {
  ombrelle::Random random;
  const std::vector<Segment> peaks = risingEdges(standardsTrace(random));
  ASSERT_EQ(peaks.size(), 15u);
  for (int n = 1; n <= 15; ++n) {
    // The peaks come in trace order and kAminoAcids is walked 1 to 15, so the table is ordered by
    // retention time. For example, Asp at 6 min gives 110 and Lys at 55 min gives 600.
    EXPECT_EQ(peaks[n - 1].y2, 10 * kAminoAcids[n].retentionMinutes + 50);
    EXPECT_GE(peaks[n - 1].x2, 250);
    EXPECT_LT(peaks[n - 1].x2, 260);
  }
}

struct PeakCase {
  const char* name;
  std::array<int, 8> residues;
  int sample;
  // Index 0 is not an amino acid and stays 0 in every row.
  std::array<int, 16> counts;  // by amino acid number
};
class SamplePeaks : public ::testing::TestWithParam<PeakCase> {};

TEST_P(SamplePeaks, HundredPixelsPerResidueAndTwoAtMostOfNoise) {
  const PeakCase& c = GetParam();
  const State s = withPeptide(c.residues);
  ombrelle::ScriptedRandom random{0.25};  // every draw 0.25: 0.5 pixel past each peak
  const std::vector<Segment> peaks = risingEdges(sampleTrace(s, c.sample, random));
  ASSERT_EQ(peaks.size(), 15u);
  // A sample peak lies at 60 + 100 × count + 2 r. Trypsin fragment 1 has one Lys, which gives
  // 160.5, and an amino acid that is absent still peaks at 60.5.
  for (int n = 1; n <= 15; ++n) EXPECT_DOUBLE_EQ(peaks[n - 1].x2, 60 + 100 * c.counts[n] + 0.5) << kAminoAcids[n].abbreviation;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SamplePeaks,
    ::testing::Values(
        PeakCase{"IntactWorkedPeptide", {kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal}, kIntact,
                 {0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1}},
        PeakCase{"TrypsinFragment1", {kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal}, kTrypsinFragment1,
                 {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        PeakCase{"ChymotrypsinFragment2", {kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal}, kChymotrypsinFragment2,
                 {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
        // Four of one amino acid reach x = 460, past the box's right edge.
        PeakCase{"FourAlanines", {kAla, kGly, kAla, kLys, kPhe, kAla, kGly, kAla}, kIntact,
                 {0, 0, 0, 0, 0, 0, 2, 4, 0, 0, 0, 0, 0, 0, 1, 1}}),
    ombrelle::testing::rowNames<PeakCase>([](const PeakCase& r) { return std::string(r.name); }));

// The sample trace waits before every step but the noise after its last peak, which runs at once.
TEST(HplcTraces, SampleTailAfterTheLastWaitIsUnpaced) {
  ombrelle::Random random;
  State s = workedPeptide();
  const Trace trace = sampleTrace(s, kIntact, random);
  std::size_t lastWait = 0;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].kind == Step::Kind::Wait) lastWait = i;
  }
  // There are 420 lines in all: 375 before the last wait, each with its own wait before it, plus
  // this tail of 45. So the 375 waits and the final one make the 376.
  EXPECT_EQ(trace.size() - 1 - lastWait, 45u);  // from y = 605 to 650
  ASSERT_EQ(trace.front().kind, Step::Kind::Wait);
  // The loop starts at 1 so that i − 1 is always valid; the front step was checked to be a Wait.
  for (std::size_t i = 1; i < lastWait; ++i) {
    if (trace[i].kind == Step::Kind::Line) {
      ASSERT_EQ(trace[i - 1].kind, Step::Kind::Wait) << "step " << i;
    }
  }
}

TEST(HplcLabels, EachNameStandsBesideItsPeak) {
  const std::vector<std::string> text = standardsLabelLines();
  ASSERT_EQ(text.size(), 39u);
  EXPECT_EQ(text[0], "  chromatogram of standard amino acids");
  int named = 0;
  for (int line = 2; line <= 39; ++line) {
    const std::string& label = text[line - 1];
    if (label.empty()) continue;
    ++named;
    int n = 1;
    while (n <= 15 && " " + std::string(kAminoAcids[n].abbreviation) != label) ++n;
    // n reaching 16 means the text matched no abbreviation.
    ASSERT_LE(n, 15) << label;
    const int peak = 10 * kAminoAcids[n].retentionMinutes + 50;
    const int middle = labelLineTop(line) + kLabelLinePixels / 2;
    // The middle of the label line must lie within one line height of the peak's y.
    EXPECT_LT(std::abs(middle - peak), kLabelLinePixels) << label;
  }
  EXPECT_EQ(named, 15);
  EXPECT_EQ(text[6], " Asp");
  EXPECT_EQ(text[37], " Lys");
}

TEST(HplcLabels, SampleTitleAndGrid) {
  EXPECT_EQ(sampleTitle("trypsin fragment 1"), "  trypsin fragment 1");
  // Each of the 15 strokes must be a plain line in kGridColour.
  const ombrelle::DrawingPlan g = grid();
  ASSERT_EQ(g.size(), 15u);
  for (const ombrelle::Stroke& s : g) {
    EXPECT_EQ(s.kind, ombrelle::Stroke::Kind::Line);
    EXPECT_EQ(s.colour, kGridColour);
  }
  EXPECT_EQ(g[7].y1, 750);  // below the box: clipped
  EXPECT_EQ(g[14].x1, 360);
  EXPECT_EQ(g[14].y2, 650);
}

}  // namespace
