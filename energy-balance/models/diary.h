#pragma once
// The activity diary of a 24-hour day in seven PAR categories: the energy of each category, the
// total daily energy expenditure, the physical activity level, the checks on a time entry, the
// slices of the pie chart and the diary's results block. Plain inputs, plain outputs.
#include <array>
#include <string>
#include <vector>

#include "value.h"

namespace quorvel::diary {

constexpr int kCategoryCount = 7;
constexpr int kMinutesPerDay = 1440;

struct Category {
  const char* caption;       // the row's label on the form
  double par;                // the midpoint of the caption's PAR range
  const char* entryCaption;  // the entry frame's caption; rest is never entered
  const char* blockName;     // the category's name in the results block
  const char* parText;       // what follows the minutes in the results block
  int red, green, blue;      // the category's colour in the chart and the row square
};

// Category k of the form is row k - 1.
inline constexpr std::array<Category, kCategoryCount> kCategories{{
    {"Rest: PAR 1.0 - 1.4", 1.2, "", "Rest and sedentary activities", "min at PAR 1.2  ", 255, 255, 255},
    {"Light work: PAR 1.5 - 1.8", 1.65, "Enter the time spent in light work: PAR 1.5 - 1.8", "Light work",
     "min at PAR 1.65  ", 0, 255, 255},
    {"Moderate work: PAR 1.9 - 2.4", 2.15, "Enter the time spent in moderate work: PAR 1.9 - 2.4", "Moderate work",
     "min at PAR 2.15  ", 0, 255, 0},
    {"Moderately heavy work: PAR 2.5 - 3.3", 2.9, "Enter the time spent in moderately heavy work: PAR 2.5 - 3.3",
     "Moderately heavy work", "min at PAR 2.9  ", 255, 255, 0},
    {"Heavy work or light exercise: PAR 3.4 - 4.4", 3.9,
     "Enter the time spent in heavy work or light exercise: PAR 3.4 - 4.4", "Heavy work / light exercise",
     "min at PAR 3.9  ", 255, 0, 255},
    {"Moderate exercise: PAR 4.5 - 5.9", 5.2, "Enter the time spent in moderate exercise: PAR 4.5 - 5.9",
     "Moderate exercise", "min at PAR 5.2  ", 0, 0, 255},
    {"Vigorous exercise: PAR 6.0 - 7.9", 6.95, "Enter the time spent in vigorous exercise: PAR 6.0 - 7.9",
     "Vigorous exercise", "min at PAR 6.95 ", 255, 0, 0},
}};

// The time of one category. A category that nothing has written yet is unset: it counts as 0
// minutes but shows and saves no digits.
struct ActivityTime {
  bool set = false;
  int hours = 0;
  int minutes = 0;
  int dayMinutes() const { return set ? minutes + 60 * hours : 0; }
};
using ActivityTimes = std::array<ActivityTime, kCategoryCount>;  // [0] is rest

// The time label of a row: "8 h : 0 min", or " h :  min" for an unset category.
std::string timeLabel(const ActivityTime& time);

struct DiaryFigures {
  std::array<double, kCategoryCount> energies{};
  std::array<std::string, kCategoryCount> energyTexts;  // "##,##0"
  double total = 0;
  std::string totalText;  // "####,##0"
  double pal = 0;
  std::string palText;  // "##.#0"
};

// The energies per day at a BMR per day (in the run's energy unit). PAL is the day's mean PAR,
// which is the total divided by the BMR and stays defined when the BMR is 0.
DiaryFigures computeFigures(const ActivityTimes& times, double bmr);

enum class EntryOutcome {
  Accepted,        // stored, and rest is the remainder of the day
  LongerThanADay,  // the entry alone is over 24 hours: nothing stored
  DayOverfull,     // categories 2..7 together would pass 24 hours: the category keeps its old time
};

// A time entry for category 2..7 (hours 0..29, minutes 0..55).
EntryOutcome enterTime(ActivityTimes& times, int category, int hours, int minutes);

// The pie chart: whole-degree slices, turned to radians with the chart's value of pi.
constexpr double kChartPi = 3.14156;
std::array<int, kCategoryCount> sliceDegrees(const ActivityTimes& times);

// One arc of the chart around (800, 800), angles in radians counter-clockwise from 3 o'clock,
// with the radius lines to its ends (none at angle 0).
struct PieArc {
  double radius;
  double start, end;
  int category;  // 1..7; 0 for the black outline
  bool lineAtStart, lineAtEnd;
};
constexpr double kChartCentre = 800;
constexpr double kChartRadius = 600;
// The arcs in drawing order: the fill (radii 1, 6, .., 596, each through the categories), then
// the black outline of each slice at the chart's radius. A full black circle closes the chart.
std::vector<PieArc> pieArcs(const ActivityTimes& times);

// The column that right-aligns an energy text at column 68; 0 (no tab) for a negative value.
int energyTab(const std::string& energyText);

// The form's header: " Activity diary for a man age 50 :  weight = 70 kg :  height = ...".
std::string headerCaption(const ombrelle::Value& who, const ombrelle::Value& age, const ombrelle::Value& weight,
                          const ombrelle::Value& height, const ombrelle::Value& bmr, const std::string& energyUnit);

struct BlockInput {
  ombrelle::Value who, age, weight, height, bmi, bmr;
  std::string energyUnit;
  ActivityTimes times;
  std::array<std::string, kCategoryCount> energyTexts;
  std::string totalText;
  std::string palText;
};

// The diary's 18-line results block.
std::vector<std::string> blockLines(const BlockInput& in);

}  // namespace quorvel::diary
