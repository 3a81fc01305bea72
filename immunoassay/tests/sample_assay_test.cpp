/*
 * Tests the sample assay: how a recovery text is drawn and combined with a count, the order in
 * which random draws are taken, and what run records in State.results and in its graph plan and
 * tables. It also tests the two 20-line blocks that blocks writes from those results.
 * ScriptedRandom supplies fixed draws wherever exact values are checked, and stateWithKnownSamples
 * gives fixed sample amounts. The results columns used are 1 for fmol added, 2 and 3 for standard
 * counts, 4 and 5 for recoveries, 8 and 9 for sample amounts, and 10 and 11 for sample counts.
 */
#include "sample_assay.h"

#include <gtest/gtest.h>

#include "parse.h"
#include "render.h"
#include "started_state.h"

using namespace mondrit;
using namespace mondrit::assay;
using mondrit::testing::discsOf;
using mondrit::testing::marksOf;
using mondrit::testing::ringsOf;
using mondrit::testing::sequence;
using mondrit::testing::shown;
using mondrit::testing::stateWithKnownSamples;

// A zero count gives the recovery's whole part, 90; a count of 0.0049 adds nothing to 99.0.
TEST(SampleAssay, RecoveryIsAddedToTheCountsAsItsTextReads) {
  EXPECT_EQ(sampleCount("94.3", 30), 6094);
  EXPECT_EQ(sampleCount("90.0", 0), 90);
  EXPECT_EQ(sampleCount("99.0", 0.0049), 99);
}

TEST(SampleAssay, RecoveryTextHasOneDecimalFrom90To99) {
  // The expected texts fit 90 plus nine times the draw at one decimal: 0.5 gives 94.5, 0.47 gives
  // 94.23 shown as 94.2, and the largest draw below 1 still shows 99.0. Each call takes exactly
  // one draw.
  ombrelle::ScriptedRandom random{0, 0.5, 1.0 - 0x1.0p-24, 0.47};
  EXPECT_EQ(recoveryText(random), "90.0");
  EXPECT_EQ(recoveryText(random), "94.5");
  EXPECT_EQ(recoveryText(random), "99.0");
  EXPECT_EQ(recoveryText(random), "94.2");
  EXPECT_EQ(random.draws(), 4);
}

// joined() is the text the headings show; option 1 is the smallest volume, 0.25 mL, and option 5
// the largest, 2 mL.
TEST(SampleAssay, VolumesPrintAsTheOptionsShowThem) {
  const char* joined[] = {"0.25", "0.5", "1", "1.5", "2"};
  for (int option = 1; option <= 5; ++option) EXPECT_EQ(volumeOfOption(option).joined(), joined[option - 1]);
}

TEST(SampleAssay, DrawOrderStandardsThenEachSampleRecoveriesThenReadings) {
  ombrelle::ScriptedRandom random;
  for (int i = 0; i < 20; ++i) random.push(0.5);  // standards read noise-free
  for (int i = 0; i < 10; ++i) {
    random.push(0);      // recovery 1: 90.0
    random.push(0.5);    // recovery 2: 94.5
    random.push(0);      // reading 1: 97.5 %
    random.push(0.999);  // reading 2: nearly 102.5 %
  }
  State state = stateWithKnownSamples();
  const assay::Run r = assay::run(state, 1, 1600, volumeOfOption(1), random);
  // 20 standard draws, then 4 for each of the 10 samples.
  EXPECT_EQ(random.draws(), 60);
  EXPECT_EQ(r.scale, 6);
  EXPECT_EQ(r.axisTop, "60% bound ");
  for (int i = 1; i <= kSampleCount; ++i) {
    const auto& row = state.results[i];
    EXPECT_EQ(row[4].text(), "90.0");
    EXPECT_EQ(row[5].text(), "94.5");
    // Option 1 extracts 0.25 mL and half the extract is assayed, so a sample amount of 10 gives
    // 1.25 fmol in both duplicates.
    const double q = 0.25 * state.samples[i] / 2;
    EXPECT_DOUBLE_EQ(row[8].number(), q);
    EXPECT_DOUBLE_EQ(row[9].number(), q);
    EXPECT_EQ(row[6].number(), row[7].number());
    // Reading draw 0 scales the count by 0.975, and sampleCount then combines it with the first
    // recovery, 90.0.
    EXPECT_EQ(row[10].number(), sampleCount("90.0", 0.975 * row[6].number())) << "sample " << i;
    // The second reading's draw of 0.999 lands near 102.5 %, so the second count is the higher
    // one.
    EXPECT_LT(row[10].number(), row[11].number()) << "sample " << i;
  }
  // The lowest possible sample with the least volume still lies right of the 1 fmol line.
  EXPECT_DOUBLE_EQ(state.results[1][8].number(), 1.25);
}

// Both runs get the same seed and the standards are drawn first, so the volume cannot shift their
// draws; sample amounts scale with the volume.
TEST(SampleAssay, StandardsDoNotDependOnTheVolumeSamplesDo) {
  State a = stateWithKnownSamples(), b = stateWithKnownSamples();
  ombrelle::Random ra, rb;
  ra.seed(7);
  rb.seed(7);
  run(a, 5, 2000, volumeOfOption(1), ra);
  run(b, 5, 2000, volumeOfOption(5), rb);
  bool samplesDiffer = false;
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(a.results[i][2].number(), b.results[i][2].number());
    EXPECT_EQ(a.results[i][3].number(), b.results[i][3].number());
    // Only one sample needs to differ for the check to pass.
    samplesDiffer |= a.results[i][10].number() != b.results[i][10].number();
  }
  EXPECT_TRUE(samplesDiffer);
}

TEST(SampleAssay, SamplesLieOnTheStandardCurveAsCoincidingDiscs) {
  State state = stateWithKnownSamples();
  // Sample 10 is set just under 210, the highest amount, to exercise the right end of the graph.
  state.samples[10] = 209.99998f;
  ombrelle::Random random;
  const assay::Run r = assay::run(state, 1, 1600, volumeOfOption(5), random);
  std::string samples;
  // Grid, then curve, then each sample's two readings as disc and ring pairs, 20 pairs in all.
  for (int i = 0; i < 20; ++i) samples += " D1 R1";
  EXPECT_EQ(sequence(r.graph), "G1 C1" + samples);
  const auto discs = discsOf(r.graph);
  const auto rings = ringsOf(r.graph);
  const Curve curve = marksOf<Curve>(r.graph)[0];
  for (int i = 0; i < 10; ++i) {
    // The two readings of sample i+1 sit at even and odd disc positions and share one point.
    EXPECT_EQ(discs[2 * i].x1, discs[2 * i + 1].x1);
    EXPECT_EQ(discs[2 * i].y1, discs[2 * i + 1].y1);
    EXPECT_EQ(discs[2 * i].colour, kCyan);
    EXPECT_EQ(rings[2 * i].colour, kBlue);
    EXPECT_DOUBLE_EQ(rings[2 * i].radius, 35);
  }
  // The highest sample with 2 mL is beyond the largest standard, still on the curve and the grid.
  EXPECT_LT(discs[18].x1, curve.points.back().x);
  // With 2 mL and half assayed, sample 10 gives about 210 fmol, past the 128 fmol standard at
  // graphX(128).
  EXPECT_GT(discs[18].x1, graphX(128));
  // Each disc lies on the curve: between the two curve points either side of it.
  for (int i = 0; i < 9; ++i) {
    // Only the first disc of samples 1 to 9 is checked here; sample 10 is checked above.
    const Stroke& d = discs[2 * i];
    size_t k = 1;
    while (k < curve.points.size() && curve.points[k].x < d.x1) ++k;
    ASSERT_LT(k, curve.points.size()) << "sample " << i + 1;
    EXPECT_LE(d.y1, curve.points[k].y) << "sample " << i + 1;
    EXPECT_GE(d.y1, curve.points[k - 1].y) << "sample " << i + 1;
  }
  EXPECT_EQ(r.heading,
            " Antiserum no 1 diluted 1 : 1600;  2 mL of sample extracted for assay; ½ of extract used for assay");
}

// Each table is a heading, an empty line and ten rows.
TEST(SampleAssay, Tables) {
  State state = stateWithKnownSamples();
  ombrelle::Random random;
  const assay::Run r = assay::run(state, 1, 1600, volumeOfOption(1), random);
  EXPECT_EQ(r.heading,
            " Antiserum no 1 diluted 1 : 1600;  0.25 mL of sample extracted for assay; ½ of extract used for assay");
  const auto standards = shown(r.standards);
  ASSERT_EQ(standards.size(), 12u);
  EXPECT_EQ(standards[0], " fmol oestradiol");
  // Standards rows run from 4 fmol in row 1 to 128 in row 10.
  EXPECT_EQ(standards[2], "        4 ");
  EXPECT_EQ(standards[4], "       12 ");
  EXPECT_EQ(standards[11], "      128 ");
  const auto recoveries = shown(r.recoveries);
  ASSERT_EQ(recoveries.size(), 12u);
  EXPECT_EQ(recoveries[0], "      Recovery %");
  // A recovery row holds the sample number in six columns, the first recovery at columns 7 to 10
  // and the second from column 13.
  EXPECT_EQ(recoveries[2].substr(0, 6), "  1   ");
  EXPECT_EQ(recoveries[2].substr(6, 4), state.results[1][4].text());
  EXPECT_EQ(recoveries[11].substr(0, 6), " 10   ");
  EXPECT_EQ(recoveries[11].substr(12), state.results[10][5].text());
  EXPECT_EQ(shown(r.standardCounts).size(), 12u);
  EXPECT_EQ(shown(r.standardCounts)[0], " dpm bound");
  EXPECT_EQ(shown(r.sampleCounts).size(), 12u);
  EXPECT_EQ(shown(r.standardsHeading), std::vector<std::string>{"Standard curve"});
  EXPECT_EQ(shown(r.samplesHeading), std::vector<std::string>{"Plasma samples"});
}

// Row 10 is overwritten after the run so the last row of each block has fixed text to match.
TEST(SampleAssay, TwoBlocksOfTwentyLines) {
  State state = stateWithKnownSamples();
  ombrelle::Random random;
  run(state, 1, 1600, volumeOfOption(1), random);
  state.results[10][1] = 128.0;
  state.results[10][2] = 4321.0;
  state.results[10][3] = 987.0;
  state.results[10][4] = "94.3";
  state.results[10][5] = "90.0";
  state.results[10][10] = 6094.0;
  state.results[10][11] = 12345.0;
  const auto lines = blocks(state, 1, 1600, volumeOfOption(1));
  // Two blocks of 20 lines: the standards at indices 0 to 19, the samples at 20 to 39.
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Standard curve for antiserum number 1  diluted 1 : 1600 ");
  EXPECT_EQ(lines[4], std::string(9, ' ') + "diluted antiserum; tracer oestradiol (50,000 dpm); buffer + oestradiol");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "  fmol added" + std::string(8, ' ') + "dpm bound");
  // Each count prints with one blank before and one after its digits, as in " 4321 ".
  EXPECT_EQ(lines[18], "     128 " + std::string(10, ' ') + " 4321 " + std::string(2, ' ') + " 987 ");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], "Assay of samples with antiserum number 1  diluted 1 : 1600 ");
  EXPECT_EQ(lines[24], std::string(9, ' ') + "diluted antiserum; tracer oestradiol (50,000 dpm); sample extract");
  EXPECT_EQ(lines[26], "     0.25 mL of sample extracted; half of extract used for assay");
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], std::string(13, ' ') + "recovery %" + std::string(7, ' ') + "dpm bound");
  // Row 10 of the samples: its number, both recoveries as their stored texts, then the two counts.
  EXPECT_EQ(lines[38], "     10 " + std::string(6, ' ') + "94.3  90.0" + std::string(5, ' ') + " 6094 " +
                           std::string(2, ' ') + " 12345 ");
  EXPECT_EQ(lines[39], "");
}
