// Enzyme's, Urea's and Quorvel's handlers at their largest, on the real clock, in shown windows:
// each program started afresh and taken through its heaviest path by its own controls, several
// rounds over (Enzyme: five series of 101 rows incubated for 60 minutes with inhibitor A up to
// 100 mmol/L; Urea: the four sets and their curves at 500 mmol/L ammonium and 100 mmol/L amino acid;
// Quorvel: every study form made and nine weeks of food intake). For each handler it prints the
// first run (which pays for the fonts and glyphs Qt loads once), the median and the highest, in
// wall time and in the processor time of the main thread (which load on the machine does not
// inflate), and the repaint that follows. Exits with 1 when a handler's processor time, or the
// median of its wall time, goes over 16 ms: one frame.
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/handlers_bench [ROUNDS]     (or on a display)
#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../energy-balance/form1.h"
#include "../energy-balance/quorvel_state.h"
#include "../enzyme-assay/enzyme1.h"
#include "../enzyme-assay/enzyme_state.h"
#include "../urea/urea1.h"
#include "../urea/urea_state.h"
#include "bench_support.h"
#include "program.h"
#include "prompt.h"
#include "start_program.h"

namespace {

using Steady = std::chrono::steady_clock;

struct Times {
  std::vector<double> wall, cpu, repaint;
};
std::map<std::string, Times> times;
std::vector<std::string> order;  // first seen first
std::shared_ptr<ombrelle::ScriptedPrompt> prompt;

// Runs one handler (with the prompt's answers ready), then lets the windows repaint.
template <class Body>
void timed(const std::string& name, Body body) {
  if (!times.count(name)) order.push_back(name);
  Times& t = times[name];
  const double cpu = bench::threadCpuMs();
  const auto start = Steady::now();
  body();
  t.wall.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
  t.cpu.push_back(bench::threadCpuMs() - cpu);
  const auto painted = Steady::now();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  t.repaint.push_back(std::chrono::duration<double, std::milli>(Steady::now() - painted).count());
}

// The shown window of that name (its object name), and its control of that name.
QAbstractButton* control(const char* form, const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == form)
      if (auto* b = w->findChild<QAbstractButton*>(name); b && b->isVisible()) return b;
  std::fprintf(stderr, "handlers_bench: no %s/%s is showing\n", form, name);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) std::fprintf(stderr, "  showing: %s\n", qPrintable(w->objectName()));
  std::exit(2);
}

void click(const char* form, const char* name, std::initializer_list<const char*> answers = {}) {
  QAbstractButton* b = control(form, name);
  for (const char* a : answers) prompt->push(std::string(a));
  timed(std::string(form) + "/" + name, [b] { b->click(); });
  if (prompt->pending() != 0) {
    std::fprintf(stderr, "handlers_bench: %s/%s left %zu answers unasked\n", form, name, prompt->pending());
    std::exit(2);
  }
}

template <class State, class StartForm>
std::unique_ptr<ombrelle::StartedProgram> start(const char* name) {
  ombrelle::Program& program = ombrelle::Program::get();
  program.reset();
  program.setName(name);
  prompt = std::make_shared<ombrelle::ScriptedPrompt>();
  program.setPrompt(prompt);
  program.setTellHandler([](const QString&) {});
  program.setEndHandler([] {});
  std::unique_ptr<ombrelle::StartedProgram> started;
  timed(std::string(name) + " start", [&] { started = ombrelle::startProgram<State, StartForm>(); });
  return started;
}

void enzymeRound() {
  auto program = start<enzyme::State, enzyme::enzyme1>("Enzyme");
  click("enzyme1", "Option1");
  click("enzyme1", "Command2");
  for (int experiment = 0; experiment < 2; ++experiment) {
    click("enzassay", "Option5", {"0", "250"});  // vary the substrate from 0 to 250 mmol/L
    click("enzassay", "rangeOK");
    click("enzassay", "changetime", {"60"});
    click("enzassay", "Option7");   // inhibitor A
    click("enzassay", "Option11");  // up to 100 mmol/L
    click("enzassay", "incubate");
    click("enzassay", "savethese");
    click("enzassay", "morexpts");
  }
}

void ureaRound() {
  auto program = start<urea::UreaState, urea::Urea1>("Urea");
  for (const char* aminoAcid : {"arginine", "ornithine", "citrulline"}) {
    click("urea1", aminoAcid, {"500", "100"});
    click("urea1", "incubate");
    click("urea1", "printthese");
    click("urea1", "morexpts");
  }
}

void quorvelRound() {
  auto program = start<quorvel::QuorvelState, quorvel::Form1>("Quorvel");
  click("Form1", "Option1");
  click("Form1", "energyOK");
  click("Form1", "goactivity");
  click("person", "studythis");
  click("person", "Command7");  // food intake
  click("varyen", "Option3");
  for (int week = 1; week <= 9; ++week) {
    click("varyen", "Command2");
    if (week < 9) click("varyen", "anotherweek");
  }
  click("varyen", "printit");
  click("varyen", "treadmill");
  click("exercise", "goactivity");
  click("person", "studythis");
  click("person", "Command6");  // the energy diary
}

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  bench::offscreenWithoutDisplay();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  char pattern[] = "/tmp/ombrelle-bench-XXXXXX";
  const std::string temp = ::mkdtemp(pattern);
  setenv("TEMP", temp.c_str(), 1);
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "handlers_bench");

  for (int round = 0; round < rounds; ++round) {
    enzymeRound();
    ureaRound();
    quorvelRound();
  }

  bool over = false;
  std::printf("%-26s %6s  %8s %8s %8s  %8s %8s  %8s\n", "handler (ms)", "runs", "first", "wall med", "wall max",
              "cpu med", "cpu max", "repaint");
  for (const std::string& name : order) {
    const Times& t = times[name];
    const double cpuMax = quantile(t.cpu, 1), wallMedian = quantile(t.wall, 0.5);
    if (cpuMax > 16 || wallMedian > 16) over = true;
    std::printf("%-26s %6zu  %8.2f %8.2f %8.2f  %8.2f %8.2f  %8.2f%s\n", name.c_str(), t.wall.size(), t.wall.front(),
                wallMedian, quantile(t.wall, 1), quantile(t.cpu, 0.5), cpuMax, quantile(t.repaint, 0.5),
                cpuMax > 16 || wallMedian > 16 ? "  over 16 ms" : "");
  }
  std::error_code ec;
  std::filesystem::remove_all(temp, ec);
  return over ? 1 : 0;
}
