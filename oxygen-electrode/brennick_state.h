#pragma once
// The module state of Brennick: one instance per run of the program, created by main.cpp and
// passed to its one form. The choices are set by the set-up chain before a run can start.
#include <string>

#include "run_file.h"

namespace brennick {

struct State {
  // Where the results file and the run file are (the run file sits beside the results file).
  std::string resultspath;
  std::string runpath;
  std::string studentname;

  // The incubation chosen in the set-up chain.
  std::string substratename;
  double substratum = 0;  // substrate amount factor
  double PO = 0;          // P/O ratio of the substrate; 2.2 after an uncoupled run
  double ADP = 0;         // µmol as chosen; a coupled run turns it into nmol and runs it down
  std::string inhibitor;
  std::string dnp;

  int exptno = 0;  // every run is counted, saved or not
  double tracescale = 2.5;
  double oldx = 0, oldy = 0;  // the pen on the trace canvas, in twips

  // The last run's lines, in simtem.txt and in memory.
  RunFile runFile;
};

}  // namespace brennick
