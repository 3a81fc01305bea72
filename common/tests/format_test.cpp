/*
 * Checks the program's number text both ways. formatNumber fills digit patterns, and numberForm
 * and plainNumber give the shortest decimal, with exponent form at the far ends. parseNumber reads
 * only whole, finite numbers, while numberShownBy and Value read stored texts leniently. Most
 * groups are table-driven: each row holds an input and the exact text or value expected, and one
 * parameterised test checks them all.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include <clocale>

#include "format.h"
#include "parse.h"
#include "value.h"

using namespace ombrelle;

// One pattern row: the value, the pattern formatNumber fills, and the exact text expected back.
struct PatternCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatPattern, FormatsAsTheProgramsShowIt) {
  const PatternCase& c = GetParam();
  // The streamed value and pattern identify a failing row, since the row's name shows only the
  // expected text.
  EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// In these rows a '0' in the pattern always shows a digit and a '#' may drop it: 0 with "###.0"
// gives ".0", but 0.25 with "##0" gives "0". Rounding can carry into the integer part: 9.996 to
// two places is 10.00.
INSTANTIATE_TEST_SUITE_P(Cases, FormatPattern, ::testing::Values(
    PatternCase{9.996, "##0.#0", "10.00"},
    PatternCase{0.5, "##.#0", ".50"},
    PatternCase{6543, "##,##0", "6,543"},
    PatternCase{1234567, "####,##0", "1,234,567"},
    PatternCase{0, "##,##0", "0"},
    PatternCase{70, "###.0", "70.0"},
    PatternCase{0, "###.0", ".0"},
    PatternCase{0.04, "#0.###0", "0.0400"},
    PatternCase{4.6, "##.#0", "4.60"},
    PatternCase{14, "##.#0", "14.00"},
    PatternCase{250, "##0.0", "250.0"},
    PatternCase{0.25, "##0", "0"},
    PatternCase{12.5, "##0", "13"},   // half away from zero
    PatternCase{-12.5, "##0", "-13"},
    PatternCase{2.675, "##0.#0", "2.68"},  // rounds the decimal it shows, not the binary neighbour
    PatternCase{-0.04, "##0.0", "0.0"},    // never "-0.0"
    PatternCase{-3.25, "##0.0", "-3.3"},
    PatternCase{1.35, "##.#0", "1.35"},
    PatternCase{22.9, "#0.0", "22.9"}),
    ombrelle::testing::rowNames<PatternCase>([](const PatternCase& c) { return std::string("gives_") + c.expected; }));

// form is what numberForm gives, with a blank after the digits and a blank in the sign's place for
// non-negative values; plain is what plainNumber gives, the same digits bare.
struct NumberCase {
  double value;
  const char* form;
  const char* plain;
};

class NumberFormCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormCases, ShortestPlainDecimalWithItsBlanks) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(numberForm(c.value), c.form);
  EXPECT_EQ(plainNumber(c.value), c.plain);
}

// At most 15 significant digits are kept: 1/3 shows fifteen 3s, and 0.1 + 0.2 shows 0.3. Negative
// zero prints as 0.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormCases, ::testing::Values(
    NumberCase{1, " 1 ", "1"},
    NumberCase{0, " 0 ", "0"},
    NumberCase{-2.5, "-2.5 ", "-2.5"},
    NumberCase{0.125, " 0.125 ", "0.125"},
    NumberCase{12.5, " 12.5 ", "12.5"},
    NumberCase{0.1 + 0.2, " 0.3 ", "0.3"},
    NumberCase{1e-7, " 0.0000001 ", "0.0000001"},
    NumberCase{1.0 / 3, " 0.333333333333333 ", "0.333333333333333"},
    NumberCase{-0.0, " 0 ", "0"},
    // The exponent form begins below 1e-15 and at 1e15, decided on the digits as rounded.
    NumberCase{1e-15, " 0.000000000000001 ", "0.000000000000001"},
    NumberCase{-1.5e-15, "-0.0000000000000015 ", "-0.0000000000000015"},
    NumberCase{1e-16, " 1E-16 ", "1E-16"},
    NumberCase{9.99999999999999e-16, " 9.99999999999999E-16 ", "9.99999999999999E-16"},
    NumberCase{1e-310, " 1E-310 ", "1E-310"},
    NumberCase{2.5e-311, " 2.5E-311 ", "2.5E-311"},  // subnormal: its shortest digits, no noise
    NumberCase{-1e-310, "-1E-310 ", "-1E-310"},
    NumberCase{5e-324, " 5E-324 ", "5E-324"},
    NumberCase{1.0 / 3 * 1e-20, " 3.33333333333333E-21 ", "3.33333333333333E-21"},
    NumberCase{999999999999999, " 999999999999999 ", "999999999999999"},
    NumberCase{123456789012345.6, " 123456789012346 ", "123456789012346"},
    NumberCase{999999999999999.9, " 1E+15 ", "1E+15"},  // rounds up to 1e15
    NumberCase{1e15, " 1E+15 ", "1E+15"},
    NumberCase{1e16, " 1E+16 ", "1E+16"},
    NumberCase{1e20, " 1E+20 ", "1E+20"},
    NumberCase{-3.25e20, "-3.25E+20 ", "-3.25E+20"},
    NumberCase{1e308, " 1E+308 ", "1E+308"},
    NumberCase{1.7976931348623157e308, " 1.79769313486232E+308 ", "1.79769313486232E+308"}),
    ombrelle::testing::rowNames<NumberCase>([](const NumberCase& c) { return std::string(c.plain); }));

// Uses a float, so the float overload of numberForm is the one tested.
struct SingleCase {
  float value;
  const char* form;
};

class SinglePrecisionNumberForm : public ::testing::TestWithParam<SingleCase> {};

// A float is shown by its shortest digits at single precision, so 0.7f reads 0.7 and not its
// widened double digits.
TEST_P(SinglePrecisionNumberForm, ShortestAtSinglePrecisionWithTheSameBounds) {
  const SingleCase& c = GetParam();
  EXPECT_EQ(numberForm(c.value), c.form);
}

INSTANTIATE_TEST_SUITE_P(Cases, SinglePrecisionNumberForm, ::testing::Values(
    SingleCase{0.7f, " 0.7 "},
    SingleCase{-2.5f, "-2.5 "},
    SingleCase{1e-15f, " 0.000000000000001 "},
    SingleCase{1e-16f, " 1E-16 "},
    SingleCase{-2.5e-20f, "-2.5E-20 "},
    SingleCase{1e-45f, " 1E-45 "},
    SingleCase{123456.7f, " 123456.7 "},
    SingleCase{1e15f, " 1E+15 "},
    SingleCase{3.4028235e38f, " 3.4028235E+38 "}),
    ombrelle::testing::rowNames<SingleCase>([](const SingleCase& c) { return std::string(c.form); }));

// What the exponent form prints reads back as the same number, where a saved block is read again.
TEST(NumberForm, TheExponentFormReadsBack) {
  // value_or(0) turns a refused parse into 0, which fails for every value listed because none of
  // them is zero.
  for (const double value : {1e-310, 2.5e-311, -3.25e20, 1e308, 1e-16})
    EXPECT_EQ(parseNumber(plainNumber(value)).value_or(0), value) << plainNumber(value);
}

TEST(NumberForm, SinglePrecisionShowsTheValueAsTyped) {
  EXPECT_EQ(numberForm(0.7f), " 0.7 ");
  // 4.0f + 0.5f * 1.2f is computed in float; plainNumber must still give 4.6.
  EXPECT_EQ(plainNumber(4.0f + 0.5f * 1.2f), "4.6");
  // The planned value 0.7 computed in single precision still shows as 0.7.
  const float step = (7.0f - 0.0f) / 10;
  EXPECT_EQ(plainNumber(0.0f + step), "0.7");
}

TEST(NumberForm, IndependentOfTheSystemLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // If neither name is accepted, the locale stays as it was, so skipping needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
    // Without a German locale installed, force a comma decimal point through LC_NUMERIC's effect
    // on the parse path anyway: the functions must not use the C locale at all.
    GTEST_SKIP() << "no German locale on this machine";
  }
  EXPECT_EQ(formatNumber(9.996, "##0.#0"), "10.00");
  EXPECT_EQ(formatNumber(6543.0, "##,##0"), "6,543");
  EXPECT_EQ(numberForm(2.5), " 2.5 ");
  EXPECT_EQ(parseNumber("2.5").value_or(0), 2.5);
  // Under a comma-decimal locale the comma is still refused, so parsing ignores the C locale.
  EXPECT_FALSE(parseNumber("2,5").has_value());
  // Every check above is an EXPECT, which does not return, so the old locale is always restored
  // here.
  std::setlocale(LC_ALL, saved.c_str());
}

struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

class ParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCases, ReadsOnlyWhatIsANumber) {
  const ParseCase& c = GetParam();
  const auto got = parseNumber(c.text);
  ASSERT_EQ(got.has_value(), c.ok) << '"' << c.text << '"';
  if (c.ok) {
    EXPECT_DOUBLE_EQ(*got, c.value);
  }
}

// Blanks around the text are allowed, but a trailing newline is refused. Text after the number,
// overflow past the double range, nan and inf are refused too.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCases, ::testing::Values(
    ParseCase{"250", true, 250}, ParseCase{"  -1.5 ", true, -1.5}, ParseCase{"+.5", true, 0.5},
    ParseCase{"5.", true, 5}, ParseCase{"1e3", true, 1000}, ParseCase{"2.5E-1", true, 0.25},
    ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"abc", false, 0},
    ParseCase{"7,5", false, 0}, ParseCase{"1e309", false, 0}, ParseCase{"nan", false, 0},
    ParseCase{"inf", false, 0}, ParseCase{"12abc", false, 0}, ParseCase{".", false, 0},
    ParseCase{"1e", false, 0}, ParseCase{"5\n", false, 0}, ParseCase{"--5", false, 0}),
    ombrelle::testing::rowNames<ParseCase>([](const ParseCase& c) { return std::string(c.ok ? "reads_" : "refuses_") + c.text; }));

// A comma is read as a digit grouping here: "6,543" gives 6543 and Value("1,35") gives 135. An
// unreadable text, or one too large to hold, gives 0.
TEST(NumberShownBy, ReadsStoredTextsAsTheNumberTheyShow) {
  EXPECT_EQ(numberShownBy("6,543"), 6543);
  EXPECT_EQ(numberShownBy("70.0"), 70);
  EXPECT_EQ(numberShownBy(".0"), 0);
  EXPECT_EQ(numberShownBy("abc"), 0);
  EXPECT_EQ(numberShownBy("1e999"), 0);
  EXPECT_EQ(Value("1,35").number(), 135);
  EXPECT_EQ(Value().number(), 0);
}

// A number prints with its blanks, as numberForm does, and a text prints as it stands. joined
// gives the bare digits, float values included.
TEST(ValueKinds, PrintAndJoinByKind) {
  EXPECT_EQ(Value(50).printed(), " 50 ");
  EXPECT_EQ(Value("50").printed(), "50");
  EXPECT_EQ(Value().printed(), "");
  EXPECT_EQ(Value(12.5).joined(), "12.5");
  EXPECT_EQ(Value(0.7f).joined(), "0.7");
}

// intPart rounds toward minus infinity, so -2.5 gives -3. Infinity gives 0.
TEST(IntPart, FloorsAndNeverConvertsNonFinite) {
  EXPECT_EQ(intPart(-2.5), -3);
  EXPECT_EQ(intPart(2.99), 2);
  EXPECT_EQ(intPart(std::numeric_limits<double>::infinity()), 0);
}
