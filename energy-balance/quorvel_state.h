#pragma once
// Quorvel's module state: one object, made in main.cpp and handed by reference to every form.
// It lives for the whole run and is never saved.
#include <string>

#include "person_profile.h"
#include "value.h"

namespace quorvel {

struct QuorvelState {
  profile::PersonProfile person;
  ombrelle::Value bmr;     // per day in energyunit, a whole number; the diary keeps it as text "##,##0"
  ombrelle::Value pal;     // physical activity level; the diary keeps it as text "##.#0"
  std::string energyunit;  // " kcal " or " kJ ", blanks included; empty until chosen on Form1

  // The studies' own state follows.
};

}  // namespace quorvel
