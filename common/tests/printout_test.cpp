#include <gtest/gtest.h>

#include "printout.h"

using namespace ombrelle;

namespace {

PrintoutStyle enzymeStyle() {
  PrintoutStyle s;
  s.title = "Ombrelle: Enzyme Assay.";
  return s;
}

std::vector<std::string> blocks(int count, int length = 20) {
  std::vector<std::string> lines;
  for (int b = 1; b <= count; ++b)
    for (int i = 1; i <= length; ++i) lines.push_back("block " + std::to_string(b) + " line " + std::to_string(i));
  return lines;
}

const std::string kTab(9, ' ');
const std::string kRule = kTab + std::string(80, '_');

int countBlocks(const std::vector<std::string>& page) {
  int n = 0;
  for (const auto& l : page)
    if (l.find(" line 1") != std::string::npos && l.find(" line 1", 0) == l.size() - 7) ++n;
  return n;
}

}  // namespace

TEST(Printout, NoBlockIsOnePageOfBannerAndClosingLine) {
  RecordingSink sink;
  ASSERT_TRUE(printResults(enzymeStyle(), {}, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 1u);
  const std::vector<std::string> expected = {
      kRule, "", kTab + "Ombrelle: Enzyme Assay.", kTab + "Page 1 of printout for Ann", kRule, "", "", "",
      kTab + "end of printout for Ann"};
  EXPECT_EQ(sink.pages[0], expected);
  EXPECT_EQ(sink.font, "courier new");
  EXPECT_TRUE(sink.ended);
}

struct PagingCase {
  int blocks;
  std::vector<int> perPage;
};

class PrintoutPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(PrintoutPaging, ThreeBlocksOnTheFirstPageFourOnEachLater) {
  RecordingSink sink;
  ASSERT_TRUE(printResults(enzymeStyle(), blocks(GetParam().blocks), "Ann", sink));
  std::vector<int> perPage;
  for (const auto& page : sink.pages) perPage.push_back(countBlocks(page));
  EXPECT_EQ(perPage, GetParam().perPage);
  for (size_t p = 0; p < sink.pages.size(); ++p)
    EXPECT_EQ(sink.pages[p].at(3), kTab + "Page " + std::to_string(p + 1) + " of printout for Ann");
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintoutPaging, ::testing::Values(
    PagingCase{0, {0}}, PagingCase{3, {3}}, PagingCase{4, {3, 1}}, PagingCase{7, {3, 4}},
    PagingCase{8, {3, 4, 1}}));

TEST(Printout, EachBlockFollowedByItsRuleAndAnEmptyLine) {
  RecordingSink sink;
  printResults(enzymeStyle(), blocks(1), "", sink);
  const auto& page = sink.pages[0];
  ASSERT_EQ(page.size(), 6u + 20 + 2 + 3);
  EXPECT_EQ(page[6], kTab + "block 1 line 1");
  EXPECT_EQ(page[25], kTab + "block 1 line 20");
  EXPECT_EQ(page[26], kRule);
  EXPECT_EQ(page[27], "");
  EXPECT_EQ(page.back(), kTab + "end of printout for ");
  EXPECT_EQ(page[3], kTab + "Page 1 of printout for ");  // a cancelled name leaves the line open
}

TEST(Printout, AShortLastBlockPrintsAsFarAsItGoesWithItsRule) {
  std::vector<std::string> lines = blocks(1);
  lines.push_back("orphan 1");
  lines.push_back("orphan 2");
  RecordingSink sink;
  printResults(enzymeStyle(), lines, "Ann", sink);
  const auto& page = sink.pages[0];
  const auto orphan = std::find(page.begin(), page.end(), kTab + "orphan 2");
  ASSERT_NE(orphan, page.end());
  EXPECT_EQ(*(orphan + 1), kRule);
  EXPECT_EQ(page.back(), kTab + "end of printout for Ann");
}

TEST(Printout, BlocksWithoutEmptyLinesAndThreeToEveryPage) {
  PrintoutStyle s;
  s.title = "Ombrelle: Radio-immunoassay.";
  s.ruleLength = 85;
  s.blocksLaterPages = 3;
  s.blankAfterBanner = false;
  s.blankAfterBlockRule = false;
  s.closingPrefix = "End of printout for ";
  RecordingSink sink;
  printResults(s, blocks(7), "Bo", sink);
  ASSERT_EQ(sink.pages.size(), 3u);
  EXPECT_EQ(sink.pages[0][5], kTab + "block 1 line 1");  // directly under the banner's rule
  EXPECT_EQ(sink.pages[0][4], kTab + std::string(85, '_'));
  EXPECT_EQ(countBlocks(sink.pages[1]), 3);
  EXPECT_EQ(sink.pages[2].back(), kTab + "End of printout for Bo");
}

TEST(Printout, LineByLineUnderOneBanner) {
  PrintoutStyle s;
  s.title = "Ombrelle: Energy balance.";
  s.blockLength = 0;
  RecordingSink sink;
  printResults(s, blocks(9, 18), "Cy", sink);
  ASSERT_EQ(sink.pages.size(), 1u);  // the sink itself continues a full page; the printout never pages
  EXPECT_EQ(sink.pages[0].size(), 6u + 9 * 18 + 3);
}
