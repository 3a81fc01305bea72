// mutate: point mutations in an exon, with a picture of each amino acid read from the folder it
// starts in or from beside itself.
#include "form1.h"
#include "mutation_state.h"
#include "start_program.h"

int main(int argc, char** argv) {
  return ombrelle::runProgram<mutation::State, mutation::MutateForm1>(argc, argv, "mutate");
}
