/*
 * Assembles the print items for the lines about the person and the study. personSummary appends
 * height and weight to the profile's age line, and studyPersonLine puts that summary after a tab
 * to column 3. The remaining functions wrap the pronoun, requirement or amino acid code they are
 * given in fixed words.
 */
#include "study_text.h"

#include "parse.h"

namespace sidrane::text {

using ombrelle::tab;

profile::PrintedLine personSummary(const profile::PersonProfile& person, HeightWords words) {
  profile::PrintedLine line = profile::ageLine(person);
  line.insert(line.end(), {", ht =", person.height, words == HeightWords::Tall ? " cm tall, wt =" : " cm, wt =",
                           person.weight, " kg."});
  return line;
}

Items studyPersonLine(const profile::PersonProfile& person, HeightWords words) {
  Items line{tab(3)};
  const profile::PrintedLine summary = personSummary(person, words);
  line.insert(line.end(), summary.begin(), summary.end());
  return line;
}

Items usualIntakeLine(const std::string& possessive, double requirement) {
  // The usual intake is twice the requirement, cut to its whole part: 46.2 g gives Int(92.4) = 92.
  return {tab(3), possessive, " usual intake = ", ombrelle::intPart(requirement * 2), " g protein /day"};
}

Items mixtureLine(const std::string& pronoun, double requirement) {
  return {tab(3), "In these studies ", pronoun, " will receive an amino acid mixture equivalent to ", requirement,
          " g protein /day"};
}

Items varyingEnd(const std::string& aacode) { return {" with varying ", aacode}; }

Items growthNote(const std::string& who, int age) {
  return {"The shaded area shows the expected positive nitrogen balance for a ", who, " age", age,
          " who is still growing."};
}

Items weekHeading(const std::string& choiceHeading) { return {" week", tab(10), choiceHeading}; }

std::string amountCaption(const std::string& aacode) { return "select the amount of " + aacode + " (g /day)"; }

}  // namespace sidrane::text
