/*
 * Builds the text lines of a saved results block from the state. The order is a rule, the person
 * line, a rule, the column heading, one line per week and a closing rule; each day's figure is
 * placed by balance::balanceColumn.
 */
#include "results_blocks.h"

#include "nitrogen_balance.h"
#include "parse.h"
#include "print_line.h"

namespace sidrane::blocks {

using ombrelle::tab;
using ombrelle::Value;

namespace {

const std::string kRule(75, '_');

std::string choiceHeading(Study study, const SidraneState& state) {
  switch (study) {
    case Study::ProteinRequirement: return "intake";
    case Study::EssentialAminoAcids: return "missing aa";
    case Study::AminoAcidRequirement: break;
  }
  return state.aacode;
}

void weekChoice(std::vector<ombrelle::PrintItem>& line, Study study, const Value& choice) {
  if (study == Study::ProteinRequirement) {
    const double x = choice.number();
    // Intakes are right-aligned: 5 starts at column 15, 45 at 14 and 145 at 13, so intakes of one,
    // two and three digits end in the same column before the g.
    line.insert(line.end(), {tab(x < 10 ? 15 : x < 100 ? 14 : 13), choice, "g"});
  } else {
    line.insert(line.end(), {tab(15), choice});
  }
}

}  // namespace

std::vector<std::string> resultsBlock(Study study, const SidraneState& state) {
  ombrelle::BlockLines out;
  const profile::PersonProfile& person = state.person;
  out.print({kRule});
  out.endLine();
  out.print({"Nitrogen balance studies for a ", person.who, " age", person.age, "weighing ",
             ombrelle::intPart(person.weight.number()), " kg"});
  out.print({kRule});
  out.endLine();
  out.print({" week", tab(14), choiceHeading(study, state), tab(33), "daily N balance, mmol N"});
  for (int w = 1; w <= kLastWeek; ++w) {
    // Week 10 starts one column further left, so its two digits end where the single-digit weeks
    // end.
    std::vector<ombrelle::PrintItem> line{tab(w < kLastWeek ? 4 : 3), w};
    weekChoice(line, study, state.balances[w][1]);
    for (int d = 1; d <= kDaysPerWeek; ++d) {
      const Value& v = state.balances[w][d + 1];
      // Day d's figures end at column 6d + 28, so day 1 ends at 34 and day 7 at 70.
      line.push_back(tab(balance::balanceColumn(v.number(), 6 * d + 28)));
      line.push_back(v);
    }
    out.print(line);
  }
  out.endLine();
  out.print({kRule});
  return out.finish();
}

}  // namespace sidrane::blocks
