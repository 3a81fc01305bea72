#pragma once
// Amino acid analysis by hplc: the standards' and the sample's chromatograms as plans of steps.
// Time runs down the box (10 pixels a minute from the injection at y = 50 to y = 650), the signal
// to the right of the baseline at x = 60. A trace is a list of lines and of waits between them;
// the form replays it step by step so that the student watches it grow.
#include <string>
#include <vector>

#include "drawing_plan.h"
#include "peptide_state.h"
#include "random.h"

namespace peptide::hplc {

struct SampleChoice {
  const char* option;
  const char* caption;
  const char* name;  // `hplcsample`, also the sample trace's title
  int sample;        // `sampleno`: the sample's count column
};

inline constexpr SampleChoice kSamples[5] = {
    {"Option1", "the intact peptide", "original peptide", kIntact},
    {"Option2", "trypsin fragment 1", "trypsin fragment 1", kTrypsinFragment1},
    {"Option3", "trypsin fragment 2", "trypsin fragment 2", kTrypsinFragment2},
    {"Option4", "chymotrypsin fragment 1", "chymotrypsin fragment 1", kChymotrypsinFragment1},
    {"Option5", "chymotrypsin fragment 2", "chymotrypsin fragment 2", kChymotrypsinFragment2},
};

// Seconds between drawing steps.
inline constexpr double kDelay = 0.015;

// The standards box's text: 39 lines of 16 pixels, the title on line 1 and each amino acid's name
// on the line beside its peak.
inline constexpr int kLabelLineCount = 39;
inline constexpr int kLabelLinePixels = 16;
std::vector<std::string> standardsLabelLines();
// Top of text line k (from 1) in pixels, so a form with another font keeps each name by its peak.
constexpr int labelLineTop(int line) { return kLabelLinePixels * (line - 1); }

// The sample box's one line of text.
std::string sampleTitle(const std::string& name);

// The light grey grid under both traces, kept in the boxes' drawing.
inline constexpr ombrelle::Rgb kGridColour{200, 200, 200};
ombrelle::DrawingPlan grid();

// One line of a trace. A trace is drawn onto the screen as it grows, not into the kept drawing,
// in the colour of the box it grows in, so its lines are not strokes of a drawing plan.
struct Segment {
  double x1;
  double y1;
  double x2;
  double y2;
};

struct Step {
  enum class Kind { Wait, Line };
  Kind kind;
  Segment line;  // for a Line
};
using Trace = std::vector<Step>;

// The fifteen equal standard peaks: one wait per peak, the noise between peaks unpaced. One draw
// per noise step and one per peak, in drawing order.
Trace standardsTrace(ombrelle::Random& random);

// The sample's peaks, 100 pixels out per residue of that amino acid in the sample: a wait before
// every noise step and every peak line, one more before the unpaced noise after the last peak.
Trace sampleTrace(const State& state, int sample, ombrelle::Random& random);

}  // namespace peptide::hplc
