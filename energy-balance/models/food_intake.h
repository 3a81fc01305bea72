#pragma once
// The food intake study: the person fed at a fraction of the daily requirement, one week at a
// time for up to nine weeks, the weight simulated day by day from the BMR equations; the week
// table, the weight graph's points and the study's results block.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print_line.h"
#include "value.h"

namespace quorvel::food {

struct FeedingLevel {
  const char* option;
  const char* caption;
  double fraction;
};

inline constexpr std::array<FeedingLevel, 11> kFeedingLevels{{
    {"Option1", "100% of requirement", 1},
    {"Option2", "10% under-feeding", 0.9},
    {"Option3", "20% under-feeding", 0.8},
    {"Option4", "30% under-feeding", 0.7},
    {"Option5", "40% under-feeding", 0.6},
    {"Option6", "50% under-feeding", 0.5},
    {"Option8", "10% over-feeding", 1.1},
    {"Option9", "20% over-feeding", 1.2},
    {"Option10", "30% over-feeding", 1.3},
    {"Option11", "40% over-feeding", 1.4},
    {"Option12", "50% over-feeding", 1.5},
}};

constexpr int kLastWeek = 9;

// The person's BMR in MJ per day at a body weight in kg (the other person fields held fixed).
using BmrOfWeight = std::function<double(double weightKg)>;

// One row of the week table; rows not yet run hold 0 in every cell.
struct WeekRow {
  ombrelle::Value intake = 0;   // the week's intake text, "###,##0"
  int percent = 0;              // the week's intake as a whole per cent of the requirement
  double weight = 0;            // the weight at the end of the week, kg
};

struct Segment {
  double x1, y1, x2, y2;
};

struct WeekResult {
  int week;
  std::string intakeText;
  std::string weightText;  // "##0.0"
  std::optional<Segment> segment;  // none when the start weight is 0
};

class Experiment {
 public:
  // The set-up of an experiment from the start weight, the PAL and the BMR per day in the run's
  // energy unit.
  Experiment(double startWeight, double pal, double bmr, BmrOfWeight bmrOfWeight);

  int week() const { return week_; }
  bool finished() const { return week_ >= kLastWeek; }
  int energyRequirement() const { return energyRequirement_; }
  double requirementMj() const { return requirementMj_; }
  double currentWeight() const { return currentWeight_; }
  std::string startIntakeText() const;
  std::string startWeightText() const;  // "##0.0"
  const std::array<WeekRow, kLastWeek + 1>& table() const { return table_; }

  // One week at a fraction of the requirement; nothing past the ninth week.
  std::optional<WeekResult> runWeek(double feedFraction);

 private:
  double startWeight_;
  double pal_;
  BmrOfWeight bmrOfWeight_;
  double requirementMj_;
  int energyRequirement_;
  double currentWeight_;
  int week_ = 0;
  double graphX_ = 200, graphY_ = 3500;
  std::array<WeekRow, kLastWeek + 1> table_{};
};

// The graph's grey grid: 11 vertical and 13 horizontal lines, in twips of the graph box.
std::vector<Segment> gridLines();

// The week table printed in its box: the heading and one row per week. The week-0 row puts a
// small intake one column further left than the later rows do.
std::vector<ombrelle::PrintItem> tableHeading();
std::vector<ombrelle::PrintItem> tableRow(int week, const std::string& intakeText, const std::string& energyUnit,
                                          const std::string& weightText);

std::string personCaption(const ombrelle::Value& who, const ombrelle::Value& age, const ombrelle::Value& weight);
std::string requirementCaption(const ombrelle::Value& bmr, const std::string& energyUnit, const ombrelle::Value& pal,
                               int energyRequirement);

struct BlockInput {
  ombrelle::Value who, age, weight, bmr, pal;
  std::string energyUnit;
  std::array<WeekRow, kLastWeek + 1> table;
};

// The study's 17-line results block: all ten rows of the table, whatever the current week.
std::vector<std::string> blockLines(const BlockInput& in);

}  // namespace quorvel::food
