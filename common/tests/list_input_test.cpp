/*
 * Checks how ListInput splits a stream or a file into items, numbers and whole lines. An item ends
 * at a comma or at a line end, and both CR LF and LF count as line ends. A number prints with a
 * blank on each side, and a minus sign takes the place of the leading blank; text prints without
 * its leading blanks. Each test builds its own reader and then calls item, number, line or atEnd
 * in turn, so each expected result depends on the calls made before it.
 */
#include "list_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ombrelle;

namespace {

// One item read from a stream: what it holds and how it prints again.
struct ItemCase {
  const char* name;
  const char* input;
  bool isNumber;
  const char* printed;  // as the print statement writes it back
};

// Each case reads only the first item, so any input after the first comma or line end is never
// checked.
class ListInputItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ListInputItem, ReadsTheFirstItem) {
  const ItemCase& c = GetParam();
  std::istringstream in(c.input);
  ListInput reader(in);
  const std::optional<Value> item = reader.item();
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->isNumber(), c.isNumber);
  EXPECT_EQ(item->printed(), c.printed);
}

// "1e3" prints as " 1000 ", "12abc" reads as text rather than 12, and a blank line gives an empty
// text item.
INSTANTIATE_TEST_SUITE_P(
    Items, ListInputItem,
    ::testing::Values(ItemCase{"NumberWithBlanks", " 799 \r\n", true, " 799 "},
                      ItemCase{"NegativeDecimal", "-0.25\n", true, "-0.25 "},
                      ItemCase{"Exponent", "1e3\r\n", true, " 1000 "},
                      ItemCase{"TextKeepsInnerBlanks", "Expt 1     Incubation of mitochondria\r\n", false,
                               "Expt 1     Incubation of mitochondria"},
                      ItemCase{"LeadingBlanksSkipped", "           with rotenone and dinitrophenol\r\n", false,
                               "with rotenone and dinitrophenol"},
                      ItemCase{"StopsAtComma", "  12, 13\r\n", true, " 12 "},
                      ItemCase{"TextStopsAtComma", "a b,c\r\n", false, "a b"},
                      ItemCase{"NumberFollowedByText", "12abc\r\n", false, "12abc"},
                      ItemCase{"EmptyLine", "\r\nnext", false, ""},
                      ItemCase{"LastLineWithoutEnd", " 42", true, " 42 "}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(ListInput, ItemsFollowEachOtherAcrossCommasAndLineEnds) {
  std::istringstream in("one, 2\r\n three\n\n 4 \r\n");
  ListInput reader(in);
  std::vector<std::string> read;
  while (!reader.atEnd()) read.push_back(reader.item()->printed());
  EXPECT_EQ(read, (std::vector<std::string>{"one", " 2 ", "three", "", " 4 "}));
  EXPECT_FALSE(reader.item().has_value());
  EXPECT_FALSE(reader.line().has_value());
}

TEST(ListInput, NumberRefusesTextAndTheEnd) {
  std::istringstream in(" 5 \r\nfive\r\n");
  ListInput reader(in);
  EXPECT_EQ(reader.number(), 5.0);
  EXPECT_FALSE(reader.number().has_value());  // "five" is consumed, not read as 0
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.number().has_value());
}

TEST(ListInput, LineKeepsBlanksAndCommas) {
  std::istringstream in("  a, b  \r\nlast");
  ListInput reader(in);
  EXPECT_EQ(reader.line(), "  a, b  ");
  EXPECT_EQ(reader.line(), "last");
  EXPECT_TRUE(reader.atEnd());
}

TEST(ListInput, FileThatCannotBeOpenedIsAtItsEnd) {
  // A path that cannot exist, so the reader never opens and reports its end at once.
  ListInput reader(std::string("/nonexistent-folder/none.txt"));
  EXPECT_FALSE(reader.isOpen());
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.item().has_value());
}

TEST(ListInput, ReadsAFile) {
  const std::string path = ::testing::TempDir() + "list_input_test.txt";
  // Binary mode writes the CR LF pairs unchanged, so the file carries the same line ends as the
  // stream tests.
  std::ofstream(path, std::ios::binary) << "Expt 2     with\r\n 812 \r\n";
  ListInput reader(path);
  ASSERT_TRUE(reader.isOpen());
  EXPECT_EQ(reader.item()->printed(), "Expt 2     with");
  EXPECT_EQ(reader.number(), 812.0);
  EXPECT_TRUE(reader.atEnd());
  // This removal is skipped if the ASSERT above fails.
  std::filesystem::remove(path);
}

}  // namespace
