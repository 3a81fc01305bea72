// Sidrane: the start-up form is its person form on the module state sidrane::SidraneState. Every
// saved block is 18 lines, although the printout prints the file line by line.
#include "adapter.h"
#include "sidrane_person.h"
#include "sidrane_state.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter sidraneAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Sidrane";
  adapter.blockLength = 18;
  // Everything is picked from options; the one prompt asks for the student's name.
  adapter.boundaryAnswers = {"", " ", "0", "-1"};
  // Command1 ends the program on the study forms but is a study button on the person form.
  adapter.endingControls = {"*/Command7", "protreq/Command1", "essentials/Command1", "eaarqt/Command1",
                            "person/Command5"};
  adapter.saveControls = {"*/printit"};
  adapter.start = [] {
    return std::shared_ptr<void>(ombrelle::startProgram<sidrane::SidraneState, sidrane::SidranePersonForm>());
  };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(sidraneAdapter);
