/*
 * Builds the oxygen-electrode trace step by step and writes its state back as it goes. Run holds
 * the pen position and counters in the State it is given: the constructor counts the run and
 * places the pen, and each call to next adds one red segment and one run-file figure. Blue marks
 * and the case change happen as steps 100 and 200 begin. The case is decided only when the
 * additions begin, from the state's choices, and it fixes which model update the remaining 600
 * steps use. runWhole drives a Run to the end and collects its strokes and file lines behind the
 * two header lines.
 */
#include "trace.h"

#include "format.h"
#include "incubation.h"
#include "parse.h"

namespace brennick::trace {

namespace {

// The starting oxygen used, which is also the divisor in traceY, so the first point sits 2.5 × 345
// below y 517.
constexpr double kStartO2used = 1327;
// 800 steps × 10 twips span the grid exactly, from 1450 to 9450.
constexpr double kStepTwips = 10;
// Both marks end above the 100 % line at 690.
constexpr double kMitochondriaMarkTop = 300, kAdditionsMarkTop = 500;
// An uncoupled run uses these in place of the chosen ADP and P/O.
constexpr double kUncoupledADP = 2000, kUncoupledPO = 2.2;
constexpr double kUncoupledFloor = 1, kCoupledFloor = 15;

}  // namespace

// Verticals every 2000 twips give 5 lines from 1450 to 9450. Horizontals every 900 give 11 lines
// from 690 to 9690, ten bands of 10 % each.
DrawingPlan recorderFrame() {
  DrawingPlan frame;
  for (int i = 0; i <= 4; ++i) {
    const double x = kGridLeft + 2000 * i;
    frame.push_back(ombrelle::line(x, kFullLine, x, kEmptyLine, kGridGrey));
  }
  for (int i = 0; i <= 10; ++i) {
    const double y = kFullLine + 900 * i;
    frame.push_back(ombrelle::line(kGridLeft, y, kGridRight, y, kGridGrey));
  }
  frame.push_back(ombrelle::line(kGridLeft, kFullLine, 450, kFullLine, kGridGrey));
  frame.push_back(ombrelle::line(kGridLeft, kEmptyLine, 450, kEmptyLine, kGridGrey));
  return frame;
}

std::string legendText() { return " oxygen saturation \r\n\n100% = \r\n1000 nmol O "; }

std::string additionsText(const State& state) { return "ADP + " + state.inhibitor + " + " + state.dnp; }

const char* caseName(RunCase c) {
  switch (c) {
    case RunCase::Inhibited: return "inhibited";
    case RunCase::State4: return "state 4";
    case RunCase::Uncoupled: return "uncoupled";
    case RunCase::Coupled: return "coupled";
  }
  return "";
}

// The first test that holds wins. A blocked chain beats everything. State 4 needs no DNP, with
// either no ADP or oligomycin. With DNP, only the listed inhibitors uncouple, and rotenone and
// amytal reach that test only with a substrate other than malate. Anything left is coupled.
RunCase runCase(const State& state) {
  const bool malate = state.substratename == "malate";
  const std::string& inhibitor = state.inhibitor;
  const bool noDnp = state.dnp == "no dinitrophenol";
  if ((malate && inhibitor == "rotenone") || (malate && inhibitor == "amytal") || inhibitor == "potassium cyanide" ||
      inhibitor == "antimycin A")
    return RunCase::Inhibited;
  // ADP is compared as chosen, before a coupled run multiplies it by 1000.
  if ((state.ADP == 0 && noDnp) || (inhibitor == "oligomycin" && noDnp)) return RunCase::State4;
  if (state.dnp == "dinitrophenol" && (inhibitor == "no inhibitor" || inhibitor == "oligomycin" ||
                                       inhibitor == "rotenone" || inhibitor == "amytal"))
    return RunCase::Uncoupled;
  return RunCase::Coupled;
}

// Linear in s: s = 0 gives 517, and s = 1327 gives 517 + 345 × tracescale (1379.5 at 2.5).
double traceY(double s, double tracescale) { return 517 + tracescale * (345 * (s / 1327)); }

// Truncated, not rounded: 1379.5 / (2.5 × 0.69) = 799.7 gives 799.
double runFileFigure(double y, double tracescale) { return ombrelle::intPart(y / (tracescale * 0.69)); }

// v is at most 100, reached as D falls to 1. The floor (1 or 15 in this file) keeps ADP in the
// 10000/ADP and product terms from reaching zero. It is applied only before the subtraction, so
// the returned ADP can end below it.
double rateLawStep(double O, RateLaw& law, double& ADP, double PO) {
  if (!(ADP > law.floor)) ADP = law.floor;
  const double D = 1 + 1100 / O + 10000 / ADP + 1000 / law.S + 1.1e10 / ((O * ADP) * law.S);
  const double v = 0.02 * (5000 / D);
  law.S = law.S - v;
  ADP = ADP - PO * v;
  return v;
}

// ADP is formatted by adpNmol, so 0.75 reads "750"; exptno must already be counted by Run.
std::vector<std::string> runFileHeader(const State& state) {
  return {"Expt " + ombrelle::plainNumber(static_cast<double>(state.exptno)) +
              "     Incubation of mitochondria with " + state.substratename + " and " +
              incubation::adpNmol(state.ADP) + " nmol ADP",
          "           with " + state.inhibitor + " and " + state.dnp};
}

// Runs share the State, so exptno climbs by one per run and the pen always restarts at x 1450, y
// 1379.5.
Run::Run(State& state, ombrelle::Random& random) : state_(state), random_(random) {
  state_.tracescale = 2.5;
  state_.exptno += 1;
  state_.oldx = kGridLeft;
  o2used_ = kStartO2used;
  state_.oldy = traceY(o2used_, state_.tracescale);
}

// Draws from 0 to just under 1 give rates from 4 to just under 6; 0.25 gives 4.5.
double Run::drawRestingRate() { return 2 * random_.uniform() + 4; }

// Called before the step's noise draw and red segment, so the mark is drawn first and the rate
// takes the draw ahead of the noise.
void Run::beginMitochondria(Step& step) {
  step.strokes.push_back(ombrelle::line(state_.oldx, state_.oldy, state_.oldx, kMitochondriaMarkTop, kMarkBlue));
  restingRate_ = drawRestingRate();
  step.showText1 = true;
}

// The scale-up happens only here. A coupled run turns ADP 0.75 into 750 nmol, and both rate-law
// cases take S = 2.5 × substratum × 1000 (10 gives 25000). Inhibited and coupled runs draw nothing
// here, so only state 4 adds a draw.
void Run::beginAdditions(Step& step) {
  step.strokes.push_back(ombrelle::line(state_.oldx, state_.oldy, state_.oldx, kAdditionsMarkTop, kMarkBlue));
  case_ = trace::runCase(state_);
  switch (*case_) {
    case RunCase::Inhibited:
      break;
    case RunCase::State4:
      restingRate_ = drawRestingRate();
      step.showText1 = true;
      break;
    case RunCase::Uncoupled:
      law_ = {(2.5 * state_.substratum) * 1000, kUncoupledFloor};
      state_.ADP = kUncoupledADP;
      state_.PO = kUncoupledPO;
      break;
    case RunCase::Coupled:
      law_ = {(2.5 * state_.substratum) * 1000, kCoupledFloor};
      state_.ADP = state_.ADP * 1000;
      break;
  }
  step.showText2 = true;
}

Step Run::next() {
  Step step;
  // Past the end, an empty step with no draw and no stroke.
  if (done()) return step;
  if (taken_ == kBufferSteps) beginMitochondria(step);
  if (taken_ == kBufferSteps + kMitochondriaSteps) beginAdditions(step);

  const double x = state_.oldx + kStepTwips;
  // The phase's model update. A resting rate moves the oxygen used before the point is computed;
  // a rate-law step computes the point from the oxygen used before it and moves on after.
  const bool additions = taken_ >= kBufferSteps + kMitochondriaSteps;
  const bool restingRate = additions ? *case_ == RunCase::State4 : taken_ >= kBufferSteps;
  const bool rateLaw = additions && (*case_ == RunCase::Uncoupled || *case_ == RunCase::Coupled);
  double uptakeAfterPoint = 0;
  if (restingRate) o2used_ += restingRate_;
  // The uptake is 13 v, held back until the point has been drawn.
  if (rateLaw) uptakeAfterPoint = 13 * rateLawStep(o2used_, law_, state_.ADP, state_.PO);
  // Noise of ±100 around the oxygen used; a draw of 0.5 leaves it unchanged.
  step.s = (o2used_ - 100) + 200 * random_.uniform();
  const double y = traceY(step.s, state_.tracescale);
  step.strokes.push_back(ombrelle::line(state_.oldx, state_.oldy, x, y, kTraceRed));
  state_.oldx = x;
  state_.oldy = y;
  o2used_ += uptakeAfterPoint;
  step.fileLine = ombrelle::numberForm(runFileFigure(y, state_.tracescale));
  ++taken_;
  return step;
}

WholeRun runWhole(State& state, ombrelle::Random& random) {
  WholeRun whole;
  Run run(state, random);
  // Headed after the constructor has counted the run, so the header shows the new number.
  whole.fileLines = runFileHeader(state);
  while (!run.done()) {
    Step step = run.next();
    whole.strokes.insert(whole.strokes.end(), step.strokes.begin(), step.strokes.end());
    whole.fileLines.push_back(step.fileLine);
  }
  // Safe to dereference: all 800 steps have run, so step 200 has set the case.
  whole.runCase = *run.runCase();
  return whole;
}

}  // namespace brennick::trace
