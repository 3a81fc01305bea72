// mutate: the start-up form Form1 with the edition that reads the amino acid pictures, on the module
// state mutation::State. It keeps no results file and asks nothing. A student who knows the genetic
// code answers its quizzes now and then (mutation_answers.h), and so reaches the plates and the
// mutant strains.
#include "../../mutation/form1.h"
#include "../../mutation/mutation_state.h"
#include "adapter.h"
#include "mutation_answers.h"
#include "start_program.h"

namespace {

exerciser::ProgramAdapter mutateAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "mutate";
  adapter.blockLength = 0;
  adapter.endingControls = {"*/end"};
  adapter.knownAnswer = exerciser::mutationAnswerOf<mutation::MutateForm1>;
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<mutation::State, mutation::MutateForm1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(mutateAdapter);
