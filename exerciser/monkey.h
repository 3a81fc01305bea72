#pragma once
// The seeded student: starts a program with its real forms and module state, clicks whatever a
// student could click (a visible, enabled, uncovered button or option, a clickable picture box,
// now and then a window's close box), answers prompts with hostile text, and checks after every
// action and every episode that nothing the student saved was lost or damaged.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "adapter.h"
#include "printout.h"

namespace exerciser {

// Ends an episode: every window deleted, then the module state, the program's seams and the
// episode's TEMP folder, so the next episode starts as a fresh process would.
void endEpisode(std::shared_ptr<void>& state, const std::string& temp);

struct RunOptions {
  std::uint64_t seed = 20261212;
  long actions = 3000;      // per program, over as many episodes as they take
  long firstEpisode = 0;    // start at this episode (replays one episode of a longer run)
  double handlerLimitMs = 1000;
  int closeBoxPerMille = 15;  // how often an action is a click on a window's close box
  int endingWeightDeep = 30;  // in a deep episode, an ending or leaving control is this many times less likely
  long deepActions = 500;     // how many actions of an episode are deep, at most
  int freshWeight = 10;       // a control not clicked since it came into reach is this many times more likely
  int printWeight = 30;       // ... and a way to the printout, once a deep episode has saved
  int maxPromptsPerAction = 200;
  bool verbose = false;
  // Traps division by zero and invalid operations (0/0, inf - inf, the square root or logarithm of
  // a negative number, a comparison with NaN) inside the programs' handlers: the process stops
  // there with the trail, at the line that made the value.
  bool fpTraps = false;
  // Keeps every action's time, wall and processor, by the control it clicked (--timings).
  bool timings = false;
  // Reads every showing window as a screen reader does before every action, and fails on an object
  // it could not tell by name (--names).
  bool names = false;
};

// The times of one kind of action, in milliseconds.
struct ActionTimes {
  std::vector<double> wallMs;
  std::vector<double> cpuMs;  // the processor time of the exerciser's thread: what load elsewhere does not inflate
};

struct RunSummary {
  long actions = 0;
  long episodes = 0;
  long endedByProgram = 0;  // an end button, a print button, or the close box
  long endedByCloseBox = 0;
  long savedLines = 0;
  long saves = 0;
  long printouts = 0;
  long blocksFoundInPrintouts = 0;  // saved blocks checked against a printout
  long printoutsWithSavedBlocks = 0;  // printouts checked to hold every block saved (one or more)
  double slowestMs = 0;
  std::string slowestAction;
  std::map<std::string, ActionTimes> times;  // with RunOptions::timings, by action
  std::map<std::string, long> clicks;  // how often each control was clicked
  std::set<std::string> controls;      // every button, option and clickable picture in a showing form
  std::set<std::string> reached;       // those among them that a student could click at some moment
  std::set<std::string> clicked;       // those that were clicked
  std::string fault;                   // empty when every check held
};

class Monkey {
 public:
  Monkey(ProgramAdapter adapter, RunOptions options);
  RunSummary run();

  // The seed of one episode: episodes are independent, so one can be replayed on its own.
  static std::uint64_t episodeSeed(std::uint64_t runSeed, const std::string& program, long episode);
  // A printed line shows a file line when it is the line moved right by blanks (trailing blanks
  // aside).
  static bool printedLineShows(const std::string& printed, const std::string& fileLine);
  // Where the blocks appear in order in the printout's pages; the first block that does not.
  static int firstBlockNotPrinted(const std::vector<std::vector<std::string>>& blocks,
                                  const std::vector<std::vector<std::string>>& pages);

 private:
  struct Target {
    QPointer<QWidget> widget;
    enum Kind { Button, Picture, CloseBox } kind;
    std::string label;
    std::string path;  // "form/control"
  };
  struct SavedFile {
    std::string path;
    long long bytes = 0;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> blocks;  // each action's growth
  };

  void runEpisode(long episode, RunSummary& summary);
  std::vector<Target> reachableTargets(const std::vector<QWidget*>& windows) const;
  static std::vector<QWidget*> visibleWindows();
  static std::vector<QWidget*> shownWindows();
  void perform(const Target& target, std::mt19937_64& rng);
  void settle();
  void checkResultsFile(SavedFile& file, RunSummary& summary);
  void checkPrintouts(const SavedFile& file, const std::vector<std::shared_ptr<ombrelle::RecordingSink>>& sinks,
                      RunSummary& summary);
  void checkModalWindows();
  void checkNames(const std::vector<QWidget*>& windows);
  void fail(const std::string& what);

  ProgramAdapter adapter_;
  RunOptions options_;
  std::string fault_;
  bool inAction_ = false;
};

}  // namespace exerciser
