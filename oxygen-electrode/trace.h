#pragma once
// The oxygen trace of one incubation: 800 steps in three phases (buffer, mitochondria, then the
// additions), each step a red segment on the recorder canvas and a line of the run file. The
// trace's level follows the oxygen used so far: flat, rising at a random resting rate, or
// following the rate law, in which oxygen uptake depends on the ADP left and is coupled to ADP
// use by the P/O ratio.
//
// Draws, in order: one per step of the buffer phase (100); the resting rate; one per step of the
// mitochondria phase (100); a new resting rate for a state 4 run only; one per step of the
// additions (600). Brennick never seeds its generator, so every start draws the same sequence.
#include <optional>
#include <string>
#include <vector>

#include "brennick_state.h"
#include "drawing_plan.h"
#include "random.h"

namespace brennick::trace {

using ombrelle::Rgb;
inline constexpr Rgb kGridGrey{0xC0, 0xC0, 0xC0};  // the canvas's foreground colour
inline constexpr Rgb kTraceRed{255, 0, 0};
inline constexpr Rgb kMarkBlue{0, 0, 255};

// Every stroke of the trace canvas is a line, in twips from its top left corner.
using ombrelle::DrawingPlan;
using ombrelle::Stroke;

// The recorder's frame, drawn before the first step: the grid's verticals and horizontals, then
// the two ticks at 100 % and 0 %.
inline constexpr double kGridLeft = 1450, kGridRight = 9450;
inline constexpr double kFullLine = 690, kEmptyLine = 9690;  // 100 % and 0 % oxygen saturation
DrawingPlan recorderFrame();

// The canvas's labels.
inline constexpr const char* kText1 = "mitochondria";
inline constexpr const char* kLabel1 = "100 %";
inline constexpr const char* kLabel3 = "0 %";
std::string legendText();                // Label2
std::string additionsText(const State& state);  // Text2: "ADP + <inhibitor> + <dnp>"

enum class RunCase { Inhibited, State4, Uncoupled, Coupled };
const char* caseName(RunCase c);
// The case of the additions: the first test that holds, in this order.
RunCase runCase(const State& state);

// Where a model value s stands on the canvas.
double traceY(double s, double tracescale);
// The run file's figure for a point.
double runFileFigure(double y, double tracescale);

// The substrate pool and the floor of a rate-law run.
struct RateLaw {
  double S;      // substrate pool
  double floor;  // ADP is kept at least at this level
};
// One step of the rate law with O the oxygen used so far: raises ADP to the floor when it is not
// above it, takes v from the substrate pool and PO x v from ADP, and returns v (the new oxygen
// used is O + 13 v).
double rateLawStep(double O, RateLaw& law, double& ADP, double PO);

// The run file's two header lines for the state's run number and choices.
std::vector<std::string> runFileHeader(const State& state);

inline constexpr int kBufferSteps = 100, kMitochondriaSteps = 100, kAdditionSteps = 600;
inline constexpr int kSteps = kBufferSteps + kMitochondriaSteps + kAdditionSteps;
inline constexpr double kStepSeconds = 0.01;

// What one step adds: the strokes in drawing order (a phase's blue mark before the step's red
// segment), the labels shown with it, and the run file's line.
struct Step {
  DrawingPlan strokes;
  bool showText1 = false;
  bool showText2 = false;
  std::string fileLine;
  double s = 0;  // the model value drawn
};

// One run, taken a step at a time so that a paced run can draw each segment as it is made.
// Starting a run counts it (exptno), sets the trace scale and puts the pen at the first point;
// the steps write the pen (oldx, oldy) and, in the additions, ADP and PO back to the state.
class Run {
 public:
  Run(State& state, ombrelle::Random& random);

  bool done() const { return taken_ == kSteps; }
  int stepsTaken() const { return taken_; }
  Step next();

  // Known once the additions have begun.
  std::optional<RunCase> runCase() const { return case_; }

 private:
  void beginMitochondria(Step& step);
  void beginAdditions(Step& step);
  double drawRestingRate();

  State& state_;
  ombrelle::Random& random_;
  int taken_ = 0;
  double o2used_ = 1327;
  double restingRate_ = 0;
  std::optional<RunCase> case_;
  RateLaw law_{0, 0};
};

// A whole run at once: the strokes and labels in order, and the run file's 802 lines.
struct WholeRun {
  DrawingPlan strokes;  // the red segments and the two blue marks, without the frame
  std::vector<std::string> fileLines;
  RunCase runCase = RunCase::Coupled;
};
WholeRun runWhole(State& state, ombrelle::Random& random);

}  // namespace brennick::trace
