/*
 * Tests pin the treadmill rows at rest and at a speed. They are driven by a ScriptedRandom whose
 * draws are given in order, so every noise value is known. They check the energy, PAR, gas
 * volumes, fuel shares and grams of fat in kJ and in kcal, the boxes and quiz answer lines, the
 * results heading and speed lines, and a BMR of 0.
 */
#include <gtest/gtest.h>

#include "treadmill.h"

using namespace quorvel::treadmill;
using ombrelle::ScriptedRandom;
using ombrelle::Value;

namespace {

// kSpeeds runs in speed order from 1 kph, so a speed of kph sits at index kph − 1.
const Speed& speedOf(int kph) { return kSpeeds[kph - 1]; }

}  // namespace

TEST(QuorvelTreadmill, RestRowAtBothEndsOfTheNoise) {
  // 7200 kJ a day: 150 kJ in half an hour.
  ScriptedRandom lowest{0.0};
  // At draw 0 the energy is the basal 150, so the PAR is exactly 1 and is raised to 1.01. Oxygen
  // is 150 / 20 = 7.5 litres, and fat is 150 × 0.9386 / 37 = 3.805 g, kept as 3.8.
  const Row low = restRow(7200, " kJ ", lowest);
  EXPECT_EQ(low.energy, 150);
  ASSERT_TRUE(low.par);
  EXPECT_EQ(*low.par, 1.01);  // resting costs more than the basal rate
  EXPECT_EQ(low.o2, 7.5);
  EXPECT_EQ(low.rq, 0.725);
  EXPECT_EQ(low.co2, 5.4);
  EXPECT_EQ(Value(low.carb).printed(), " 6.14 ");
  EXPECT_EQ(Value(low.fat).printed(), " 93.86 ");
  EXPECT_EQ(low.fatGrams, 3.8);

  ScriptedRandom highest{0.9999};
  // At 0.9999 the noise adds 29.997: 179.997 becomes 179, and the PAR 179 / 150 = 1.193 is cut to
  // 1.19.
  const Row high = restRow(7200, " kJ ", highest);
  EXPECT_EQ(high.energy, 179);
  EXPECT_EQ(*high.par, 1.19);
}

TEST(QuorvelTreadmill, TenKphAtBothEndsOfTheNoise) {
  ScriptedRandom lowest{0.0};
  // Ten kph gives 7200 × 10 / 48 = 1500 plus up to 75 of noise; at 0.9999 that is 1574.99, so
  // 1574, with a PAR of 1574 / 150 = 10.49.
  const Row low = treadmillRow(7200, speedOf(10), " kJ ", lowest);
  EXPECT_EQ(low.energy, 1500);
  EXPECT_EQ(*low.par, 10);
  EXPECT_EQ(low.rq, 0.88);
  ScriptedRandom highest{0.9999};
  const Row high = treadmillRow(7200, speedOf(10), " kJ ", highest);
  EXPECT_EQ(high.energy, 1574);
  EXPECT_EQ(*high.par, 10.49);
}

TEST(QuorvelTreadmill, KilocalorieGasVolumesAreRoundedDown) {
  // 1674 kcal a day: 34.875 in half an hour, and the noise takes it to 36.
  ScriptedRandom r{0.05};
  const Row rest = restRow(1674, " kcal ", r);
  EXPECT_EQ(rest.energy, 36);
  EXPECT_EQ(rest.o2, 7.4);   // 36 / 4.838 = 7.44
  EXPECT_EQ(rest.co2, 5.3);  // 0.725 x 7.4 = 5.365
  EXPECT_EQ(rest.fatGrams, 3.75);  // 36 x 0.9386 / 9 = 3.754
}

TEST(QuorvelTreadmill, FiveKphSharesOfCarbohydrateAndFat) {
  // The shares depend only on the speed's RQ of 0.795: 100 × 0.088 / 0.293 = 30.03, the same for
  // any BMR.
  for (double bmr : {1200.0, 7011.0}) {
    ScriptedRandom r{0.5};
    const Row row = treadmillRow(bmr, speedOf(5), " kJ ", r);
    EXPECT_EQ(Value(row.carb).printed(), " 30.03 ");
    EXPECT_EQ(Value(row.fat).printed(), " 69.97 ");
  }
}

TEST(QuorvelTreadmill, RestIsDrawnBeforeTheTreadmill) {
  // The draws are used in order, one per row: the rest row takes 0.0 and the treadmill row takes
  // 0.9999.
  ScriptedRandom r{0.0, 0.9999};
  const Row rest = restRow(7200, " kJ ", r);
  const Row tread = treadmillRow(7200, speedOf(10), " kJ ", r);
  EXPECT_EQ(rest.energy, 150);
  EXPECT_EQ(tread.energy, 1574);
  EXPECT_EQ(r.draws(), 2);
}

TEST(QuorvelTreadmill, ABmrOfZeroHasNoPar) {
  // With no basal rate there is no PAR, so it prints as "-" in its box and at position 29 of the
  // speed line. The rest energy is the noise alone: 30 × 0.5 = 15.
  ScriptedRandom r{0.5, 0.5};
  const Row rest = restRow(0, " kcal ", r);
  const Row tread = treadmillRow(0, speedOf(3), " kcal ", r);
  EXPECT_FALSE(rest.par);
  EXPECT_FALSE(tread.par);
  EXPECT_EQ(rest.energy, 15);
  EXPECT_EQ(parValue(rest).printed(), "-");
  EXPECT_EQ(boxTexts(tread, " kcal ")[2].figure.printed(), "-");
  const std::vector<std::string> line = speedLines(3, tread);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].substr(29, 2), "- ");
}

TEST(QuorvelTreadmill, BoxesAndAnswers) {
  ScriptedRandom r{0.0};
  const Row row = treadmillRow(7200, speedOf(8), " kJ ", r);  // 1125 kJ
  // Oxygen is 1125 / 20 = 56.25, cut to 56.2; only the first four boxes carry a unit line.
  const auto boxes = boxTexts(row, " kJ ");
  EXPECT_EQ(boxes[0].figure.printed(), " 56.2 ");
  EXPECT_EQ(*boxes[0].unitLine, "   litres");
  EXPECT_EQ(boxes[1].figure.printed(), " 1125 ");
  EXPECT_EQ(*boxes[1].unitLine, "   kJ ");
  EXPECT_EQ(*boxes[2].unitLine, "  x BMR");
  EXPECT_FALSE(boxes[4].unitLine);

  ombrelle::TextLines t(ombrelle::PastColumn::NextLine);
  // The typed text is printed as it stands, even when empty, before the correct value; the RQ at 8
  // kph is 0.865.
  t.print(answerLine(kQuiz[0], "1100", row));
  t.print(answerLine(kQuiz[2], "", row));  // a cancelled prompt
  EXPECT_EQ(t.lines()[0], "  Energy used. You entered 1100; the correct value is  1125 ");
  EXPECT_EQ(t.lines()[1], "  RQ.   You entered ; the correct value is  0.865 ");
}

TEST(QuorvelTreadmill, ResultsLines) {
  ScriptedRandom r{0.0, 0.0};
  const Row rest = restRow(7200, " kJ ", r);
  const Row tread = treadmillRow(7200, speedOf(10), " kJ ", r);
  // Both rows use draw 0: at rest 150 kJ, and at 10 kph 1500 kJ with 75 litres of oxygen, 0.88 ×
  // 75 = 66 litres of CO2 and 1500 × 0.4096 / 37 = 16.6 g of fat.
  const std::vector<std::string> heading = headingLines({"man", 50, "70.0", 172, 7200}, " kJ ", rest);
  ASSERT_EQ(heading.size(), 8u);  // the first speed's line makes nine
  EXPECT_EQ(heading[0], "");
  EXPECT_EQ(heading[1], std::string(75, '_'));
  EXPECT_EQ(heading[2], "");
  EXPECT_EQ(heading[3], "");
  EXPECT_EQ(heading[4], "Treadmill exercise for a man age 50 :  weight =70.0 kg :  height = 172 cm  :  BMR = 7200  kJ ");
  EXPECT_EQ(heading[6],
            "          oxygen    energy    PAR       CO2       RQ        %carb     %fat      g fat");
  EXPECT_EQ(heading[7],
            "at rest   7.5       150       1.01      5.4       0.725     6.14      93.86     3.8 ");
  const std::vector<std::string> speed = speedLines(10, tread);
  ASSERT_EQ(speed.size(), 1u);
  EXPECT_EQ(speed[0], " 10  kph  75        1500      10        66        0.88      59.04     40.96     16.6 ");
}

TEST(QuorvelTreadmill, TitleCaption) {
  // titleCaption joins its values with its own fixed spacing, unlike the heading line that print
  // builds.
  EXPECT_EQ(titleCaption("woman", 25, "60.0", 165, "1,381", " kcal "),
            " Treadmill exercise for a woman age 25 :  weight = 60.0 kg :  height = 165 cm  :  BMR = 1,381 kcal ");
}
