// Pelloric: mutate's forms with the edition that reads no file, on the module state mutation::State.
// It keeps no results file and asks nothing. A student who knows the genetic code answers its
// quizzes now and then (mutation_answers.h), and so reaches the plates and the mutant strains.
#include "../../mutation/form1.h"
#include "../../mutation/mutation_state.h"
#include "adapter.h"
#include "mutation_answers.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter pelloricAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Pelloric";
  adapter.blockLength = 0;
  adapter.endingControls = {"*/end"};
  adapter.knownAnswer = exerciser::mutationAnswerOf<mutation::PelloricForm1>;
  adapter.start = [] {
    return std::shared_ptr<void>(ombrelle::startProgram<mutation::State, mutation::PelloricForm1>());
  };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(pelloricAdapter);
