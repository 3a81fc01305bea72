// Quorvel: energy balance.
#include "form1.h"
#include "quorvel_state.h"
#include "start_program.h"

// Hands ombrelle's runner the state type, Form1 and the title "Quorvel"; its result is the exit
// code.
int main(int argc, char** argv) {
  return ombrelle::runProgram<quorvel::QuorvelState, quorvel::Form1>(argc, argv, "Quorvel");
}
