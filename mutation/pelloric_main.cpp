// Pelloric: the same exercise as mutate, reading no file.
#include "form1.h"
#include "mutation_state.h"
#include "start_program.h"

int main(int argc, char** argv) {
  return ombrelle::runProgram<mutation::State, mutation::PelloricForm1>(argc, argv, "Pelloric");
}
