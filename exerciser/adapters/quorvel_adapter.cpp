// Quorvel: the start-up form Form1 on the module state quorvel::QuorvelState; its printout prints
// the results file line by line, so its blocks are free.
#include "adapter.h"
#include "start_program.h"
#include "form1.h"
#include "quorvel_state.h"

namespace {

exerciser::ProgramAdapter quorvelAdapter() {
  exerciser::ProgramAdapter adapter;
  adapter.name = "Quorvel";
  adapter.blockLength = 0;
  // Ages, heights and weights are picked digit by digit; the prompts take treadmill speeds, times
  // of the day in hours and minutes and the quiz answers.
  adapter.boundaryAnswers = {"-1", "0", "1", "23", "24", "25", "59", "60", "61", "1440", "1441", "0.5"};
  adapter.endingControls = {"*/yesprint", "*/endit", "person/Command3", "person/Command5"};
  adapter.printControls = {"*/yesprint", "person/Command3"};
  // Each study offers the others (and the person form) all along: the nine weeks of varied food
  // intake, the treadmill's quiz, the diary's entries.
  adapter.leavingControls = {"varyen/goactivity",   "varyen/diary",   "varyen/treadmill", "exercise/goactivity",
                             "exercise/diary",      "exercise/diet",  "Activit/diet",     "Activit/treadmill"};
  adapter.saveControls = {"*/printit"};
  adapter.start = [] { return std::shared_ptr<void>(ombrelle::startProgram<quorvel::QuorvelState, quorvel::Form1>()); };
  return adapter;
}

}  // namespace

EXERCISER_ADAPTER(quorvelAdapter);
