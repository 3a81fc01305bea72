/*
 * Tests pin the food intake model's figures and text for a man of 70 kg, a PAL of 1.2 and a BMR of
 * 7011 kJ. They cover the requirement, weeks run at a chosen fraction of it, the table rows and
 * the drawn line segments, and the results block and chart grid. Each test builds its own
 * Experiment, since runWeek moves its week count, current weight and table forward.
 */
#include <gtest/gtest.h>

#include "food_intake.h"

using namespace quorvel::food;
using ombrelle::Value;

namespace {

// A man of 50 and 172 cm: the BMR equation of his age band, MJ per day.
double manOf50(double w) { return 0.048 * w - 0.011 * 1.72 + 3.67; }

// The requirement is BMR times PAL: 7011 × 1.2 = 8413.2, which the tests expect as 8413 and as the
// text "8,413".
Experiment defaultMan() { return Experiment(70, 1.2, 7011, manOf50); }

}  // namespace

TEST(QuorvelFoodIntake, SetUpFromTheDefaultPerson) {
  const Experiment e = defaultMan();
  EXPECT_EQ(e.energyRequirement(), 8413);
  EXPECT_NEAR(e.requirementMj(), 8.413, 0.001);
  EXPECT_EQ(e.startIntakeText(), "8,413");
  EXPECT_EQ(e.startWeightText(), "70.0");
  EXPECT_EQ(e.table()[0].intake.text(), "8,413");
  EXPECT_EQ(e.table()[0].percent, 100);
  // Row 1 holds percent 0 until a week is run; the table has rows for weeks 0 to 9.
  EXPECT_EQ(e.table()[1].percent, 0);
}

TEST(QuorvelFoodIntake, AtTheRequirementTheWeightStaysAndTheLineRunsLevel) {
  Experiment e = defaultMan();
  // At the full requirement the weight text stays 70.0 and every segment ends at y 3500. The end x
  // is 200 + 735 × (w + 1), so week 1 ends at 1670 and week 9 at 7550, the x of the grid's last
  // vertical line.
  for (int w = 1; w <= 9; ++w) {
    const std::optional<WeekResult> r = e.runWeek(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->intakeText, "8,413");
    EXPECT_EQ(r->weightText, "70.0");
    ASSERT_TRUE(r->segment);
    EXPECT_NEAR(r->segment->y2, 3500, 1e-9);
    EXPECT_EQ(r->segment->x2, 200 + 735 * (w + 1));
  }
  EXPECT_TRUE(e.finished());
  EXPECT_FALSE(e.runWeek(1));  // never a tenth week
  EXPECT_EQ(e.week(), 9);
}

TEST(QuorvelFoodIntake, HalfTheRequirementForNineWeeks) {
  Experiment e = defaultMan();
  // At half, 4,206 kJ a day takes the weight to 69.0 kg in week 1, and the segment's y moves from
  // 3500 to about 3578.
  const std::optional<WeekResult> first = e.runWeek(0.5);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->intakeText, "4,206");
  EXPECT_EQ(first->weightText, "69.0");
  ASSERT_TRUE(first->segment);
  EXPECT_EQ(first->segment->x1, 200);
  EXPECT_EQ(first->segment->y1, 3500);
  EXPECT_EQ(first->segment->x2, 1670);
  EXPECT_NEAR(first->segment->y2, 3578, 1);
  // The next week starts from the rounded weight.
  EXPECT_EQ(e.currentWeight(), 69.0);
  // Weeks 2 to 9 each start from the previous week's rounded weight; after the ninth the text is
  // 61.7, and table row 9 holds percent 50 and weight 61.7.
  std::optional<WeekResult> last;
  for (int w = 2; w <= 9; ++w) last = e.runWeek(0.5);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->weightText, "61.7");
  EXPECT_EQ(e.table()[9].percent, 50);
  EXPECT_EQ(e.table()[9].weight, 61.7);
}

TEST(QuorvelFoodIntake, PercentagesOfEveryLevel) {
  // The expected percentages follow the order of kFeedingLevels, the reductions first and then the
  // increases; a failure names the level by its caption.
  const int expected[] = {100, 90, 80, 70, 60, 50, 110, 120, 130, 140, 150};
  for (size_t i = 0; i < kFeedingLevels.size(); ++i) {
    Experiment e = defaultMan();
    ASSERT_TRUE(e.runWeek(kFeedingLevels[i].fraction));
    EXPECT_EQ(e.table()[1].percent, expected[i]) << kFeedingLevels[i].caption;
  }
}

TEST(QuorvelFoodIntake, AStartWeightOfZeroDrawsNoSegment) {
  // A start weight of 0 and a BMR of 0 still run a week, but give no segment.
  Experiment e(0, 1.2, 0, manOf50);
  const std::optional<WeekResult> r = e.runWeek(1);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->segment);
}

TEST(QuorvelFoodIntake, TableColumns) {
  struct Case {
    int week;
    const char* intake;
    const char* weight;
    const char* line;
  };
  // Week 0 and later weeks place the intake differently, as the two 671 cases show. The TextLines
  // is made with PastColumn::NextLine, so the size check fails if a row spills onto a second line.
  for (const Case c : {
           Case{0, "8,413", "70.0", "  0  8,413 kJ    70.0 kg"},
           Case{1, "8,413", "70.0", "  1  8,413 kJ    70.0 kg"},
           Case{0, "671", "9.5", "  0   671 kJ      9.5 kg"},
           Case{1, "671", "9.5", "  1    671 kJ     9.5 kg"},
           Case{2, "12,345", "105.0", "  2 12,345 kJ   105.0 kg"},
           // An intake of 100,000 and more stays in the 10,000 column.
           Case{3, "123,456", "70.0", "  3 123,456 kJ   70.0 kg"},
       }) {
    ombrelle::TextLines t(ombrelle::PastColumn::NextLine);
    t.print(tableRow(c.week, c.intake, " kJ ", c.weight));
    ASSERT_EQ(t.lines().size(), 1u) << c.line;
    EXPECT_EQ(t.lines()[0], c.line);
  }
}

TEST(QuorvelFoodIntake, ResultsBlockHoldsAllTenRows) {
  // After one week at half and one at 1.5 the block is a rule, a blank, the person caption, the
  // BMR line, a rule, the heading, ten week rows and a closing rule, 17 lines in all.
  Experiment e = defaultMan();
  e.runWeek(0.5);
  e.runWeek(1.5);
  BlockInput in{"man", 50, "70.0", 7011, 1.2, " kJ ", e.table()};
  const std::vector<std::string> lines = blockLines(in);
  ASSERT_EQ(lines.size(), 17u);
  const std::string rule(75, '_');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Energy balance studies for a man age 50 weighing 70.0 kg");
  EXPECT_EQ(lines[3], "BMR =  7011  kJ  : PAL =  1.2  x BMR ");
  EXPECT_EQ(lines[4], rule);
  EXPECT_EQ(lines[5], " week        intake                weight");
  EXPECT_EQ(lines[6], "    0        8,413 kJ     100 %    70.0 kg");
  EXPECT_EQ(lines[7], "    1        4,206 kJ      50 %    69.0 kg");
  // Only the first 30 characters of week 2 are checked: 12,619 kJ at 150 %.
  EXPECT_EQ(lines[8].substr(0, 30), "    2       12,619 kJ     150 ");
  // Weeks not run hold 0.
  EXPECT_EQ(lines[15], "    9             0  kJ     0 %     .0 kg");
  EXPECT_EQ(lines[16], rule);
}

TEST(QuorvelFoodIntake, Captions) {
  EXPECT_EQ(personCaption("woman", 25, "60.0"), "Energy balance studies for a woman age 25 weighing 60.0 kg");
  EXPECT_EQ(requirementCaption("1,674", " kcal ", "1.35", 2259),
            "BMR = 1,674 kcal  : PAL 1.35 x BMR : energy requirement = 2259 kcal ");
}

TEST(QuorvelFoodIntake, GridHasElevenColumnsAndThirteenRows) {
  // Eleven vertical lines come first, the last at x 7550. Then come thirteen horizontal ones, from
  // y 270 and 560 apart, so the last is at 270 + 6720 = 6990.
  const std::vector<Segment> g = gridLines();
  ASSERT_EQ(g.size(), 24u);
  EXPECT_EQ(g[10].x1, 7550);
  EXPECT_EQ(g[11].y1, 270);
  EXPECT_EQ(g[23].y1, 270 + 560 * 12);
  EXPECT_EQ(g[23].x2, 7520);
}

TEST(QuorvelFoodIntake, BlockRowColumns) {
  struct Case {
    WeekRow row;
    const char* line;
  };
  for (const Case& c : {
           Case{{Value("671"), 90, 9.5}, "    0          671 kJ      90 %     9.5 kg"},
           Case{{Value("12,345"), 150, 105}, "    0       12,345 kJ     150 %   105.0 kg"},
           // An intake of 100,000 and more stays in the 10,000 column.
           Case{{Value("123,456"), 150, 105}, "    0       123,456 kJ    150 %   105.0 kg"},
       }) {
    BlockInput in{"man", 50, "70.0", 7011, 1.2, " kJ ", {}};
    in.table[0] = c.row;
    const std::vector<std::string> lines = blockLines(in);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[6], c.line);
  }
}
