#include "enzyme1.h"
#include "program.h"

int main(int argc, char** argv) {
  enzyme::State state;
  enzyme::enzyme1* start = nullptr;
  const int status = ombrelle::runProgram(argc, argv, "Enzyme", [&] {
    start = new enzyme::enzyme1(state);
    start->showForm();
  });
  delete start;
  return status;
}
