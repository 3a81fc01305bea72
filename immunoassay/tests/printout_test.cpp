/*
 * Checks that printResults lays out a file of 20-line blocks three to a page. Each page opens with
 * a five-line banner, each block is closed by a rule, and the closing line comes only after the
 * last block. A RecordingSink takes the printer's place and keeps the font, each page as a list of
 * lines, and whether the job ended. Files are built either from numbered dummy blocks or from the
 * real blocks that the screening, specificity and sample assay runs produce.
 */
#include "printout.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "mondrit_results.h"
#include "sample_assay.h"
#include "screening.h"
#include "specificity.h"
#include "start_up.h"

using namespace mondrit;

namespace {

// Every printed line except the empty ones starts with these nine blanks, so text begins at column
// 10.
const std::string kTab(9, ' ');
const std::string kRule = kTab + std::string(85, '_');

// Line i of block b reads "b<b> l<i>", so a misplaced line shows which block and position it came
// from; a count of 0 gives an empty file.
std::vector<std::string> numberedBlocks(int count) {
  std::vector<std::string> lines;
  for (int b = 1; b <= count; ++b)
    for (int i = 1; i <= 20; ++i) lines.push_back("b" + std::to_string(b) + " l" + std::to_string(i));
  return lines;
}

// Five lines; the empty second line carries no indent.
std::vector<std::string> banner(int page, const std::string& name) {
  return {kRule, "", kTab + "Ombrelle: Radio-immunoassay.",
          kTab + "Page " + std::to_string(page) + " of printout for " + name, kRule};
}

// The page as banner, blocks (each 20 lines then a rule, nothing between) and, on the last page,
// two empty lines and the closing line.
std::vector<std::string> expectedPage(int page, int firstBlock, int blocks, bool last, const std::string& name) {
  std::vector<std::string> out = banner(page, name);
  for (int b = firstBlock; b < firstBlock + blocks; ++b) {
    for (int i = 1; i <= 20; ++i) out.push_back(kTab + "b" + std::to_string(b) + " l" + std::to_string(i));
    out.push_back(kRule);
  }
  if (last) {
    out.push_back("");
    out.push_back("");
    out.push_back(kTab + "End of printout for " + name);
  }
  return out;
}

}  // namespace

// perPage holds the number of blocks expected on each page in turn; its size is the expected page
// count.
struct PagingCase {
  const char* name;
  int blocks;
  std::vector<int> perPage;
};

// Lets gtest show a row by its name alone.
void PrintTo(const PagingCase& row, std::ostream* os) { *os << row.name; }

class MondritPrintout : public ::testing::TestWithParam<PagingCase> {};

TEST_P(MondritPrintout, ThreeBlocksOnEveryPage) {
  const PagingCase& c = GetParam();
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(printoutStyle(), numberedBlocks(c.blocks), "Ann Lee", sink));
  EXPECT_EQ(sink.font, "courier new");
  EXPECT_TRUE(sink.ended);
  ASSERT_EQ(sink.pages.size(), c.perPage.size());
  // Number of the first block on the current page: for seven blocks split 3, 3, 1 the pages start
  // at blocks 1, 4 and 7.
  int first = 1;
  for (size_t p = 0; p < c.perPage.size(); ++p) {
    EXPECT_EQ(sink.pages[p],
              expectedPage(static_cast<int>(p) + 1, first, c.perPage[p], p + 1 == c.perPage.size(), "Ann Lee"))
        << "page " << p + 1;
    first += c.perPage[p];
  }
}

// An empty file still makes one page with banner and closing line; four blocks put the fourth on a
// second page.
INSTANTIATE_TEST_SUITE_P(
    Mondrit, MondritPrintout,
    ::testing::Values(PagingCase{"no_block", 0, {0}}, PagingCase{"three_blocks", 3, {3}},
                      PagingCase{"four_blocks", 4, {3, 1}}, PagingCase{"seven_blocks", 7, {3, 3, 1}}),
    ombrelle::testing::rowNames<PagingCase>([](const PagingCase& r) { return std::string(r.name); }));

// An empty name leaves the page line (index 3, the banner's fourth line) and the closing line
// ending in "for ".
TEST(MondritPrintout, ACancelledNameLeavesTheLinesEmptyAfterFor) {
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(printoutStyle(), {}, "", sink));
  EXPECT_EQ(sink.pages[0][3], kTab + "Page 1 of printout for ");
  EXPECT_EQ(sink.pages[0].back(), kTab + "End of printout for ");
}

TEST(MondritPrintout, AShortLastBlockStopsAtTheEndOfTheFile) {
  std::vector<std::string> lines = numberedBlocks(1);
  lines.push_back("a stray line");
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(printoutStyle(), lines, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 1u);
  const auto& page = sink.pages[0];
  // Banner 5, block 21, the stray line and its rule, two empty lines, the closing line.
  ASSERT_EQ(page.size(), 5u + 21 + 2 + 3);
  // Index 26 is just past the banner (5) and the first block with its rule (21).
  EXPECT_EQ(page[26], kTab + "a stray line");
  EXPECT_EQ(page[27], kRule);
  EXPECT_EQ(page.back(), kTab + "End of printout for Ann");
}

TEST(MondritPrintout, SavedBlocksPrintAtColumn10WithTheirSpaces) {
  State state;
  fillAntisera(state);
  ombrelle::Random random;
  std::vector<std::string> file;
  // Each block is taken straight after its own run, since block formats what run left in state.
  screening::run(state, 1, random);
  for (const auto& l : screening::block(state, 1)) file.push_back(l);
  specificity::run(state, 2, 1000, random);
  for (const auto& l : specificity::block(state, 2, 1000)) file.push_back(l);
  // One save of the sample assay is two blocks: the fourth block starts page 2.
  assay::run(state, 3, 1600, assay::volumeOfOption(2), random);
  for (const auto& l : assay::blocks(state, 3, 1600, assay::volumeOfOption(2))) file.push_back(l);
  // Screening 20 lines, specificity 20, sample assay 40: four blocks in all.
  ASSERT_EQ(file.size(), 80u);
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(ombrelle::printResults(printoutStyle(), file, "Ann", sink));
  ASSERT_EQ(sink.pages.size(), 2u);
  // Index 48 skips the banner and two blocks with their rules (5 + 21 + 21), plus the empty line
  // that opens the assay's first block.
  EXPECT_EQ(sink.pages[0][5 + 21 + 21 + 1], kTab + "Standard curve for antiserum number 3  diluted 1 : 1600 ");
  EXPECT_EQ(sink.pages[1][3], kTab + "Page 2 of printout for Ann");
  EXPECT_EQ(sink.pages[1][5 + 1], kTab + "Assay of samples with antiserum number 3  diluted 1 : 1600 ");
  // Leading blanks in the saved lines survive: each printed line is the saved text behind the
  // nine-blank indent.
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(sink.pages[0][5 + i], kTab + file[i]);
}
