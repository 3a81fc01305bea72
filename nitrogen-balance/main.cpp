// Sidrane: nitrogen balance.
#include "sidrane_person.h"
#include "sidrane_state.h"
#include "start_program.h"

// Hands SidraneState and SidranePersonForm to ombrelle's runProgram under the name Sidrane.
int main(int argc, char** argv) {
  return ombrelle::runProgram<sidrane::SidraneState, sidrane::SidranePersonForm>(argc, argv, "Sidrane");
}
