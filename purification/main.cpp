// Cavolde: purifying a random enzyme.
#include "cavolde_state.h"
#include "form1.h"
#include "start_program.h"

int main(int argc, char** argv) { return ombrelle::runProgram<cavolde::State, cavolde::Form1>(argc, argv, "Cavolde"); }
