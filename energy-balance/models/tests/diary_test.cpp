/*
 * Checks the diary model through its public functions with worked figures: entries and their
 * refusals, the energies and PAL, whole-degree slices and the arc list, the energy columns, and
 * the exact text of the results block and the header. dayWith builds most of the days from a
 * single accepted entry, so rest is whatever that entry leaves.
 */
#include <gtest/gtest.h>

#include "diary.h"

using namespace quorvel::diary;
using ombrelle::Value;

namespace {

// The calling test fails if the entry is refused; starting from an empty day, rest becomes 1440
// minus the entry.
ActivityTimes dayWith(int category, int hours, int minutes) {
  ActivityTimes t{};
  EXPECT_EQ(enterTime(t, category, hours, minutes), EntryOutcome::Accepted);
  return t;
}

}  // namespace

TEST(QuorvelDiary, EightHoursOfLightWorkLeaveSixteenHoursRestAndPal135) {
  const ActivityTimes t = dayWith(2, 8, 0);
  EXPECT_EQ(timeLabel(t[0]), "16 h : 0 min");
  EXPECT_EQ(timeLabel(t[1]), "8 h : 0 min");
  EXPECT_EQ(timeLabel(t[2]), " h :  min");  // never entered

  const DiaryFigures f = computeFigures(t, 1674);
  // PAL = (1.2 x 960 + 1.65 x 480) / 1440 = 1944 / 1440 = 1.35.
  EXPECT_EQ(f.palText, "1.35");
  // 1674 kcal a day: rest 1.2 x 1674 x 960 / 1440, light work 1.65 x 1674 x 480 / 1440.
  EXPECT_EQ(f.energyTexts[0], "1,339");
  EXPECT_EQ(f.energyTexts[1], "921");
  EXPECT_EQ(f.energyTexts[2], "0");
  EXPECT_EQ(f.totalText, "2,260");
}

TEST(QuorvelDiary, BeforeAnyEntryEverythingIsZero) {
  const DiaryFigures f = computeFigures(ActivityTimes{}, 7011);
  EXPECT_EQ(f.totalText, "0");
  // The "##.#0" format shows zero with no leading digit.
  EXPECT_EQ(f.palText, ".00");
  for (const std::string& e : f.energyTexts) EXPECT_EQ(e, "0");
}

TEST(QuorvelDiary, PalIsTheMeanParAlsoWhenTheBmrIsZero) {
  const ActivityTimes t = dayWith(7, 24, 0);
  // 6.95 x 1440 / 1440: the PAR-minutes alone set PAL.
  EXPECT_EQ(computeFigures(t, 0).palText, "6.95");
  EXPECT_EQ(computeFigures(t, 0).totalText, "0");
  EXPECT_EQ(computeFigures(t, 7011).palText, "6.95");
  EXPECT_EQ(timeLabel(t[0]), "0 h : 0 min");
}

TEST(QuorvelDiary, EntryChecks) {
  ActivityTimes t{};
  // 24 h 0 min is a whole day, not more.
  EXPECT_EQ(enterTime(t, 3, 24, 0), EntryOutcome::Accepted);
  // 24 h 5 min is refused alone and changes nothing.
  EXPECT_EQ(enterTime(t, 3, 24, 5), EntryOutcome::LongerThanADay);
  // 29 h 55 min, the top of the entry range, is refused in the same way.
  EXPECT_EQ(enterTime(t, 2, 29, 55), EntryOutcome::LongerThanADay);
  EXPECT_FALSE(t[1].set);
  // The first 24 h entry is still in place.
  EXPECT_EQ(t[2].dayMinutes(), 1440);
  // A second entry replaces the first.
  EXPECT_EQ(enterTime(t, 3, 20, 0), EntryOutcome::Accepted);
  // Rest is 24 h - 20 h.
  EXPECT_EQ(timeLabel(t[0]), "4 h : 0 min");
  // Categories 2..7 together exactly a day are accepted with no rest.
  EXPECT_EQ(enterTime(t, 4, 4, 0), EntryOutcome::Accepted);
  EXPECT_EQ(timeLabel(t[0]), "0 h : 0 min");
}

TEST(QuorvelDiary, ADayOverTwentyFourHoursIsRolledBack) {
  ActivityTimes t = dayWith(2, 20, 0);
  EXPECT_EQ(enterTime(t, 3, 4, 0), EntryOutcome::Accepted);  // rest 0
  const ActivityTimes before = t;

  // Moderate work replaced by 5 h would make 25 h: refused, the old 4 h stays.
  EXPECT_EQ(enterTime(t, 3, 5, 0), EntryOutcome::DayOverfull);
  EXPECT_EQ(timeLabel(t[2]), "4 h : 0 min");
  // An unset category stays unset.
  EXPECT_EQ(enterTime(t, 5, 0, 5), EntryOutcome::DayOverfull);
  EXPECT_FALSE(t[4].set);
  // Every row and the PAL match the day as it was before both refusals.
  for (int k = 0; k < kCategoryCount; ++k) EXPECT_EQ(timeLabel(t[k]), timeLabel(before[k]));
  EXPECT_EQ(computeFigures(t, 7011).palText, computeFigures(before, 7011).palText);

  // Nothing refused lingers to refuse the next entry.
  EXPECT_EQ(enterTime(t, 3, 3, 0), EntryOutcome::Accepted);
  // 20 h + 3 h leave 1 h of rest.
  EXPECT_EQ(timeLabel(t[0]), "1 h : 0 min");
}

TEST(QuorvelDiary, SliceAnglesAreCutToWholeDegrees) {
  struct Case {
    int minutes, degrees;
  };
  // 740 and 920 minutes make exactly 185 and 230 degrees on paper; dividing first lands just
  // below, and truncation keeps 184 and 229.
  for (const Case c : {Case{5, 1}, Case{460, 114}, Case{740, 184}, Case{920, 229}, Case{1440, 360}}) {
    ActivityTimes t{};
    // The time is set directly, bypassing enterTime, so rest stays unset and only this category
    // has a slice.
    t[3] = {true, c.minutes / 60, c.minutes % 60};
    EXPECT_EQ(sliceDegrees(t)[3], c.degrees) << c.minutes << " minutes";
  }
}

TEST(QuorvelDiary, RestOnlyDayIsOneWhiteSliceWithNoLineAtThreeOClock) {
  // 0 h of light work makes rest the whole day: one 360-degree slice.
  const ActivityTimes t = dayWith(2, 0, 0);
  const std::vector<PieArc> arcs = pieArcs(t);
  ASSERT_EQ(arcs.size(), 120u + 1u);  // one slice at each of 120 radii, then its outline
  EXPECT_EQ(arcs.front().radius, 1);
  EXPECT_EQ(arcs[119].radius, 596);
  const PieArc& outline = arcs.back();
  EXPECT_EQ(outline.category, 0);
  EXPECT_EQ(outline.radius, 600);
  // The slice starts at angle 0, so it has no line there but does have one at its end.
  EXPECT_EQ(outline.start, 0);
  EXPECT_DOUBLE_EQ(outline.end, 360 * (3.14156 / 180));
  EXPECT_FALSE(outline.lineAtStart);
  EXPECT_TRUE(outline.lineAtEnd);
}

TEST(QuorvelDiary, SlicesFollowEachOtherInCategoryOrder) {
  ActivityTimes t = dayWith(2, 8, 0);
  ASSERT_EQ(enterTime(t, 7, 2, 0), EntryOutcome::Accepted);
  const std::vector<PieArc> arcs = pieArcs(t);
  // Three slices, each with 120 fill arcs and one outline.
  ASSERT_EQ(arcs.size(), 3u * 121u);
  // Rest (14 h = 210 degrees), light work (120), vigorous exercise (30); each radius in that order.
  EXPECT_EQ(arcs[0].category, 1);
  EXPECT_EQ(arcs[1].category, 2);
  EXPECT_EQ(arcs[2].category, 7);
  EXPECT_DOUBLE_EQ(arcs[1].start, 210 * (3.14156 / 180));
  EXPECT_DOUBLE_EQ(arcs[2].end, 360 * (3.14156 / 180));
  EXPECT_TRUE(arcs[1].lineAtStart);
  // Index 3 begins the second ring, since each ring holds one arc per slice.
  EXPECT_EQ(arcs[3].radius, 6);
}

TEST(QuorvelDiary, EnergyTabRightAlignsAtColumn68) {
  struct Case {
    const char* text;
    int column;
  };
  // "1,000" jumps two columns because its comma adds a character, and "-5" gets no tab.
  for (const Case c : {Case{"0", 68}, Case{"9", 68}, Case{"10", 67}, Case{"999", 66}, Case{"1,000", 64},
                       Case{"9,999", 64}, Case{"10,000", 63}, Case{"123,456", 63}, Case{"-5", 0}}) {
    EXPECT_EQ(energyTab(c.text), c.column) << c.text;
  }
}

TEST(QuorvelDiary, ResultsBlock) {
  ActivityTimes t = dayWith(2, 8, 0);
  // 8 h + 45 min leave 15 h 15 min of rest.
  ASSERT_EQ(enterTime(t, 6, 0, 45), EntryOutcome::Accepted);
  const DiaryFigures f = computeFigures(t, 7011);
  BlockInput in{"man", 50, "70.0", 172, "23.7", "7,011", " kJ ", t, f.energyTexts, f.totalText, f.palText};
  const std::vector<std::string> lines = blockLines(in);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(75, '_'));
  // Numbers print with a space on each side (" 50 "), while strings print as they are ("70.0").
  EXPECT_EQ(lines[3], "Activity diary for a man age  50  : weight = 70.0 kg: height =  172  cm");
  EXPECT_EQ(lines[4], "Body Mass Index (BMI) = 23.7 : Basal Metabolic Rate (BMR) = 7,011 kJ ");
  // Rest 15 h 15 min; the hours' last digit in column 36, the minutes' in 43, the PAR text from 45.
  const std::string& rest = lines[6];
  EXPECT_EQ(rest.substr(0, 29), "Rest and sedentary activities");
  EXPECT_EQ(rest.substr(33, 7), " 15 h :");
  EXPECT_EQ(rest.substr(40, 20), " 15 min at PAR 1.2  ");
  EXPECT_EQ(rest.substr(63), f.energyTexts[0] + " kJ ");
  EXPECT_EQ(lines[7].substr(34, 23), " 8 h :  0 min at PAR 1.");
  EXPECT_EQ(lines[11].substr(34), " 0 h : 45 min at PAR 5.2     " + f.energyTexts[5] + " kJ ");
  // Never entered: nothing before "h :", the PAR text from column 42, energy 0 in column 68.
  EXPECT_EQ(lines[8], "Moderate work                     h :    min at PAR 2.15           0 kJ ");
  EXPECT_EQ(lines[12].substr(41, 16), "min at PAR 6.95 ");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14].substr(19, 30), "Total daily energy expenditure");
  // Six characters starting at column 63 end in column 68, like the other energies.
  ASSERT_EQ(f.totalText.size(), 6u);
  EXPECT_EQ(lines[14].substr(62), f.totalText + " kJ ");
  EXPECT_EQ(lines[15], std::string(19, ' ') + "Physical Activity Level (PAL)" + std::string(14, ' ') + f.palText +
                           " x BMR");
  EXPECT_EQ(lines[17], std::string(75, '_'));

  in.energyUnit = " kcal ";
  EXPECT_EQ(blockLines(in)[15].find(f.palText), 63u);  // column 64 in kcal
}

TEST(QuorvelDiary, HeaderCaption) {
  // joined() puts no spaces around numbers, unlike the block's print.
  EXPECT_EQ(headerCaption("man", 50, 70, 172, "1,674", " kcal "),
            " Activity diary for a man age 50 :  weight = 70 kg :  height = 172 cm  :  BMR = 1,674 kcal ");
}
