#pragma once
// One start-up for every program, called by main.cpp and by the exerciser alike: the module state
// and the start-up form are made here, the form is loaded and shown, and everything is owned until
// the program's end, when every window goes before the module state and before the application.
#include <functional>
#include <memory>
#include <string>

namespace ombrelle {

// A started program. Destroying it deletes every window of the program while the application
// object still exists (a widget that outlives the application takes the accessibility bridge down
// with it), then the module state that the forms referred to.
class StartedProgram {
 public:
  // What a screen reader is offered of the program's windows is settled before the first is made.
  StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  virtual ~StartedProgram() { deleteEveryWindow(); }

 protected:
  // Every top-level window and every window made with a parent, whatever owns it.
  static void deleteEveryWindow();
};

template <class State, class StartForm>
class StartedProgramOf : public StartedProgram {
 public:
  StartedProgramOf() : start_(new StartForm(state_)) { start_->showForm(); }
  ~StartedProgramOf() override { deleteEveryWindow(); }
  State& state() { return state_; }

 private:
  State state_;
  StartForm* start_;  // deleted with every other window
};

// The module state made, the start-up form loaded and shown maximised.
template <class State, class StartForm>
std::unique_ptr<StartedProgram> startProgram() {
  return std::make_unique<StartedProgramOf<State, StartForm>>();
}

// main.cpp's whole body: the application with the suite's fonts and look, the program started, the
// event loop, and the ending in the right order (windows, module state, results file, application).
int runProgram(int argc, char** argv, const std::string& programName,
               const std::function<std::unique_ptr<StartedProgram>()>& start);

template <class State, class StartForm>
int runProgram(int argc, char** argv, const std::string& programName) {
  return runProgram(argc, argv, programName, &startProgram<State, StartForm>);
}

}  // namespace ombrelle
