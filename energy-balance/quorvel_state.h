#pragma once
// Quorvel's module state: one object, made in main.cpp and handed by reference to every form.
// It lives for the whole run and is never saved.
#include <array>
#include <string>

#include "diary.h"
#include "person_profile.h"
#include "value.h"

namespace quorvel {

struct QuorvelState {
  profile::PersonProfile person;
  ombrelle::Value bmr;     // per day in energyunit, a whole number; the diary keeps it as text "##,##0"
  ombrelle::Value pal;     // physical activity level; the diary keeps it as text "##.#0"
  std::string energyunit;  // " kcal " or " kJ ", blanks included; empty until chosen on Form1

  // The studies' own state follows.

  // The activity diary: kept for the whole run, also across persons, until an entry replaces a time.
  diary::ActivityTimes activitytimes{};
  std::array<std::string, diary::kCategoryCount> activityenergies;  // "##,##0"
  std::string totalenergy;                                          // "####,##0"

  // The treadmill: 1 once "Another speed" was used on this visit, so the rest row stays as it is.
  int restshown = 0;
};

}  // namespace quorvel
