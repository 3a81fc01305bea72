// Peptide: the start-up form pept1 on the module peptide::Module; nothing is saved or printed and
// nothing is typed.
#include "adapter.h"
#include "pept1.h"
#include "peptide_module.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter peptideAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Peptide";
  adapter.blockLength = 0;
  adapter.endingControls = {"*/quitbutton"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<peptide::Module, peptide::pept1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(peptideAdapter);
