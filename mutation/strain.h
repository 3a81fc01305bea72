#pragma once
// The chosen mutant strain on form3: its changed codon, mutant codon and amino acid, the strain
// line, and the net charge of the mutant peptide.
#include <string>

#include "edition.h"
#include "mutation_state.h"

namespace mutation {

// Takes strain colonyno's row into mutpos, mutcodon and mutaa and computes the mutant's charge
// (the wild-type residues but the changed one, then mutaa); leaves codonno at 9 and aaname at the
// last wild-type residue counted.
void takeStrain(State& state);

// form3's Load as far as module state and pictures go: position by position the wild-type
// residue (and, in mutate, its picture), then the strain's row and charge, then (in mutate) the
// mutant amino acid's picture into the box of the changed codon.
void loadStrain(State& state, const Edition& edition, PictureBoxes& boxes);

// "   The change in mutant strain 3 is shown below".
std::string strainLine(int colonyno);

}  // namespace mutation
