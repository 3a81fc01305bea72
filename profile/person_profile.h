#pragma once
// The person being studied, shared by every form of a program that studies a person, and the
// program-wide digits of the person form's pickers and of the unit converter. Nothing here is saved.
#include <string>

#include "value.h"

namespace profile {

// What the unit converter keeps between visits: the conversions reset some of these, the digit
// columns of the stones and of the pounds-only conversion keep what was picked last.
struct ConverterState {
  int feet = 0;
  int inches = 0;
  int stonestens = 0;
  int stonesunits = 0;
  int stones = 0;
  int pounds = 0;
  int poundshundreds = 0;
  int poundstens = 0;
  int poundsunits = 0;
};

struct PersonProfile {
  std::string who;         // "girl", "boy", "woman" or "man"
  std::string possessive;  // "her" or "his"
  std::string pronoun;     // "she" or "he"; empty until a kind is chosen
  int age = 0;             // years
  double height = 0;       // cm
  ombrelle::Value weight;  // kg; the summary replaces the number by its text "###.0"
  ombrelle::Value bmi;     // text "#0.0"; empty while no BMI could be worked out

  // The digits picked on the person form; an unpicked place counts as 0. Clearing the option
  // buttons leaves them as they are, so a new person starts from the last one's digits.
  int agetens = 0;
  int ageunits = 0;
  int heighthundreds = 0;
  int heighttens = 0;
  int heightunits = 0;
  int weighthundreds = 0;
  int weighttens = 0;
  int weightunits = 0;

  ConverterState converter;

  // The person a run starts with: a man of 50, 172 cm and 70 kg. The pronoun is left alone.
  void setDefaultPerson() {
    who = "man";
    possessive = "his";
    age = 50;
    height = 172;
    weight = 70;
  }
};

}  // namespace profile
