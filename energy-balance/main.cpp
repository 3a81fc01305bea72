#include "form1.h"
#include "program.h"
#include "quorvel_state.h"

int main(int argc, char** argv) {
  quorvel::QuorvelState state;
  return ombrelle::runProgram(argc, argv, "Quorvel", [&state] {
    auto* start = new quorvel::Form1(state);
    start->showForm();
  });
}
