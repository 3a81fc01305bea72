// Enzyme: the enzyme assay.
#include "enzyme1.h"
#include "enzyme_state.h"
#include "start_program.h"

int main(int argc, char** argv) { return ombrelle::runProgram<enzyme::State, enzyme::enzyme1>(argc, argv, "Enzyme"); }
