#include <gtest/gtest.h>

#include "case_name.h"

#include <clocale>

#include "format.h"
#include "parse.h"
#include "value.h"

using namespace ombrelle;

struct PatternCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatPattern, FormatsAsTheProgramsShowIt) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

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

INSTANTIATE_TEST_SUITE_P(Cases, NumberFormCases, ::testing::Values(
    NumberCase{1, " 1 ", "1"},
    NumberCase{0, " 0 ", "0"},
    NumberCase{-2.5, "-2.5 ", "-2.5"},
    NumberCase{0.125, " 0.125 ", "0.125"},
    NumberCase{12.5, " 12.5 ", "12.5"},
    NumberCase{0.1 + 0.2, " 0.3 ", "0.3"},
    NumberCase{1e-7, " 0.0000001 ", "0.0000001"},
    NumberCase{1e20, " 100000000000000000000 ", "100000000000000000000"},
    NumberCase{1.0 / 3, " 0.333333333333333 ", "0.333333333333333"}),
    ombrelle::testing::rowNames<NumberCase>([](const NumberCase& c) { return std::string(c.plain); }));

TEST(NumberForm, SinglePrecisionShowsTheValueAsTyped) {
  EXPECT_EQ(numberForm(0.7f), " 0.7 ");
  EXPECT_EQ(plainNumber(4.0f + 0.5f * 1.2f), "4.6");
  // The planned value 0.7 computed in single precision still shows as 0.7.
  const float step = (7.0f - 0.0f) / 10;
  EXPECT_EQ(plainNumber(0.0f + step), "0.7");
}

TEST(NumberForm, IndependentOfTheSystemLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
    // Without a German locale installed, force a comma decimal point through LC_NUMERIC's effect
    // on the parse path anyway: the functions must not use the C locale at all.
    GTEST_SKIP() << "no German locale on this machine";
  }
  EXPECT_EQ(formatNumber(9.996, "##0.#0"), "10.00");
  EXPECT_EQ(formatNumber(6543.0, "##,##0"), "6,543");
  EXPECT_EQ(numberForm(2.5), " 2.5 ");
  EXPECT_EQ(parseNumber("2.5").value_or(0), 2.5);
  EXPECT_FALSE(parseNumber("2,5").has_value());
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

INSTANTIATE_TEST_SUITE_P(Cases, ParseCases, ::testing::Values(
    ParseCase{"250", true, 250}, ParseCase{"  -1.5 ", true, -1.5}, ParseCase{"+.5", true, 0.5},
    ParseCase{"5.", true, 5}, ParseCase{"1e3", true, 1000}, ParseCase{"2.5E-1", true, 0.25},
    ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"abc", false, 0},
    ParseCase{"7,5", false, 0}, ParseCase{"1e309", false, 0}, ParseCase{"nan", false, 0},
    ParseCase{"inf", false, 0}, ParseCase{"12abc", false, 0}, ParseCase{".", false, 0},
    ParseCase{"1e", false, 0}, ParseCase{"5\n", false, 0}, ParseCase{"--5", false, 0}),
    ombrelle::testing::rowNames<ParseCase>([](const ParseCase& c) { return std::string(c.ok ? "reads_" : "refuses_") + c.text; }));

TEST(NumberShownBy, ReadsStoredTextsAsTheNumberTheyShow) {
  EXPECT_EQ(numberShownBy("6,543"), 6543);
  EXPECT_EQ(numberShownBy("70.0"), 70);
  EXPECT_EQ(numberShownBy(".0"), 0);
  EXPECT_EQ(numberShownBy("abc"), 0);
  EXPECT_EQ(numberShownBy("1e999"), 0);
  EXPECT_EQ(Value("1,35").number(), 135);
  EXPECT_EQ(Value().number(), 0);
}

TEST(ValueKinds, PrintAndJoinByKind) {
  EXPECT_EQ(Value(50).printed(), " 50 ");
  EXPECT_EQ(Value("50").printed(), "50");
  EXPECT_EQ(Value().printed(), "");
  EXPECT_EQ(Value(12.5).joined(), "12.5");
  EXPECT_EQ(Value(0.7f).joined(), "0.7");
}

TEST(IntPart, FloorsAndNeverConvertsNonFinite) {
  EXPECT_EQ(intPart(-2.5), -3);
  EXPECT_EQ(intPart(2.99), 2);
  EXPECT_EQ(intPart(std::numeric_limits<double>::infinity()), 0);
}
