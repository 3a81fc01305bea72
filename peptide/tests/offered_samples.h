#pragma once
// Which cleavage fragments are offered as samples, for a peptide and the enzymes chosen so far:
// one table that the model's test and the hplc form's test both run, so the two cannot drift.
#include <array>
#include <ostream>
#include <string>

#include "case_name.h"
#include "peptide.h"

namespace peptide::testing {

struct OfferCase {
  const char* name;
  std::array<int, 8> residues;
  int trypsinChosen;
  int chymotrypsinChosen;
  bool trypsinOffered;
  bool chymotrypsinOffered;
};

inline void PrintTo(const OfferCase& row, std::ostream* os) { *os << row.name; }

inline constexpr std::array<int, 8> kCutByBoth{kAsp, kGlu, kSer, kLys, kPhe, kGly, kAla, kVal};
// No chymotrypsin residue at 4 or 5 (as a peptide taken up from code numbers can be): nothing of
// chymotrypsin's to offer even once it is chosen.
inline constexpr std::array<int, 8> kCutByTrypsinOnly{kAsp, kGlu, kSer, kLys, kArg, kGly, kAla, kVal};

inline const OfferCase kOfferCases[] = {
    {"NoEnzymeChosen", kCutByBoth, 0, 0, false, false},
    {"TrypsinChosen", kCutByBoth, 1, 0, true, false},
    {"ChymotrypsinChosen", kCutByBoth, 0, 1, false, true},
    {"BothChosen", kCutByBoth, 1, 1, true, true},
    {"ChymotrypsinChosenButItDoesNotCut", kCutByTrypsinOnly, 1, 1, true, false},
};

inline std::string offerCaseName(const ::testing::TestParamInfo<OfferCase>& info) {
  return ombrelle::testing::rowNames<OfferCase>([](const OfferCase& r) { return std::string(r.name); })(info);
}

}  // namespace peptide::testing
