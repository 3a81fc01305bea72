#include "sequence_check.h"

#include "amino_acids.h"
#include "peptide.h"

namespace peptide::check {

Marked mark(const State& state, int posit, int chosen) {
  const int truth = residue(state, posit);
  Marked m;
  m.answer = aminoAcid(chosen).abbreviation;
  // "Don't know" is never right, even where no residue stands to compare it with.
  m.right = chosen != 0 && chosen == truth;
  if (!m.right) m.correction = std::string("The correct answer is ") + aminoAcid(truth).abbreviation;
  return m;
}

}  // namespace peptide::check

namespace peptide::entry {

std::string codeNumberText(int amino) { return std::to_string(codeNumber(amino)); }

int filledPositions(const State& state) {
  int filled = 0;
  for (int i = 1; i <= kResidueCount; ++i) {
    if (state.seq[i] > 0) ++filled;
  }
  return filled;
}

}  // namespace peptide::entry
