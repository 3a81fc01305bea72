/*
 * Checks how TextLines and BlockLines lay out a print list of texts, numbers and tab stops into
 * lines. Both share the same column rules: columns count characters from one, and numbers get
 * blanks that texts do not. They differ when a tab lies behind text already printed: TextLines
 * starts a new line, while BlockLines writes a single blank.
 */
#include <gtest/gtest.h>

#include "print_line.h"

using namespace ombrelle;

TEST(PrintLine, TabColumnsCountFromOne) {
  TextLines out(PastColumn::NextLine);
  // tab(11) puts the text at column 11, so ten blanks come before it.
  out.print({tab(11), "10.00"});
  EXPECT_EQ(out.lines().at(0), "          10.00");
}

TEST(PrintLine, NumbersCarryTheirBlanksTextsDoNot) {
  TextLines out(PastColumn::NextLine);
  // The int 2 is printed as " 2 " while the strings abut it: "no" + " 2 " + "x" + "50".
  out.print({"Incubating enzyme no", 2, "x", std::string("50")});
  EXPECT_EQ(out.lines().at(0), "Incubating enzyme no 2 x50");
}

TEST(PrintLine, ContinueTheLineThenEnd) {
  TextLines out(PastColumn::NextLine);
  // A continued line is held back and only enters lines() once a later print ends it.
  out.print({tab(3), "a"}, LineEnd::Continue);
  EXPECT_TRUE(out.lines().empty());
  out.print({tab(6), "b"});
  ASSERT_EQ(out.lines().size(), 1u);
  EXPECT_EQ(out.lines()[0], "  a  b");
  out.endLine();
  EXPECT_EQ(out.lines().back(), "");  // an empty print makes an empty line
}

TEST(PrintLine, PastColumnGoesToNextLineOnScreensAndPrinters) {
  TextLines out(PastColumn::NextLine);
  // The text already reaches column 10, so tab(5) lies behind it.
  out.print({"0123456789", tab(5), "x"});
  ASSERT_EQ(out.lines().size(), 2u);
  EXPECT_EQ(out.lines()[0], "0123456789");
  EXPECT_EQ(out.lines()[1], "    x");
}

TEST(PrintLine, PastColumnWritesOneBlankInTheFile) {
  BlockLines out;
  out.print({"0123456789", tab(5), "x"});
  ASSERT_EQ(out.lines().size(), 1u);
  EXPECT_EQ(out.lines()[0], "0123456789 x");
}

TEST(PrintLine, ColumnsCountCharactersNotBytes) {
  BlockLines out;
  // "µ" is two bytes of UTF-8 but one column, so tab(8) adds three blanks after four columns.
  out.print({"µmol", tab(8), "x"});
  EXPECT_EQ(out.lines()[0], "µmol   x");
}

TEST(PrintLine, ALineBreakInsideATextNeverSplitsALine) {
  BlockLines out;
  // The CR and the LF each become one blank.
  out.print({"a\r\nb"});
  ASSERT_EQ(out.lines().size(), 1u);
  EXPECT_EQ(out.lines()[0], "a  b");
}
