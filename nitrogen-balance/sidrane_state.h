#pragma once
// Sidrane's module state: one object, made in main.cpp and handed by reference to every form.
// It lives for the whole run and is never saved.
#include <array>
#include <string>

#include "person_profile.h"
#include "value.h"

namespace sidrane {

inline constexpr int kLastWeek = 10;
inline constexpr int kDaysPerWeek = 7;

// Weeks 0..10 by entries 0..10. Entry 1 of a week holds its choice (an intake or an amount, or
// the code of an amino acid), entries 2..8 the balances of days 1..7. Week 0 and entries 0, 9
// and 10 are never written.
using Balances = std::array<std::array<ombrelle::Value, kLastWeek + 1>, kLastWeek + 1>;

struct SidraneState {
  // The person; `person.weight` is the weight the daily model changes, held as the person form's
  // text ("70.0") until the first simulated day.
  profile::PersonProfile person;

  // 1 once the person form's first load has opened the results file; never reset, so that a
  // later load leaves the saved results alone.
  int resultsopen = 0;

  // Fixed by "Study this person".
  double requirement = 0;       // g protein per day; the daily model rewrites it
  double startrequirement = 0;  // g protein per day
  ombrelle::Value startweight;  // kg, as the person form left the weight
  int maxbalance = 0;           // mmol N per day
  double growthbalance = 0;     // mmol N per day; 0 from 18 years

  // The experiment under way.
  int week = 1;
  double intake = 0;   // g protein per day
  double deficit = 0;  // mmol N; never above 0
  Balances balances{};

  // The choices of the study forms.
  int intakehundreds = 0;  // protreq
  int intaketens = 0;
  int intakeunits = 0;
  std::string aacode;      // essentials: the amino acid left out, or "None"; eaarqt: the one varied
  int essentialflag = 0;   // essentials: 1 when the amino acid left out is essential
  int aarequirement = 0;   // eaarqt: mg per g of protein required; 0 for one that is not essential
  int aaunits = 0;         // eaarqt: the amount is aaunits + 0.1 x aatenths g per day
  int aatenths = 0;
};

}  // namespace sidrane
