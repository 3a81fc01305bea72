// The exerciser: a seeded random student for every program built so far.
//   exerciser [--program NAME|all] [--seed N] [--actions N] [--episode K] [--limit-ms N] [--fp-traps]
//             [--timings] [--names] [--verbose] [--list]
// Prints the seed first; on a failure prints the seed, the last actions and the commands that
// replay it, and exits with 1.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "adapter.h"
#include "event_clock.h"
#include "monkey.h"
#include "offscreen_screen.h"
#include "program.h"
#include "trail.h"

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "%s\nusage: exerciser [--program NAME|all] [--seed N] [--actions N per program] [--episode K]\n"
               "                 [--limit-ms N] [--fp-traps] [--timings] [--names] [--verbose] [--list]\n",
               why);
  return 2;
}

bool readNumber(const char* text, unsigned long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && end && *end == '\0' && end != text && text[0] != '-';
}

// Qt's messages go to the error stream as usual, but the offscreen platform's remarks about what it
// cannot do (raise a window, find a runtime folder) say nothing about the programs.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains("does not support raise()") || message.contains("XDG_RUNTIME_DIR")) return;
  std::fprintf(stderr, "[Qt] %s\n", message.toLocal8Bit().constData());
  exerciser::Trail::get().note("  [Qt: " + message.toStdString() + "]");
  // Qt names a value that is not a number when one reaches the painter or a layout.
  if (message.contains("NaN") || message.contains("infinite", Qt::CaseInsensitive))
    exerciser::Trail::get().flagFault("a value that is not finite reached Qt: " + message.toStdString());
  if (type == QtFatalMsg) {
    exerciser::Trail::get().report(stderr, "Qt's fatal message: " + message.toStdString());
    std::_Exit(4);
  }
}

double quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

// Each kind of action, slowest first by its processor time: how often, the median and the highest
// of its wall time and of its processor time, and the processor time of its first run (which pays
// for what Qt loads once: fonts, glyphs, the printer).
void printTimes(const exerciser::RunSummary& s) {
  std::vector<std::pair<double, std::string>> order;
  for (const auto& [label, times] : s.times) order.emplace_back(quantile(times.cpuMs, 1), label);
  std::sort(order.rbegin(), order.rend());
  std::printf("  %6s  %9s %9s  %9s %9s %9s  action\n", "count", "wall med", "wall max", "cpu med", "cpu max",
              "cpu first");
  for (const auto& [slowest, label] : order) {
    const exerciser::ActionTimes& t = s.times.at(label);
    std::printf("  %6zu  %9.2f %9.2f  %9.2f %9.2f %9.2f  %s\n", t.wallMs.size(), quantile(t.wallMs, 0.5),
                quantile(t.wallMs, 1), quantile(t.cpuMs, 0.5), slowest, t.cpuMs.front(), label.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  exerciser::RunOptions options;
  options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000ULL;
  std::string only = "all";
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](unsigned long long& out) {
      if (i + 1 >= argc || !readNumber(argv[i + 1], out)) return false;
      ++i;
      return true;
    };
    unsigned long long n = 0;
    if (arg == "--program" && i + 1 < argc) only = argv[++i];
    else if (arg == "--seed" && value(n)) options.seed = n;
    else if (arg == "--actions" && value(n)) options.actions = static_cast<long>(n);
    else if (arg == "--episode" && value(n)) options.firstEpisode = static_cast<long>(n);
    else if (arg == "--limit-ms" && value(n)) options.handlerLimitMs = static_cast<double>(n);
    else if (arg == "--verbose") options.verbose = true;
    else if (arg == "--fp-traps") options.fpTraps = true;
    else if (arg == "--timings") options.timings = true;
    else if (arg == "--names") options.names = true;
    else if (arg == "--list") list = true;
    else return usage(("not understood: " + arg).c_str());
  }

  const std::vector<exerciser::ProgramAdapter> adapters = exerciser::adapters();
  if (list) {
    for (const auto& adapter : adapters) std::printf("%s\n", adapter.name.c_str());
    return 0;
  }
  std::vector<exerciser::ProgramAdapter> chosen;
  for (const auto& adapter : adapters)
    if (only == "all" || only == adapter.name) chosen.push_back(adapter);
  if (chosen.empty()) return usage(("no program named " + only + " is built").c_str());

  // Headless unless told otherwise, on a screen of the size the forms are designed for: the
  // offscreen platform's own screen is smaller than the design area, which would leave the
  // buttons at its right edge outside the window where no student could click them.
  ombrelle::testing::useLargeOffscreenScreen();
  qInstallMessageHandler(onQtMessage);
  exerciser::TimedApplication app(argc, argv);
  ombrelle::setUpApplication(app, "exerciser");

  exerciser::Trail::get().setCommand(argv[0]);
  exerciser::installDeathReport();
  exerciser::installExitGuard();
  exerciser::startHangWatchdog(30);

  std::printf("exerciser: seed %llu (replay with --seed %llu)\n", static_cast<unsigned long long>(options.seed),
              static_cast<unsigned long long>(options.seed));
  if (options.verbose) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect g = screen->availableGeometry();
      std::printf("screen %dx%d\n", g.width(), g.height());
    }
  }
  int status = 0;
  for (const auto& adapter : chosen) {
    exerciser::Monkey monkey(adapter, options);
    const exerciser::RunSummary s = monkey.run();
    std::printf("%s: %ld actions in %ld episodes (%ld ended, %ld by a close box), %ld saves (%ld lines), "
                "%ld printouts (%ld holding saved blocks, %ld blocks found in them), %zu of %zu controls clicked, "
                "slowest action %.0f ms (%s)\n",
                adapter.name.c_str(), s.actions, s.episodes, s.endedByProgram, s.endedByCloseBox, s.saves,
                s.savedLines, s.printouts, s.printoutsWithSavedBlocks, s.blocksFoundInPrintouts, s.clicked.size(),
                s.controls.size(), s.slowestMs, s.slowestAction.c_str());
    // What the run never tried: controls shown to the student but never clicked, and controls of a
    // showing form that were never there to click (hidden, disabled or covered every time).
    std::string unclicked, unreached;
    for (const std::string& control : s.controls) {
      if (s.clicked.count(control)) continue;
      (s.reached.count(control) ? unclicked : unreached) += " " + control;
    }
    if (!unclicked.empty()) std::printf("  never clicked:%s\n", unclicked.c_str());
    if (!unreached.empty()) std::printf("  never reachable:%s\n", unreached.c_str());
    if (options.verbose)
      for (const auto& [control, count] : s.clicks) std::printf("  %6ld  %s\n", count, control.c_str());
    if (options.timings) printTimes(s);
    std::fflush(stdout);
    if (!s.fault.empty()) {
      status = 1;
      break;
    }
  }
  std::printf(status == 0 ? "exerciser: every check held\n" : "exerciser: FAILED\n");
  std::fflush(stdout);
  exerciser::markRunFinished();
  return status;
}
