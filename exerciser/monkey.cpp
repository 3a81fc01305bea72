#include "monkey.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <cfenv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <time.h>

#include "accessible_tree.h"
#include "canvas.h"
#include "event_clock.h"
#include "hostile_prompt.h"
#include "program.h"
#include "results_file.h"
#include "seeded_random.h"
#include "timers.h"
#include "trail.h"

namespace exerciser {
namespace {

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::string rtrim(const std::string& s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string nameOf(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = w->metaObject()->className();
  return name.toStdString();
}

std::string labelOf(QWidget* w) {
  std::string label = nameOf(w->window()) + "/" + nameOf(w);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    std::string caption = button->text().toStdString();
    if (caption.size() > 40) caption = caption.substr(0, 40) + "...";
    label += " \"" + caption + "\"";
  }
  return label;
}

// What a student can click: shown, enabled, inside its window, and not covered by another control.
bool reachable(QWidget* w) {
  if (!w->isVisible() || !w->isEnabled()) return false;
  QWidget* window = w->window();
  const QPoint centre = w->mapTo(window, w->rect().center());
  if (!window->rect().contains(centre)) return false;
  QWidget* hit = window->childAt(centre);
  return hit == w || (hit && w->isAncestorOf(hit));
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double threadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Whether a list of "form/control" names (or "*/control") names this control.
bool named(const std::vector<std::string>& list, const std::string& path) {
  const std::string anyForm = "*" + path.substr(path.find('/'));
  return std::any_of(list.begin(), list.end(), [&](const std::string& c) { return c == path || c == anyForm; });
}

}  // namespace

Monkey::Monkey(ProgramAdapter adapter, RunOptions options)
    : adapter_(std::move(adapter)), options_(options) {}

std::uint64_t Monkey::episodeSeed(std::uint64_t runSeed, const std::string& program, long episode) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a of the name: stable across builds
  for (unsigned char c : program) h = (h ^ c) * 1099511628211ULL;
  return splitmix(splitmix(runSeed ^ h) + static_cast<std::uint64_t>(episode));
}

bool Monkey::printedLineShows(const std::string& printed, const std::string& fileLine) {
  const std::string p = rtrim(printed), f = rtrim(fileLine);
  if (p.size() < f.size() || p.compare(p.size() - f.size(), f.size(), f) != 0) return false;
  return p.find_first_not_of(' ') >= p.size() - f.size();
}

int Monkey::firstBlockNotPrinted(const std::vector<std::vector<std::string>>& blocks,
                                 const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::string> printed;
  for (const auto& page : pages) printed.insert(printed.end(), page.begin(), page.end());
  size_t from = 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const auto& block = blocks[b];
    if (block.empty()) continue;
    bool found = false;
    // The printout prints a block's lines one after another (a page break falls between blocks).
    for (size_t start = from; start + block.size() <= printed.size() && !found; ++start) {
      size_t line = 0;
      while (line < block.size() && printedLineShows(printed[start + line], block[line])) ++line;
      if (line == block.size()) {
        found = true;
        from = start + block.size();
      }
    }
    if (!found) return static_cast<int>(b);
  }
  return -1;
}

void Monkey::fail(const std::string& what) {
  if (!fault_.empty()) return;
  fault_ = what;
  Trail::get().report(stderr, what);
}

RunSummary Monkey::run() {
  RunSummary summary;
  Trail::get().beginRun(adapter_.name, options_.seed, options_.actions);
  Trail::get().setEcho(options_.verbose);
  std::printf("exerciser: program %s, seed %llu, %ld actions%s\n", adapter_.name.c_str(),
              static_cast<unsigned long long>(options_.seed), options_.actions,
              options_.firstEpisode ? (", from episode " + std::to_string(options_.firstEpisode)).c_str() : "");
  std::fflush(stdout);

  TimedApplication::slowMs = options_.handlerLimitMs;
  TimedApplication::onSlowEvent = [this](const QString& receiver, int type, double ms) {
    fail("an event (type " + std::to_string(type) + ") for " + receiver.toStdString() + " took " +
         std::to_string(static_cast<long>(ms)) + " ms, over the limit of " +
         std::to_string(static_cast<long>(options_.handlerLimitMs)) + " ms");
  };
  // A modal window other than the prompt would wait for a click that never comes: a timer inside
  // its event loop reports and closes it.
  QTimer modalWatch;
  QObject::connect(&modalWatch, &QTimer::timeout, [this] { checkModalWindows(); });
  modalWatch.start(100);

  if (options_.names) ombrelle::testing::activateAccessibility();
  for (long episode = options_.firstEpisode; summary.actions < options_.actions && fault_.empty(); ++episode)
    runEpisode(episode, summary);

  TimedApplication::onSlowEvent = nullptr;
  summary.fault = fault_;
  return summary;
}

std::vector<QWidget*> Monkey::visibleWindows() {
  // A modal window (shown, not waiting in a loop of its own) takes every click until it goes.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return {modal};
  return shownWindows();
}

std::vector<QWidget*> Monkey::shownWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow()) windows.push_back(w);
  // Qt's list has no stable order; the seed must pick the same window every time.
  std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) { return nameOf(a) < nameOf(b); });
  return windows;
}

std::vector<Monkey::Target> Monkey::reachableTargets(const std::vector<QWidget*>& windows) const {
  std::vector<Target> targets;
  for (QWidget* window : windows) {
    // findChildren lists in creation order, which is the same on every run.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->window() == window && reachable(b))
        targets.push_back({b, Target::Button, labelOf(b), nameOf(window) + "/" + nameOf(b)});
    for (ombrelle::Canvas* c : window->findChildren<ombrelle::Canvas*>())
      if (c->window() == window && c->clickable() && reachable(c))
        targets.push_back({c, Target::Picture, labelOf(c), nameOf(window) + "/" + nameOf(c)});
  }
  return targets;
}

void Monkey::perform(const Target& target, std::mt19937_64& rng) {
  QWidget* w = target.widget.data();
  if (!w) return;
  switch (target.kind) {
    case Target::Button:
      static_cast<QAbstractButton*>(w)->click();
      break;
    case Target::Picture: {
      const QPointF at(std::uniform_int_distribution<int>(0, std::max(0, w->width() - 1))(rng),
                       std::uniform_int_distribution<int>(0, std::max(0, w->height() - 1))(rng));
      QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(w, &press);
      if (target.widget) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
      }
      break;
    }
    case Target::CloseBox:
      w->close();
      break;
  }
}

void Monkey::settle() {
  // What the event loop does between two clicks: paints, timers, and the deletions that handlers
  // asked for.
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::checkModalWindows() {
  // Only a modal window that holds a handler in its own event loop is a fault: the timer then fires
  // inside an action. A modal window that is merely shown takes the clicks instead (visibleWindows).
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !inAction_) return;
  std::string text = modal->windowTitle().toStdString();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) text += ": " + box->text().toStdString();
  fail("a modal window opened outside the prompt and the notices (" + nameOf(modal) + " \"" + text +
       "\"); a student would be held there");
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
  else modal->close();
}

void Monkey::checkNames(const std::vector<QWidget*>& windows) {
  const std::vector<QString> unnamed = ombrelle::testing::unnamedObjects(windows);
  if (unnamed.empty()) return;
  std::string list;
  for (const QString& line : unnamed) list += "\n    " + line.toStdString();
  fail(std::to_string(unnamed.size()) + " showing object(s) a screen reader cannot tell by name:" + list);
}

void Monkey::checkResultsFile(SavedFile& file, RunSummary& summary) {
  const std::string& path = ombrelle::Program::get().resultsFile().path();
  if (path.empty()) return;
  if (file.path.empty()) file.path = path;
  if (path != file.path) {
    fail("the results file moved from " + file.path + " to " + path + " during the run");
    return;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (!file.lines.empty()) fail("the results file " + path + " with saved results has gone");
    return;
  }
  if (st.st_size == file.bytes) return;
  bool ok = true;
  std::vector<std::string> lines = ombrelle::ResultsFile::readLines(path, &ok);
  if (!ok) {
    fail("the results file " + path + " cannot be read back");
    return;
  }
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (i >= lines.size() || lines[i] != file.lines[i]) {
      fail("saved results were lost: line " + std::to_string(i + 1) + " of the results file was \"" +
           file.lines[i] + "\" and is now " + (i < lines.size() ? "\"" + lines[i] + "\"" : "gone"));
      return;
    }
  }
  // Every line ends with CR LF; a bare line feed is a typed line break written into a block.
  const std::string raw = readAll(path);
  for (size_t at = raw.find('\n', 0); at != std::string::npos; at = raw.find('\n', at + 1)) {
    if (at == 0 || raw[at - 1] != '\r') {
      fail("the results file has a line ended by a bare line feed (a line break typed at a prompt was saved "
           "inside a line), near byte " + std::to_string(at));
      return;
    }
  }
  if (!raw.empty() && raw.back() != '\n') {
    fail("the results file ends inside a line (the last save was not written whole)");
    return;
  }
  const size_t grown = lines.size() - file.lines.size();
  if (adapter_.blockLength > 0 && grown % adapter_.blockLength != 0) {
    fail("one action wrote " + std::to_string(grown) + " lines to the results file, which is not whole blocks of " +
         std::to_string(adapter_.blockLength) + " lines");
    return;
  }
  // One action may save several blocks at once; the printout puts its rule between them.
  const size_t step = adapter_.blockLength > 0 ? static_cast<size_t>(adapter_.blockLength) : grown;
  for (size_t from = file.lines.size(); from < lines.size(); from += step)
    file.blocks.emplace_back(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + step));
  file.lines = std::move(lines);
  file.bytes = st.st_size;
  ++summary.saves;
  summary.savedLines += static_cast<long>(grown);
  Trail::get().note("  [saved " + std::to_string(grown) + " lines]");
}

void Monkey::checkPrintouts(const SavedFile& file, const std::vector<std::shared_ptr<ombrelle::RecordingSink>>& sinks,
                            RunSummary& summary) {
  for (const auto& sink : sinks) {
    if (sink->begun && !sink->ended && !sink->aborted) {
      fail("a printout was begun and neither finished nor abandoned");
      return;
    }
  }
  const ombrelle::RecordingSink* last = nullptr;
  for (const auto& sink : sinks)
    if (sink->ended) last = sink.get();
  if (!last) return;
  std::vector<std::vector<std::string>> shown = file.blocks;
  if (adapter_.printedLinesPerBlock > 0)
    for (auto& block : shown)
      if (block.size() > static_cast<size_t>(adapter_.printedLinesPerBlock))
        block.resize(static_cast<size_t>(adapter_.printedLinesPerBlock));
  const int missing = firstBlockNotPrinted(shown, last->pages);
  if (missing >= 0 && options_.verbose) {
    std::printf("--- the saved block:\n");
    for (const std::string& line : file.blocks[static_cast<size_t>(missing)]) std::printf("[%s]\n", line.c_str());
    std::printf("--- the printout:\n");
    for (const auto& page : last->pages)
      for (const std::string& line : page) std::printf("[%s]\n", line.c_str());
  }
  if (missing < 0 && !file.blocks.empty()) {
    summary.blocksFoundInPrintouts += static_cast<long>(file.blocks.size());
    ++summary.printoutsWithSavedBlocks;
  }
  if (missing >= 0)
    fail("saved block " + std::to_string(missing + 1) + " of " + std::to_string(file.blocks.size()) +
         " (first line \"" + file.blocks[static_cast<size_t>(missing)][0] + "\") is not in the printout");
}

void endEpisode(std::shared_ptr<void>& state, const std::string& temp) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    w->hide();
    w->deleteLater();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state.reset();
  ombrelle::Program::get().reset();
  ombrelle::setProgramClock(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(temp, ec);
}

void Monkey::runEpisode(long episode, RunSummary& summary) {
  std::mt19937_64 rng(episodeSeed(options_.seed, adapter_.name, episode));
  Trail& trail = Trail::get();
  trail.beginEpisode(episode, summary.actions);
  ++summary.episodes;
  auto log = [&](const std::string& entry) {
    trail.add(entry);
    if (options_.verbose) {
      std::printf("%s\n", entry.c_str());
      std::fflush(stdout);
    }
  };

  char pattern[] = "/tmp/ombrelle-exerciser-XXXXXX";
  if (!::mkdtemp(pattern)) {
    fail("no temporary folder could be made for the episode");
    return;
  }
  const std::string temp = pattern;
  ::setenv("TEMP", temp.c_str(), 1);
  // One episode in ten has nowhere to save: TEMP and the home folder both name a file, so no
  // results file can be made and every save and the printout must cope with that.
  const bool nowhere = std::uniform_int_distribution<int>(0, 9)(rng) == 0;
  const char* home = std::getenv("HOME");
  const std::string oldHome = home ? home : "";
  if (nowhere) {
    const std::string blocker = temp + "/not-a-folder";
    std::ofstream(blocker) << "x";
    ::setenv("TEMP", blocker.c_str(), 1);
    ::setenv("HOME", blocker.c_str(), 1);
  }

  ombrelle::Program& program = ombrelle::Program::get();
  program.reset();
  program.setName(adapter_.name);
  // Timers and paced runs wait on the episode's own clock: time passes only while the student
  // watches, so a seed replays the same run and an eight-second trace costs no real time.
  auto clock = std::make_shared<ombrelle::VirtualClock>();
  ombrelle::setProgramClock(clock);
  auto prompt = std::make_shared<HostilePrompt>(rng(), adapter_.boundaryAnswers, options_.maxPromptsPerAction);
  program.setPrompt(prompt);
  program.setRandom(std::make_shared<SeededRandom>(rng()));
  std::vector<std::shared_ptr<ombrelle::RecordingSink>> sinks;
  program.setPageSinkFactory([&sinks] {
    auto sink = std::make_shared<ombrelle::RecordingSink>();
    sinks.push_back(sink);
    return std::unique_ptr<ombrelle::PageSink>(new ombrelle::ForwardingSink(sink));
  });
  program.setTellHandler([&trail](const QString& message) {
    trail.note("  notice \"" + message.left(80).toStdString() + "\"");
  });
  bool ended = false;
  program.setEndHandler([&ended] { ended = true; });

  SavedFile file;
  std::shared_ptr<void> state;

  // One action: timed, with its prompts, notices and saved lines noted in the trail.
  auto act = [&](const std::string& label, const std::function<void()>& body) {
    log("#" + std::to_string(summary.actions) + " " + label);
    prompt->resetCount();
    const double cpuStart = options_.timings ? threadCpuMs() : 0;
    const auto start = std::chrono::steady_clock::now();
    trail.actionStarted();
    {
      ActionScope scope;
      inAction_ = true;
      if (options_.fpTraps) {
        std::feclearexcept(FE_ALL_EXCEPT);
        ::feenableexcept(FE_DIVBYZERO | FE_INVALID);
      }
      body();
      if (options_.fpTraps) ::fedisableexcept(FE_ALL_EXCEPT);
      inAction_ = false;
    }
    trail.actionFinished();
    const double ms = msSince(start);
    if (options_.timings) {
      ActionTimes& times = summary.times[label.substr(0, label.find(" (episode"))];
      times.wallMs.push_back(ms);
      times.cpuMs.push_back(threadCpuMs() - cpuStart);
    }
    if (ms > summary.slowestMs) {
      summary.slowestMs = ms;
      summary.slowestAction = label;
    }
    if (ms > options_.handlerLimitMs)
      fail("the handler of " + label + " ran for " + std::to_string(static_cast<long>(ms)) + " ms, over the limit of " +
           std::to_string(static_cast<long>(options_.handlerLimitMs)) + " ms");
    if (const std::string flagged = trail.takeFlaggedFault(); !flagged.empty()) fail(flagged);
    if (fault_.empty()) checkResultsFile(file, summary);
    if (ended) trail.note("  [program ended]");
  };

  // Deep episodes go far into the program before they end; the others end as often as not. A deep
  // episode keeps away from the endings and the ways out of an experiment under way until it has
  // saved a block (half of them), two or three; then it looks to the printout, as a student who
  // saved does, and after a while it ends as the others do.
  const bool deepEpisode = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
  const size_t deepSaves = std::max<size_t>(1, std::uniform_int_distribution<size_t>(0, 3)(rng));
  act("start the program (episode " + std::to_string(episode) + (deepEpisode ? ", deep" : "") +
          (nowhere ? ", nowhere to save" : "") + ")",
      [&] { state = adapter_.start(); });
  // The controls that have come into reach and not been clicked since: a student's eye goes to
  // what a step has just offered.
  std::set<std::string> inReach, fresh;
  const long firstAction = summary.actions;

  while (!ended && fault_.empty() && summary.actions < options_.actions) {
    settle();
    if (ended || !fault_.empty()) break;
    const std::vector<QWidget*> windows = visibleWindows();
    if (windows.empty()) {
      fail("no window is showing and the program has not ended: the student cannot go on or leave");
      break;
    }
    const std::vector<Target> targets = reachableTargets(windows);
    if (options_.names) {
      checkNames(windows);
      if (!fault_.empty()) break;
    }
    for (QWidget* window : windows) {
      for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window) summary.controls.insert(nameOf(window) + "/" + nameOf(b));
      for (ombrelle::Canvas* c : window->findChildren<ombrelle::Canvas*>())
        if (c->window() == window && c->clickable()) summary.controls.insert(nameOf(window) + "/" + nameOf(c));
    }
    for (const Target& t : targets) summary.reached.insert(t.path);
    // A form under a modal window is still in view: what it shows is not new when the window goes.
    std::set<std::string> nowInReach;
    for (const Target& t : windows.size() == 1 && windows[0]->isModal() ? reachableTargets(shownWindows()) : targets) {
      nowInReach.insert(t.path);
      if (!inReach.count(t.path)) fresh.insert(t.path);
    }
    for (auto it = fresh.begin(); it != fresh.end();) it = nowInReach.count(*it) ? std::next(it) : fresh.erase(it);
    inReach = std::move(nowInReach);
    ++summary.actions;
    const bool deep = deepEpisode && summary.actions - firstAction < options_.deepActions;
    const bool printing = deep && file.blocks.size() >= deepSaves;
    auto toPrint = [&](const Target& t) { return printing && named(adapter_.printControls, t.path); };
    auto heldBack = [&](const Target& t) {
      return deep && !toPrint(t) &&
             (named(adapter_.endingControls, t.path) || (!printing && named(adapter_.leavingControls, t.path)));
    };
    // A run or an animation under way: now and then (always, when nothing can be clicked, and in a
    // deep episode when only what it keeps away from could be) the student watches it for a while.
    if (!clock->idle() &&
        (targets.empty() || std::uniform_int_distribution<int>(0, 9)(rng) < 3 ||
         std::all_of(targets.begin(), targets.end(), heldBack))) {
      static constexpr double kWatchMs[] = {50, 250, 1000, 2000};
      const double ms = kWatchMs[std::uniform_int_distribution<int>(0, 3)(rng)];
      act("watch for " + std::to_string(static_cast<int>(ms)) + " ms", [&] { clock->advance(ms); });
      continue;
    }
    const int roll = std::uniform_int_distribution<int>(0, 999)(rng);
    if (targets.empty() && roll >= 500) {
      // Nothing to click: a paced run may have disabled everything; a student waits a moment.
      act("wait", [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
      continue;
    }
    // The close box is an ending too, which a deep episode keeps away from.
    const double closeBoxPerMille =
        deep ? static_cast<double>(options_.closeBoxPerMille) / options_.endingWeightDeep : options_.closeBoxPerMille;
    if (targets.empty() || roll < closeBoxPerMille) {
      QWidget* window = windows[std::uniform_int_distribution<size_t>(0, windows.size() - 1)(rng)];
      Target close{window, Target::CloseBox, nameOf(window) + " close box", nameOf(window)};
      act(close.label, [&] { perform(close, rng); });
      ++summary.clicks[close.label];
      if (ended) ++summary.endedByCloseBox;
      continue;
    }
    QWidget* front = QApplication::activeWindow();
    // Half the time, where the adapter knows the answer, the student chooses what one who knows
    // it would (a program without that hook draws nothing here, so its seeds run as they did).
    const Target* known = nullptr;
    if (adapter_.knownAnswer && std::uniform_int_distribution<int>(0, 1)(rng) == 0)
      if (QWidget* answer = front ? adapter_.knownAnswer(state.get(), front) : nullptr)
        for (const Target& t : targets)
          if (t.widget == answer) known = &t;
    // Else a student works mostly in the window in front, now and then in one behind it.
    std::vector<Target> pool;
    if (!known) {
      if (front && std::uniform_int_distribution<int>(0, 9)(rng) < 8)
        for (const Target& t : targets)
          if (t.widget && t.widget->window() == front) pool.push_back(t);
      if (pool.empty()) pool = targets;
    }
    std::vector<double> weights;
    for (const Target& t : pool) {
      weights.push_back(heldBack(t)          ? 1.0 / options_.endingWeightDeep
                        : toPrint(t)           ? options_.printWeight
                        : fresh.count(t.path)  ? options_.freshWeight
                                               : 1.0);
    }
    const Target& target =
        known ? *known : pool[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng)];
    const std::string label = (target.kind == Target::Picture ? "click picture " : "click ") + target.label;
    const size_t linesBefore = file.lines.size();
    act(label, [&] { perform(target, rng); });
    // A save button that goes away has told the student the block is saved: then it must be there.
    if (fault_.empty() && !ended && named(adapter_.saveControls, target.path) && target.widget &&
        target.widget->isHidden() && file.lines.size() == linesBefore)
      fail(target.label + " went away as after a save, but nothing was written to the results file" +
           (nowhere ? " (no results file could be made in this episode)" : ""));
    ++summary.clicks[target.label];
    summary.clicked.insert(target.path);
    fresh.erase(target.path);
  }

  if (ended) ++summary.endedByProgram;
  if (fault_.empty()) {
    settle();
    checkResultsFile(file, summary);
  }
  if (fault_.empty() && ended) checkPrintouts(file, sinks, summary);
  for (const auto& sink : sinks)
    if (sink->ended) ++summary.printouts;
  endEpisode(state, temp);
  if (home) ::setenv("HOME", oldHome.c_str(), 1);
  else ::unsetenv("HOME");
}

}  // namespace exerciser
