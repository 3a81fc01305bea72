#pragma once
// Treadmill exercise: oxygen used and carbon dioxide formed over 30 minutes at rest and on the
// treadmill, with the energy, PAR, RQ, shares of carbohydrate and fat and grams of fat that the
// student works out; the quiz's answer lines and the study's results lines.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "print_line.h"
#include "random.h"
#include "value.h"

namespace quorvel::treadmill {

struct Speed {
  const char* option;
  const char* caption;
  int speed;  // kph
  double par;
  double rq;
};

inline constexpr std::array<Speed, 10> kSpeeds{{
    {"Option1", "1 kph", 1, 2, 0.725},
    {"Option2", "2 kph", 2, 1.5, 0.77},
    {"Option3", "3 kph", 3, 2.5, 0.725},
    {"Option4", "4 kph", 4, 3.4, 0.77},
    {"Option5", "5 kph", 5, 3.9, 0.795},
    {"Option6", "6 kph", 6, 4.4, 0.805},
    {"Option7", "7 kph", 7, 6, 0.836},
    {"Option8", "8 kph", 8, 7.5, 0.865},
    {"Option9", "9 kph", 9, 8.5, 0.87},
    {"Option10", "10 kph", 10, 10, 0.88},
}};

constexpr double kRestRq = 0.725;

// The figures of one row of the table, for 30 minutes at rest or on the treadmill.
struct Row {
  double energy = 0;          // in the run's energy unit
  std::optional<double> par;  // none when the BMR is 0: there is no basal energy to divide by
  double o2 = 0;              // litres
  double co2 = 0;             // litres
  double rq = 0;
  double carb = 0;            // % of the energy from carbohydrate
  double fat = 0;             // % from fat
  double fatGrams = 0;
};

// Each row takes one draw from the generator for its noise.
Row restRow(double bmr, const std::string& energyUnit, ombrelle::Random& random);
Row treadmillRow(double bmr, const Speed& speed, const std::string& energyUnit, ombrelle::Random& random);

// The PAR as it is printed and saved: its number, or "-" when there is none.
ombrelle::Value parValue(const Row& row);

// The eight boxes of a row, left to right: oxygen, energy, PAR, carbon dioxide, RQ, % carb,
// % fat, g fat. Each box gets its number and, for four of them, a unit line.
struct BoxText {
  ombrelle::Value figure;
  std::optional<std::string> unitLine;
};
std::array<BoxText, 8> boxTexts(const Row& row, const std::string& energyUnit);

// The quiz: one button per hidden figure of the treadmill row.
enum class Figure { Energy, Par, Rq, Carb, Fat, FatGrams };
struct QuizItem {
  const char* button;
  const char* caption;
  const char* prompt;
  const char* label;
  Figure figure;
  int box;  // which of the eight boxes it reveals (0-based)
};
inline constexpr std::array<QuizItem, 6> kQuiz{{
    {"Command1", "energy", "enter the energy used in 30 minutes", "  Energy used. You entered ", Figure::Energy, 1},
    {"Command2", "PAR", "enter the PAR for this speed", "  PAR.   You entered ", Figure::Par, 2},
    {"Command3", "RQ", "enter the RQ", "  RQ.   You entered ", Figure::Rq, 4},
    {"Command4", "% carb", "enter the percent of energy from carbohydrate", "  % carbohydrate used.   You entered ",
     Figure::Carb, 5},
    {"Command5", "% fat", "enter the percent of energy from fat", "  % fat used.   You entered ", Figure::Fat, 6},
    {"Command6", "g fat", "enter the amount of fat used", "  Amount of fat used.   You entered ", Figure::FatGrams,
     7},
}};

// The answer line: the label, the text as typed, and the correct value.
std::vector<ombrelle::PrintItem> answerLine(const QuizItem& item, const std::string& typed, const Row& row);

std::string titleCaption(const ombrelle::Value& who, const ombrelle::Value& age, const ombrelle::Value& weight,
                         const ombrelle::Value& height, const ombrelle::Value& bmr, const std::string& energyUnit);

struct Person {
  ombrelle::Value who, age, weight, height, bmr;
};

// The heading and the rest row: 9 lines.
std::vector<std::string> headingLines(const Person& person, const std::string& energyUnit, const Row& rest);
// One speed's line.
std::vector<std::string> speedLines(int speed, const Row& row);

}  // namespace quorvel::treadmill
