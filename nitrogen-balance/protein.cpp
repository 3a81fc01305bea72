/*
 * Works out the protein parameters a study needs from the person's weight, age and kind. It turns
 * grams of protein into mmol of nitrogen for the chart's scale and the growth band.
 */
#include "protein.h"

#include "parse.h"
#include "person_model.h"

namespace sidrane::protein {

// Only an exact age in the table counts; an age with no row, such as 0 or anything from 18 up,
// gets 0.
double growthAllowance(int age, const std::string& who) {
  for (const GrowthAllowance& row : kGrowthAllowances) {
    if (row.age == age) return profile::isMale(who) ? row.male : row.female;
  }
  return 0;
}

double mmolNitrogen(double gramsProtein) { return ((gramsProtein / kProteinPerNitrogen) / kMgNitrogenPerMmol) * 1000; }

std::optional<std::string> studyRefusal(const profile::PersonProfile& person) {
  if (person.weight.number() < profile::minimumWeight) return std::string("   Please enter a weight >9 kg");
  return std::nullopt;
}

void studyThisPerson(SidraneState& state) {
  const double weight = state.person.weight.number();
  state.requirement = weight * kRequirementPerKg;
  state.startrequirement = state.requirement;
  state.startweight = state.person.weight;
  // For 70 kg: the requirement is 46.2 g, mmolNitrogen gives 46.2 / 6.25 / 14 x 1000 = 528, times
  // 1.2 is 633.6, and the whole part 633 is kept.
  state.maxbalance = static_cast<int>(ombrelle::intPart(mmolNitrogen(state.requirement) * kMaxBalanceFactor));
  state.growthbalance = mmolNitrogen(weight * growthAllowance(state.person.age, state.person.who));
}

}  // namespace sidrane::protein
