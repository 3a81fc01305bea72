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
  // Command1 ends the program on the study forms but is a study button on the person form, and
  // Command7 closes the unit converter, the way back to the person form.
  adapter.endingControls = {"protreq/Command7", "essentials/Command7", "eaarqt/Command7", "protreq/Command1",
                            "essentials/Command1", "eaarqt/Command1", "person/Command5"};
  adapter.printControls = {"protreq/Command7", "essentials/Command7", "eaarqt/Command7"};
  // The studies' ways to each other and to the person form; the protein requirement study offers
  // the amino acid requirements through its ten weeks, the others only once they are done.
  adapter.leavingControls = {"protreq/Command2",    "protreq/Command9", "protreq/Command6", "essentials/Command8",
                             "essentials/Command2", "essentials/Command6", "eaarqt/Command8", "eaarqt/Command9",
                             "eaarqt/Command6"};
  adapter.saveControls = {"*/printit"};
  adapter.start = [] {
    return std::shared_ptr<void>(ombrelle::startProgram<sidrane::SidraneState, sidrane::SidranePersonForm>());
  };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(sidraneAdapter);
