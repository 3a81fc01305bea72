#pragma once
// The assay of the ten plasma samples: a standard curve of ten oestradiol standards in duplicate,
// and each sample extracted twice with a recovery of its own and half of each extract assayed;
// four tables, the standard curve with the samples on it, and two 20-line results blocks.
#include <string>
#include <vector>

#include "binding.h"
#include "display.h"
#include "mondrit_state.h"
#include "random.h"
#include "value.h"

namespace mondrit::assay {

inline constexpr int kStandards = 10;
inline constexpr double kStandard[kStandards] = {4, 8, 12, 16, 24, 32, 48, 64, 96, 128};

// Tab columns of the counts of the standards (res2) and of the samples (res4).
inline constexpr ColumnTable kStandardColumns = {{{5, 11}, {4, 12}, {3, 11}, {2, 9}, {1, 8}}};
inline constexpr ColumnTable kSampleColumns = {{{5, 13}, {4, 12}, {3, 11}, {2, 10}, {1, 9}}};

// The volume options: 0.25, 0.5 and 1.5 mL are kept as fractions, 1 and 2 as whole numbers.
ombrelle::Value volumeOfOption(int option);  // option 1 to 5

// A recovery of 90 + 9 r per cent in single precision, kept as its one-decimal text.
std::string recoveryText(ombrelle::Random& random);

// The count of one sample duplicate: the recovery per cent, as its text reads, added to the
// counts of the reading.
double sampleCount(const std::string& recovery, double reading);

struct Run {
  BoxLines standardsHeading;  // Picture2
  BoxLines samplesHeading;    // Picture3
  BoxLines standards;         // res1
  BoxLines standardCounts;    // res2
  BoxLines recoveries;        // res3
  BoxLines sampleCounts;      // res4
  std::string heading;        // Label13
  std::string axisTop;        // Label3
  int scale = 1;
  GraphPlan graph;  // graph1
};

// Fills results rows 1 to 10: column 1 the standard; 2, 3 its counts; 4, 5 the sample's
// recoveries (texts); 6, 7 its noise-free per cent bound; 8, 9 the fmol assayed; 10, 11 its
// counts. 60 draws: the standards' twenty (first duplicate first) before the samples', which come
// per sample as recovery 1, recovery 2, reading 1, reading 2.
Run run(State& state, int antiserum, int dilution, const ombrelle::Value& extracted, ombrelle::Random& random);

// The standards' block and the samples' block: 40 lines.
std::vector<std::string> blocks(const State& state, int antiserum, int dilution, const ombrelle::Value& extracted);

}  // namespace mondrit::assay
