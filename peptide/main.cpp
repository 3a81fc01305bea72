// Peptide: sequencing a random eight-residue peptide.
#include "peptide_module.h"
#include "pept1.h"
#include "start_program.h"

int main(int argc, char** argv) {
  return ombrelle::runProgram<peptide::Module, peptide::pept1>(argc, argv, "Peptide");
}
