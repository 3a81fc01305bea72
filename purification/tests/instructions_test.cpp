/*
 * Checks the opening instructions: twelve lines, with the technique names indented four spaces
 * under their heading, an empty line at index 8, and the kcat line last.
 */
#include "instructions.h"

#include <gtest/gtest.h>

#include "test_support.h"

using namespace cavolde;

namespace {

TEST(Instructions, TechniquesIndentedUnderTheirHeadingAndOneEmptyLine) {
  const std::vector<std::string> lines = shownLines(instructions());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "You will use a variety of techniques to purify your enzyme:");
  EXPECT_EQ(lines[1], "    ammonium sulphate fractionation");
  EXPECT_EQ(lines[4], "    gel exclusion chormatography");
  EXPECT_EQ(lines[5], "    SDS-PAGE electrophoresis");
  EXPECT_EQ(lines[6], "Each technique is only available to you when you have performed the one before");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[11], "as well as calculating its kcat.");
}

}  // namespace
