#pragma once
// The person as numbers: composing a number from picked digits, the checks of the person form,
// re-labelling a child or an adult by age, the body mass index summary with its expected range,
// the basal metabolic rate, and the imperial-to-metric conversions. No widgets.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "person_profile.h"
#include "print_line.h"

namespace profile {

// A number from its digits, most significant first: {1, 7, 2} gives 172.
int composeDigits(std::initializer_list<int> digits);

// The lowest value each OK button of the person form accepts.
inline constexpr int minimumAge = 1;         // years
inline constexpr double minimumHeight = 20;  // cm
inline constexpr double minimumWeight = 10;  // kg

// "man" and "woman" under 18 become "boy" and "girl"; "boy" and "girl" of 18 and over become
// "man" and "woman"; any other word stays.
std::string relabelByAge(const std::string& who, int age);

bool isMale(const std::string& who);

// The range of BMI expected at an age; none below 4 years, where there is no such range.
struct BmiRange {
  int lower;
  int upper;
};
std::optional<BmiRange> expectedBmiRange(int age);

// weight / (height in m)^2; none for a height that is not above 0.
std::optional<double> bodyMassIndex(double weightKg, double heightCm);

// One printed line: its items after the tab to column 3 (an empty list is an empty line).
using PrintedLine = std::vector<ombrelle::PrintItem>;

// "You are studying a man,  50  years old"
PrintedLine ageLine(const PersonProfile& person);
// ... ", ht = 172  cm tall."
PrintedLine heightLine(const PersonProfile& person);

// The summary of the person: replaces `weight` by its text "###.0", sets `bmi` from that
// rounded weight ("#0.0"; left empty when the height is 0), and returns the lines to print. The
// BMI line and the expected weight range are left out when there is no BMI, the expected range
// of BMI when the age has none.
std::vector<PrintedLine> summarise(PersonProfile& person);

// The weight as the summary keeps it: the text of the number in the pattern "###.0".
void formatWeight(PersonProfile& person);

// Basal metabolic rate in MJ per day by sex, age band, weight (kg) and height (cm).
double bmrMegajoules(const std::string& who, int age, double weightKg, double heightCm);

// The BMR of the profile as `bmr` holds it: a whole number per day in the run's energy unit
// (" kJ " or " kcal "), the fraction dropped (Int, so a negative rate of a tiny toddler goes down).
double bmrInUnit(double megajoules, const std::string& energyunit);

// The unit converter's arithmetic; each result is a whole number, the fraction dropped.
int centimetresFromFeetInches(int feet, int inches);
int kilogramsFromStonesPounds(int stones, int pounds);
int kilogramsFromPounds(int pounds);

}  // namespace profile
