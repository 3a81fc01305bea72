// Mondrit: the radio-immunoassay of oestradiol.
#include "mondrit1.h"
#include "mondrit_state.h"
#include "start_program.h"

int main(int argc, char** argv) {
  return ombrelle::runProgram<mondrit::State, mondrit::mondrit1>(argc, argv, "Mondrit");
}
