#pragma once
// What the exerciser needs to know about one program: how to start it with its real module state
// and start-up form, how long a results block is, and a few prompt answers at the program's own
// limits. Everything else (the clicks, the prompts, the checks) is the same for every program.
//
// Adding a program:
//  1. Write adapters/<program>_adapter.cpp after the pattern of adapters/enzyme_adapter.cpp: a
//     function that returns a ProgramAdapter, registered with EXERCISER_ADAPTER(thatFunction).
//  2. In exerciser/CMakeLists.txt add one exerciser_adapter(...) line naming the program, its forms
//     library target and its start-up form's header. The adapter joins the build (and CTest) only
//     when that target and header exist, so the line can go in before the program lands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace exerciser {

struct ProgramAdapter {
  // The program's name as the command line and the reports give it ("Enzyme").
  std::string name;
  // Lines per saved block when the printout reads the results file in fixed blocks; 0 when
  // blocks are free (then only the lost-lines checks apply).
  int blockLength = 0;
  // Lines of each block that the printout shows as text, from the block's first; 0: all of them.
  // (Brennick prints a run's two header lines and draws its values as a trace.)
  int printedLinesPerBlock = 0;
  // Prompt answers at this program's limits (each limit, and one either side), mixed into the
  // hostile table; the prompt also tries the numbers named in each prompt's own text.
  std::vector<std::string> boundaryAnswers;
  // Controls that end the program or lead straight to its end, as "form/control" (object names;
  // "*/control" for a control of that name on any form).
  // Half the episodes click them rarely until they have saved, so that those episodes reach deep
  // into the program before they end; the other half treat them as any other control.
  std::vector<std::string> endingControls;
  // Controls that take the student away from an experiment of several steps before it is done (to
  // another study or form), named as endingControls are: deep episodes click them as rarely as the
  // endings, so that they reach what the experiment's end offers (its save).
  std::vector<std::string> leavingControls;
  // The way to the printout among the endings (the button that offers it where one does, and the
  // print-and-end button), named as endingControls are: a deep episode that has saved turns to it.
  std::vector<std::string> printControls;
  // The buttons that save a block, named as endingControls are. A save button that hides itself
  // has told the student the block is saved: the results file must then have grown.
  std::vector<std::string> saveControls;
  // Creates the module state and the start-up form and shows it, as main.cpp does. The returned
  // object owns the module state; it is released after the episode's windows are deleted.
  std::function<std::shared_ptr<void>()> start;
  // Optional: the control that a student who knows the answers would choose now in this window
  // (the right name in a quiz, its OK once chosen, the step that follows), or nullptr where there
  // is none. `started` is what start returned; the answer comes from the program's own module state
  // and model. The exerciser and the keyboard walk take it now and then in place of a random
  // choice, so that they get past a quiz that must be answered right to go on.
  std::function<QWidget*(void* started, QWidget* window)> knownAnswer;
};

// Adds an adapter to the suite's list; returns true so that it can initialise a static.
bool registerAdapter(ProgramAdapter adapter);
// Every registered adapter, ordered by name.
std::vector<ProgramAdapter> adapters();

}  // namespace exerciser

#define EXERCISER_ADAPTER(maker) \
  static const bool maker##_registered [[maybe_unused]] = ::exerciser::registerAdapter(maker())
