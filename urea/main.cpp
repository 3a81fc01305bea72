// Urea: urea synthesis in isolated hepatocytes.
#include "start_program.h"
#include "urea1.h"
#include "urea_state.h"

int main(int argc, char** argv) { return ombrelle::runProgram<urea::UreaState, urea::Urea1>(argc, argv, "Urea"); }
