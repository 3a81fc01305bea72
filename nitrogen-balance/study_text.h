#pragma once
// The lines Sidrane prints about the person and the study under way: the person's summary line,
// the study headers, the growth note of the chart and the headings of the week column and the
// daily balance table.
#include <string>
#include <vector>

#include "person_model.h"
#include "person_profile.h"
#include "print_line.h"

namespace sidrane::text {

using Items = std::vector<ombrelle::PrintItem>;

// "You are studying a man,  50  years old, ht = 172  cm, wt =70.0 kg." (items after column 3).
// The person form's Load and the study headers read " cm, wt ="; the weight's OK and the protein
// requirement study's "Another experiment" read " cm tall, wt =".
enum class HeightWords { Plain, Tall };
profile::PrintedLine personSummary(const profile::PersonProfile& person, HeightWords words);

// The first line of a study header, from column 3.
Items studyPersonLine(const profile::PersonProfile& person, HeightWords words);
// protreq: "his usual intake =  92  g protein /day".
Items usualIntakeLine(const std::string& possessive, double requirement);
// essentials and eaarqt: "In these studies he will receive an amino acid mixture equivalent to ...".
Items mixtureLine(const std::string& pronoun, double requirement);
// eaarqt: what the amino acid's OK adds to the open mixture line.
Items varyingEnd(const std::string& aacode);

// The note over the shaded band, shown only for a person still growing.
Items growthNote(const std::string& who, int age);
inline bool stillGrowing(int age) { return age < 18; }

// The week column's heading line: " week" and, at column 10, what the week's choice is.
Items weekHeading(const std::string& choiceHeading);
inline constexpr const char* kIntakeHeading = "intake";
inline constexpr const char* kMissingHeading = "minus";
inline constexpr const char* kTableHeading = "daily N balance (mmol N /day)";

// eaarqt: the caption of the amount picker for the amino acid chosen.
std::string amountCaption(const std::string& aacode);

}  // namespace sidrane::text
