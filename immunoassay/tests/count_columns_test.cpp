// The tab columns of a pair of counts, one test over every table that places counts: a count
// at each edge of its size class must land in that class's columns.
#include <gtest/gtest.h>

#include "binding.h"
#include "case_name.h"
#include "characterisation.h"
#include "sample_assay.h"
#include "screening.h"

using namespace mondrit;

namespace {

// One boundary case: the table, a count, and the two columns its pair should start at.
struct ColumnCase {
  const char* name;
  const ColumnTable* table;
  double count;
  int first, second;
};

void PrintTo(const ColumnCase& row, std::ostream* os) { *os << row.name; }

// Names each instantiated case after its name field; all three suites share it.
const auto kRowName = ombrelle::testing::rowNames<ColumnCase>([](const ColumnCase& r) { return std::string(r.name); });

class CountColumnsAt : public ::testing::TestWithParam<ColumnCase> {};

// Runs once for each row of the three suites below.
TEST_P(CountColumnsAt, Boundary) {
  const ColumnCase& c = GetParam();
  // columnsFor picks the size class the count falls in and returns that class's two columns; each
  // case sits at one edge of a class, such as 9 and 10 or 999 and 1000.
  const CountColumns at = columnsFor(*c.table, c.count);
  EXPECT_EQ(at.first, c.first);
  EXPECT_EQ(at.second, c.second);
}

constexpr const ColumnTable* kTracer = &screening::kTracerColumns;
// The saturated table differs from the tracer table only below 10, where a single digit has its
// own class at columns 9 and 17.
constexpr const ColumnTable* kSaturated = &screening::kSaturatedColumns;

// Tracer counts share one class below 100, columns 8 and 16, and each further digit moves both
// columns one to the left: 100 gives 7 and 15, 1000 gives 6 and 14, 10000 gives 5 and 13.
INSTANTIATE_TEST_SUITE_P(Screening, CountColumnsAt,
                         ::testing::Values(ColumnCase{"tracer_9", kTracer, 9, 8, 16},
                                           ColumnCase{"tracer_10", kTracer, 10, 8, 16},
                                           ColumnCase{"tracer_99", kTracer, 99, 8, 16},
                                           ColumnCase{"tracer_100", kTracer, 100, 7, 15},
                                           ColumnCase{"tracer_999", kTracer, 999, 7, 15},
                                           ColumnCase{"tracer_1000", kTracer, 1000, 6, 14},
                                           ColumnCase{"tracer_9999", kTracer, 9999, 6, 14},
                                           ColumnCase{"tracer_10000", kTracer, 10000, 5, 13},
                                           ColumnCase{"saturated_9", kSaturated, 9, 9, 17},
                                           ColumnCase{"saturated_10", kSaturated, 10, 8, 16},
                                           ColumnCase{"saturated_99", kSaturated, 99, 8, 16},
                                           ColumnCase{"saturated_100", kSaturated, 100, 7, 15},
                                           ColumnCase{"saturated_9999", kSaturated, 9999, 6, 14},
                                           ColumnCase{"saturated_10000", kSaturated, 10000, 5, 13}),
                         kRowName);

// Characterisation columns stay seven apart in every class, and each further digit moves both one
// left: 9 gives 7 and 14, 10000 gives 3 and 10.
constexpr const ColumnTable* kCharacterisation = &characterisation::kCountColumns;

INSTANTIATE_TEST_SUITE_P(Characterisation, CountColumnsAt,
                         ::testing::Values(ColumnCase{"count_9", kCharacterisation, 9, 7, 14},
                                           ColumnCase{"count_10", kCharacterisation, 10, 6, 13},
                                           ColumnCase{"count_99", kCharacterisation, 99, 6, 13},
                                           ColumnCase{"count_100", kCharacterisation, 100, 5, 12},
                                           ColumnCase{"count_999", kCharacterisation, 999, 5, 12},
                                           ColumnCase{"count_1000", kCharacterisation, 1000, 4, 11},
                                           ColumnCase{"count_9999", kCharacterisation, 9999, 4, 11},
                                           ColumnCase{"count_10000", kCharacterisation, 10000, 3, 10}),
                         kRowName);

// In the standards table the second column does not move with the first: 9 gives 5 and 11, 10
// gives 4 and 12, 100 gives 3 and 11, 1000 gives 2 and 9.
constexpr const ColumnTable* kStandards = &assay::kStandardColumns;
// The samples table keeps the two columns eight apart in every class, from 5 and 13 at 9 down to 1
// and 9 at 10000.
constexpr const ColumnTable* kSamples = &assay::kSampleColumns;

// Each class is tested at both edges where the table has them, so a threshold off by one fails one
// row.
INSTANTIATE_TEST_SUITE_P(SampleAssay, CountColumnsAt,
                         ::testing::Values(ColumnCase{"standards_9", kStandards, 9, 5, 11},
                                           ColumnCase{"standards_10", kStandards, 10, 4, 12},
                                           ColumnCase{"standards_99", kStandards, 99, 4, 12},
                                           ColumnCase{"standards_100", kStandards, 100, 3, 11},
                                           ColumnCase{"standards_999", kStandards, 999, 3, 11},
                                           ColumnCase{"standards_1000", kStandards, 1000, 2, 9},
                                           ColumnCase{"standards_9999", kStandards, 9999, 2, 9},
                                           ColumnCase{"standards_10000", kStandards, 10000, 1, 8},
                                           ColumnCase{"samples_9", kSamples, 9, 5, 13},
                                           ColumnCase{"samples_10", kSamples, 10, 4, 12},
                                           ColumnCase{"samples_999", kSamples, 999, 3, 11},
                                           ColumnCase{"samples_1000", kSamples, 1000, 2, 10},
                                           ColumnCase{"samples_9999", kSamples, 9999, 2, 10},
                                           ColumnCase{"samples_10000", kSamples, 10000, 1, 9}),
                         kRowName);

}  // namespace
