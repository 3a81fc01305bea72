#pragma once
// The protein parameters of the person that every study starts from: the daily protein
// requirement, the largest daily nitrogen balance (also the scale of the balance charts) and the
// positive balance that growth alone retains.
#include <array>
#include <optional>
#include <string>

#include "person_profile.h"
#include "sidrane_state.h"

namespace sidrane::protein {

inline constexpr double kRequirementPerKg = 0.66;   // g protein per kg body weight per day
inline constexpr double kProteinPerNitrogen = 6.25;  // g protein per g nitrogen
inline constexpr double kMgNitrogenPerMmol = 14;
inline constexpr double kMaxBalanceFactor = 1.2;    // the largest balance, as a share of the requirement

// Protein retained for growth, g per kg body weight per day, by age in whole years.
struct GrowthAllowance {
  int age;
  double female;  // "girl", "woman"
  double male;    // "boy", "man"
};

inline constexpr std::array<GrowthAllowance, 17> kGrowthAllowances{{
    {1, 0.336, 0.336},
    {2, 0.304, 0.304},
    {3, 0.272, 0.272},
    {4, 0.248, 0.248},
    {5, 0.216, 0.216},
    {6, 0.208, 0.208},
    {7, 0.208, 0.208},
    {8, 0.208, 0.208},
    {9, 0.192, 0.192},
    {10, 0.2, 0.192},
    {11, 0.184, 0.184},
    {12, 0.168, 0.2},
    {13, 0.152, 0.176},
    {14, 0.12, 0.168},
    {15, 0.096, 0.136},
    {16, 0.064, 0.12},
    {17, 0.04, 0.088},
}};

// The allowance for an age and kind of person; 0 from 18 years, when growth has stopped.
double growthAllowance(int age, const std::string& who);

// Grams of protein per day as mmol of nitrogen per day: to grams of nitrogen, to mmol, to mg.
double mmolNitrogen(double gramsProtein);

// Whether "Study this person" may go on: a weight the person form refused would give a chart
// without a scale. The message panel's line when it may not.
std::optional<std::string> studyRefusal(const profile::PersonProfile& person);

// "Study this person": requirement, startrequirement, startweight, maxbalance and growthbalance
// from the person's age, kind and weight.
void studyThisPerson(SidraneState& state);

}  // namespace sidrane::protein
