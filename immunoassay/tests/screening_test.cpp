/*
 * Tests the screening run for one antiserum and the 20-line block written from its results. run
 * fills rows 1 to 10 of State.results and returns the tables, the title and the graph plan. In
 * those rows, column 1 is the dilution, 2 and 3 are the tracer-alone duplicates, and 4 and 5 are
 * the duplicates with oestradiol. block only formats what State.results holds, so it can also be
 * checked against results set by hand.
 */
#include "screening.h"

#include <gtest/gtest.h>

#include "render.h"
#include "started_state.h"

using namespace mondrit;
using mondrit::testing::discsOf;
using mondrit::testing::firstDigitColumn;
using mondrit::testing::marksOf;
using mondrit::testing::ringsOf;
using mondrit::testing::sequence;
using mondrit::testing::shown;
using mondrit::testing::startedState;

TEST(Screening, TablesOfAntiserum1) {
  State state = startedState();
  ombrelle::Random random;
  const screening::Run run = screening::run(state, 1, random);

  const auto dilutions = shown(run.dilutions);
  // A heading, an empty line, then ten dilutions from 1:100 doubling to 1:51200.
  ASSERT_EQ(dilutions.size(), 12u);
  EXPECT_EQ(dilutions[0], " dilution");
  EXPECT_EQ(dilutions[1], "");
  EXPECT_EQ(dilutions[2], " 1: 100 ");
  EXPECT_EQ(dilutions[11], " 1: 51200 ");

  const auto tracer = shown(run.tracerCounts);
  ASSERT_EQ(tracer.size(), 12u);
  EXPECT_EQ(tracer[0], " tracer alone, dpm bound");
  // The first count (about 91.5 % bound) has five digits and starts at column 5 with its sign
  // blank; the last (about 3.09 %) has three and starts at column 7.
  EXPECT_EQ(firstDigitColumn(tracer[2]), 6);
  // The table text parses back to exactly the stored count.
  EXPECT_EQ(state.results[1][2].number(), std::stod(tracer[2]));
  EXPECT_GE(state.results[1][2].number(), 10000);
  EXPECT_EQ(firstDigitColumn(tracer[11]), 8);
  EXPECT_GE(state.results[10][2].number(), 100);
  EXPECT_LT(state.results[10][2].number(), 1000);

  const auto saturated = shown(run.saturatedCounts);
  ASSERT_EQ(saturated.size(), 12u);
  EXPECT_EQ(saturated[0], " + oestradiol, dpm bound");
  EXPECT_EQ(run.explanation.size(), 1u);
  EXPECT_EQ(run.title, " Antiserum number 1: dilution curve for oestradiol binding");

  // Row i holds 100 × 2^(i-1): 100 in row 1, 51200 in row 10.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.results[i][1].number(), 100 << (i - 1)) << "row " << i;
}

TEST(Screening, DrawsTheTracerSeriesFirstEachFirstDuplicateFirst) {
  ombrelle::ScriptedRandom random;
  for (int i = 0; i < 10; ++i) {  // tracer: first duplicates low, second high
    random.push(0);
    random.push(0.999);
  }
  for (int i = 0; i < 20; ++i) random.push(0.5);  // saturated: the noise-free value
  State state = startedState();
  screening::run(state, 1, random);
  // 20 tracer draws, then 20 for the series with oestradiol.
  EXPECT_EQ(random.draws(), 40);
  const Antiserum& s = kAntisera[0];
  for (int i = 1; i <= 10; ++i) {
    const double x = 1 << (i - 1);
    // Draw 0 scales the noise-free percentage by 0.975 before it becomes dpm; the 0.999 draw makes
    // the second duplicate the higher one.
    EXPECT_EQ(state.results[i][2].number(), dpmBound(0.975 * percentBound(x, s.tracer))) << "row " << i;
    EXPECT_LT(state.results[i][2].number(), state.results[i][3].number()) << "row " << i;
    // A draw of 0.5 leaves the value noise-free.
    EXPECT_EQ(state.results[i][4].number(), dpmBound(percentBound(x, s.nonSpecific))) << "row " << i;
  }
}

TEST(Screening, GraphPlanInDrawingOrder) {
  State state = startedState();
  ombrelle::Random random;
  const screening::Run run = screening::run(state, 1, random);
  // Grid; the tracer's twenty red discs and curve; the saturated discs, each first duplicate
  // ringed; the blue curve.
  std::string saturated = " D1 R1";
  // That is 20 saturated discs: the first, then nine runs of a second duplicate plus the next
  // row's first, then the last row's second; each ring follows a first duplicate.
  for (int i = 0; i < 9; ++i) saturated += " D2 R1";
  EXPECT_EQ(sequence(run.graph), "G1 D20 C1" + saturated + " D1 C1");
  const auto discs = discsOf(run.graph);
  EXPECT_EQ(discs[0].colour, kRed);
  EXPECT_DOUBLE_EQ(discs[0].x1, 750) << "the 1:100 dilution is on the leftmost line";
  EXPECT_DOUBLE_EQ(discs[0].radius, 40);
  EXPECT_EQ(discs[39].colour, kBlue);
  const auto rings = ringsOf(run.graph);
  EXPECT_EQ(rings[0].colour, kBlack);
  EXPECT_DOUBLE_EQ(rings[0].radius, 25);
  // The first ring circles the first saturated disc, index 20 after the 20 tracer discs.
  EXPECT_DOUBLE_EQ(rings[0].y1, discs[20].y1);
  const auto curves = marksOf<Curve>(run.graph);
  EXPECT_EQ(curves[0].colour, kRed);
  EXPECT_EQ(curves[1].colour, kBlue);
}

TEST(Screening, Antisera1And3DrawTheSameCurves) {
  State state = startedState();
  ombrelle::Random random;
  // The second run continues the same random source, so its readings differ; only the curves are
  // compared.
  const auto one = marksOf<Curve>(screening::run(state, 1, random).graph);
  const auto three = marksOf<Curve>(screening::run(state, 3, random).graph);
  ASSERT_EQ(one.size(), 2u);
  for (size_t c = 0; c < 2; ++c)
    for (size_t k = 0; k < 900; k += 99) EXPECT_EQ(one[c].points[k].y, three[c].points[k].y);
}

TEST(Screening, BlockOfTwentyLines) {
  State state = startedState();
  ombrelle::Random random;
  screening::run(state, 3, random);
  const auto block = screening::block(state, 3);
  // Heading lines, then the ten rows at indices 9 to 18 and a closing empty line.
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(block[0], "");
  EXPECT_EQ(block[1], "Antiserum number 3 : dilution curve for oestradiol binding ");
  EXPECT_EQ(block[2], "");
  EXPECT_EQ(block[3], "    Incubations contain 100µL each of: ");
  EXPECT_EQ(block[4], std::string(9, ' ') + "diluted antiserum; tracer oestradiol (50,000 dpm); buffer ± oestradiol");
  EXPECT_EQ(block[5], std::string(9, ' ') + "200 µL charcoal suspension added; 200 µL aliquot taken for counting");
  EXPECT_EQ(block[6], "");
  EXPECT_EQ(block[7], std::string(24, ' ') + "dpm bound in the presence of:");
  EXPECT_EQ(block[8],
            "    Dilution" + std::string(12, ' ') + "tracer alone" + std::string(13, ' ') + "10 nmol oestradiol");
  EXPECT_EQ(block[19], "");
}

TEST(Screening, BlockRowKeepsItsColumns) {
  // No run here: block only formats the results set below, so row 10 is fixed by hand.
  State state = startedState();
  state.results[10][1] = 51200.0;
  state.results[10][2] = 618.0;
  state.results[10][3] = 633.0;
  state.results[10][4] = 7.0;
  state.results[10][5] = 99.0;
  const auto block = screening::block(state, 1);
  // "1 :" at columns 5 to 7, a blank, the sign blank, 51200 at columns 10 to 14; each count
  // with its sign blank at its column.
  EXPECT_EQ(block[18], "    1 :  51200" + std::string(9, ' ') + " 618 " + std::string(5, ' ') + " 633 " +
                           std::string(10, ' ') + " 7 " + std::string(7, ' ') + " 99 ");
}
