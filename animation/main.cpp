// Tarnwell: the electron transport animation.
#include "form1.h"
#include "start_program.h"
#include "tarnwell_state.h"

int main(int argc, char** argv) { return ombrelle::runProgram<tarnwell::State, tarnwell::Form1>(argc, argv, "Tarnwell"); }
