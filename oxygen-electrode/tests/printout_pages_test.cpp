#include "printout_pages.h"

#include <gtest/gtest.h>

#include "format.h"

using namespace brennick;
using namespace brennick::printout;

namespace {

// A saved run as the results file holds it: its two header lines and 600 values.
std::vector<std::string> savedRun(int number, double firstValue = 799, double step = 0) {
  std::vector<std::string> block{"Expt " + std::to_string(number) +
                                     "     Incubation of mitochondria with malate and 500 nmol ADP",
                                 "with no inhibitor and no dinitrophenol"};
  for (int i = 0; i < 600; ++i) block.push_back(ombrelle::numberForm(firstValue + step * i));
  return block;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> blocks) {
  std::vector<std::string> lines;
  for (const auto& b : blocks) lines.insert(lines.end(), b.begin(), b.end());
  return lines;
}

std::vector<std::string> textOf(const Page& page) {
  std::vector<std::string> text;
  for (const PageItem& item : page)
    if (item.kind == PageItem::Kind::Text) text.push_back(item.text);
  return text;
}

std::vector<PageItem> linesOf(const Page& page) {
  std::vector<PageItem> drawn;
  for (const PageItem& item : page)
    if (item.kind == PageItem::Kind::Line) drawn.push_back(item);
  return drawn;
}

TEST(BrennickPrintout, OnePagePerSavedRunAndNoSheetAfterTheLast) {
  const auto file = join({savedRun(1), savedRun(3), savedRun(4)});
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(printPages(pages(file, "Ann"), sink, "courier new"));
  ASSERT_EQ(sink.pages.size(), 3u);  // two new pages between three, none after the last
  EXPECT_TRUE(sink.ended);
  for (size_t p = 0; p < 3; ++p) EXPECT_EQ(sink.pages[p][8].substr(0, 7), "Expt " + std::to_string(p == 0 ? 1 : p + 2) + " ");
  size_t onLast = 0;
  for (const auto& d : sink.drawn) onLast += d.page == 2;
  EXPECT_EQ(onLast, 600u + 7u + 11u + 2u);
}

TEST(BrennickPrintout, PageText) {
  const std::vector<Page> printed = pages(savedRun(2), "Ann Other");
  ASSERT_EQ(printed.size(), 1u);
  const std::string rule(80, '_');
  EXPECT_EQ(textOf(printed[0]),
            (std::vector<std::string>{rule, "", "Kestrany: Oxygen Electrode :", "", "Printout for Ann Other", rule, "",
                                      "", "Expt 2     Incubation of mitochondria with malate and 500 nmol ADP",
                                      "           with no inhibitor and no dinitrophenol", "", "", "", "",
                                      "   100% oxygen saturation = 1000 nmol O ", "", "   0% oxygen saturation ", "",
                                      ""}));
}

TEST(BrennickPrintout, CancelledNameLeavesTheHeadOpen) {
  EXPECT_EQ(textOf(pages(savedRun(1), "")[0])[4], "Printout for ");
}

// The trace from (1500, 3327) in 10-twip steps to 2500 + each value, then the grid over it, then
// the text that follows the grid's foot.
TEST(BrennickPrintout, TraceThenGridThenFootText) {
  const Page page = pages(savedRun(1, 500, 10), "Ann")[0];
  const std::vector<PageItem> drawn = linesOf(page);
  ASSERT_EQ(drawn.size(), 620u);
  EXPECT_EQ(drawn[0].x1, 1500);
  EXPECT_EQ(drawn[0].y1, 3327);
  EXPECT_EQ(drawn[0].x2, 1510);
  EXPECT_EQ(drawn[0].y2, 3000);  // a value of 500 lies on the top grid line
  EXPECT_EQ(drawn[1].x1, 1510);
  EXPECT_EQ(drawn[1].y1, 3000);
  EXPECT_EQ(drawn[500].y2, 8000);  // 5500 on the bottom line
  EXPECT_EQ(drawn[599].x2, 7500);
  // Grid: seven verticals, eleven horizontals, two ticks.
  EXPECT_EQ(drawn[600].x1, 1500);
  EXPECT_EQ(drawn[600].y1, 3000);
  EXPECT_EQ(drawn[606].x1, 7500);
  EXPECT_EQ(drawn[606].y2, 8000);
  EXPECT_EQ(drawn[607].y1, 3000);
  EXPECT_EQ(drawn[607].x2, 7500);
  EXPECT_EQ(drawn[617].y1, 8000);
  EXPECT_EQ(drawn[618].x2, 500);
  EXPECT_EQ(drawn[618].y2, 3000);
  EXPECT_EQ(drawn[619].x2, 500);
  EXPECT_EQ(drawn[619].y2, 8000);

  // The "100%" line comes before any drawing; an empty line and "0%" after the last tick.
  size_t firstLine = 0, lastLine = 0;
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i].kind == PageItem::Kind::Line) {
      if (firstLine == 0) firstLine = i;
      lastLine = i;
    }
  EXPECT_EQ(page[firstLine - 1].text, "   100% oxygen saturation = 1000 nmol O ");
  EXPECT_EQ(page[lastLine + 1].text, "");
  EXPECT_EQ(page[lastLine + 2].text, "   0% oxygen saturation ");
}

// On paper: the face is sized so that the head ends at the grid's top line (3000 twips, 150
// points), and the text after the grid starts one line below its foot (8000 twips, 400 points).
TEST(BrennickPrintout, TextStandsAboveAndBelowTheGrid) {
  ombrelle::RecordingSink sink;
  ASSERT_TRUE(printPages(pages(savedRun(1), "Ann"), sink, "courier new"));
  const double line = sink.paper.face.lineHeight * sink.pointSize;
  EXPECT_GE(sink.pointSize, ombrelle::kSmallestPointSize);
  EXPECT_LT(sink.pointSize, sink.paper.defaultPointSize);
  ASSERT_EQ(sink.sheets.size(), 1u);
  const ombrelle::Placement* full = nullptr;
  const ombrelle::Placement* empty = nullptr;
  for (const ombrelle::Placement& p : sink.sheets[0]) {
    if (p.text == "100% oxygen saturation = 1000 nmol O") full = &p;
    if (p.text == "0% oxygen saturation") empty = &p;
  }
  ASSERT_NE(full, nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(full->column, 4);
  EXPECT_LE(full->top + line, 150 + 1e-6);
  EXPECT_GT(full->top + line, 150 - line);
  EXPECT_NEAR(empty->top, 400 + line, 1e-6);
}

TEST(BrennickPrintout, NoSavedRunNoPage) {
  ombrelle::RecordingSink sink;
  EXPECT_TRUE(printPages(pages({}, "Ann"), sink, "courier new"));
  EXPECT_FALSE(sink.begun);
  EXPECT_TRUE(sink.pages.empty());
}

struct ShortCase {
  const char* name;
  std::vector<std::string> file;
  size_t pages;
  size_t traceOnLastPage;
};

class ShortRun : public ::testing::TestWithParam<ShortCase> {};

// A run cut short prints as far as it goes, with its grid and foot, and the printout stops there.
TEST_P(ShortRun, PrintsWhatIsCompleteAndStops) {
  const ShortCase& c = GetParam();
  const std::vector<Page> printed = pages(c.file, "Ann");
  ASSERT_EQ(printed.size(), c.pages);
  EXPECT_EQ(linesOf(printed.back()).size(), c.traceOnLastPage + 20);
  EXPECT_EQ(textOf(printed.back()).back(), "");
  EXPECT_EQ(textOf(printed.back())[textOf(printed.back()).size() - 3], "   0% oxygen saturation ");
}

std::vector<std::string> cut(std::vector<std::string> lines, size_t keep) {
  lines.resize(keep);
  return lines;
}

std::vector<std::string> withTextAt(std::vector<std::string> lines, size_t at) {
  lines[at] = "not a value";
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortRun,
    ::testing::Values(ShortCase{"SecondRunEndsAfter300Values", cut(join({savedRun(1), savedRun(2)}), 602 + 302), 2, 300},
                      ShortCase{"OnlyAHeaderLine", cut(savedRun(1), 1), 1, 0},
                      ShortCase{"TextAmongTheValues", withTextAt(join({savedRun(1), savedRun(2)}), 102), 1, 100}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

}  // namespace
