// Brennick: the oxygen electrode.
#include "brennick2.h"
#include "brennick_state.h"
#include "start_program.h"

// Runs the common program frame with Brennick's State and its one form.
int main(int argc, char** argv) {
  return ombrelle::runProgram<brennick::State, brennick::brennick2>(argc, argv, "Brennick");
}
