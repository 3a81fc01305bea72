#pragma once
// Setting up an incubation: the four frames of option buttons that lead from the substrate to
// the ADP added, the inhibitor and dinitrophenol, and the summary box that describes the
// incubation that will run.
#include <string>

#include "brennick_state.h"

namespace brennick::incubation {

struct SubstrateRow {
  const char* control;
  const char* caption;
  const char* substratename;
  double substratum;
  double PO;
};
inline constexpr SubstrateRow kSubstrates[] = {
    {"malate", "malate", "malate", 10, 3},
    {"succinate", "succinate", "succinate", 10, 1.6},
};

struct AdpRow {
  const char* control;
  const char* caption;
  double ADP;  // µmol
};
inline constexpr AdpRow kAdpAmounts[] = {
    {"Option5", "none", 0},
    {"Option6", "500 nmol", 0.5},
    {"Option7", "750 nmol", 0.75},
    {"Option8", "1000 nmol", 1},
};

struct InhibitorRow {
  const char* control;
  const char* caption;
  const char* inhibitor;
};
inline constexpr InhibitorRow kInhibitors[] = {
    {"Option10", "none", "no inhibitor"},
    {"Option11", "oligomycin", "oligomycin"},
    {"Option12", "rotenone", "rotenone"},
    {"Option13", "cyanide", "potassium cyanide"},
    {"Option14", "antimycin A", "antimycin A"},
    {"amytal", "amytal", "amytal"},
};

struct DnpRow {
  const char* control;
  const char* caption;
  const char* dnp;
};
inline constexpr DnpRow kDnpChoices[] = {
    {"Option15", "none", "no dinitrophenol"},
    {"Option16", "plus dinotrophenol", "dinitrophenol"},
};

inline constexpr int kSubstrateCount = 2, kAdpCount = 4, kInhibitorCount = 6, kDnpCount = 2;

// What of the set-up the student sees: the button that opens it, the four frames, the start
// button and the summary box.
struct ChainView {
  bool command1 = false;
  bool frame1 = false, frame3 = false, frame4 = false, frame5 = false;
  bool start = false;
  bool summary = false;
  bool operator==(const ChainView& o) const {
    return command1 == o.command1 && frame1 == o.frame1 && frame3 == o.frame3 && frame4 == o.frame4 &&
           frame5 == o.frame5 && start == o.start && summary == o.summary;
  }
};

// The chain of frames. A frame once shown stays until the run starts or "More experiments", so an
// earlier choice can be changed after later frames have appeared; once the summary is shown,
// every choice rewrites it, so it always describes the incubation that runs.
class SetupChain {
 public:
  // At start-up: only the button that opens the set-up.
  void load();
  // "Set  incubation conditions".
  void open();
  void chooseSubstrate(int row, State& state);
  void chooseAdp(int row, State& state);
  void chooseInhibitor(int row, State& state);
  void chooseDnp(int row, State& state);
  // A run hides the whole chain; the summary box stays with the trace.
  void runStarted();
  // "More experiments": back to the button that opens the set-up; the choices stay in the state
  // until the chain sets them again.
  void reset();

  const ChainView& view() const { return view_; }
  const std::string& summary() const { return summary_; }

 private:
  void refreshSummary(const State& state);
  ChainView view_;
  std::string summary_;
};

// The summary box's text, lines broken by CR LF:
// "Incubation  with malate", "", "   500 nmol ADP", "   + no inhibitor", "   + no dinitrophenol".
std::string summaryText(const State& state);

// The whole part of 1000 x ADP, as the summary and the run file give the ADP added.
std::string adpNmol(double ADP);

}  // namespace brennick::incubation
