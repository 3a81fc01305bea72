#include "printout.h"

#include <algorithm>

#include "print_line.h"

namespace ombrelle {

bool RecordingSink::begin(const std::string& fontName) {
  font = fontName;
  begun = true;
  pages.assign(1, {});
  sheets.clear();
  drawn.clear();
  pageBreak_ = false;
  pointSize = paper.defaultPointSize;
  flow_ = SheetFlow(paper, pointSize);
  return true;
}

void RecordingSink::setPointSize(double points) {
  pointSize = points;
  flow_.setPointSize(points);
}

void RecordingSink::startPendingPage() {
  if (pages.empty() || pageBreak_) pages.emplace_back();
  pageBreak_ = false;
}

void RecordingSink::keep(const std::vector<Placement>& placed) {
  for (const Placement& p : placed) {
    while (sheets.size() <= static_cast<size_t>(p.sheet)) sheets.emplace_back();
    sheets[static_cast<size_t>(p.sheet)].push_back(p);
  }
}

void RecordingSink::printLine(const std::string& line, int tabColumn) {
  startPendingPage();
  pages.back().push_back(line);
  keep(flow_.printLine(line, tabColumn));
}

void RecordingSink::drawLine(double x1, double y1, double x2, double y2) {
  startPendingPage();
  const int sheet = flow_.drawTo(y2 / 20);  // 20 twips to the point
  while (sheets.size() <= static_cast<size_t>(sheet)) sheets.emplace_back();
  drawn.push_back({x1, y1, x2, y2, pages.size() - 1, sheet});
}

void RecordingSink::newPage() {
  // The page begins with what is printed on it, so a page break at the end adds no page.
  pageBreak_ = true;
  flow_.newSheet();
}

void RecordingSink::newSheet() { flow_.newSheet(); }

bool RecordingSink::end() {
  ended = true;
  return true;
}

void RecordingSink::abort() { aborted = true; }

namespace {

// Lines that stand together on one sheet where they fit one: a block with its rule, the banner
// with the first block of its page, the last block with the closing line.
using Unit = std::vector<std::string>;
using Page = std::vector<Unit>;

class PrintoutWriter {
 public:
  PrintoutWriter(const PrintoutStyle& style, const std::string& name) : style_(style), name_(name) {}

  void newPage() { pages_.emplace_back(1); }
  void newUnit() { pages_.back().emplace_back(); }

  void atTab(const std::string& text) {
    lines_.print({tab(style_.tabColumn), text});
    flush();
  }
  void empty() {
    lines_.endLine();
    flush();
  }
  void rule() { atTab(std::string(static_cast<size_t>(std::max(0, style_.ruleLength)), '_')); }

  void banner(int page) {
    rule();
    empty();
    atTab(style_.title);
    lines_.print({tab(style_.tabColumn), "Page", page, "of printout for ", name_});
    flush();
    rule();
    if (style_.blankAfterBanner) empty();
  }

  void closing() {
    empty();
    empty();
    atTab(style_.closingPrefix + name_);
  }

  const std::vector<Page>& pages() const { return pages_; }

 private:
  void flush() {
    for (std::string& line : lines_.take()) pages_.back().back().push_back(std::move(line));
  }
  const PrintoutStyle& style_;
  const std::string& name_;
  TextLines lines_{PastColumn::NextLine};
  std::vector<Page> pages_;
};

// A line of underscores alone, as the programs draw between and around their results.
bool isRule(const std::string& line) {
  size_t underscores = 0;
  for (char c : line) {
    if (c == '_') {
      ++underscores;
    } else if (c != ' ') {
      return false;
    }
  }
  return underscores >= 10;
}

// Under one banner: a block ends with a rule when the next line that is not empty is a rule too
// (the closing rule of one block, the opening rule of the next). A block that ends without a rule
// stays with the one after it.
bool endsBlock(const std::vector<std::string>& lines, size_t i) {
  if (!isRule(lines[i])) return false;
  for (size_t next = i + 1; next < lines.size(); ++next)
    if (printedColumns(lines[next]) > 0) return isRule(lines[next]);
  return false;
}

// Lines of a run up to its last one that is not empty: empty lines at the foot of a sheet need
// no room.
size_t rowsUpToLastText(const std::vector<std::string>& lines) {
  size_t n = lines.size();
  while (n > 0 && printedColumns(lines[n - 1]) == 0) --n;
  return n;
}

std::vector<Page> composePaged(const PrintoutStyle& style, const std::vector<std::string>& fileLines,
                               PrintoutWriter& out) {
  int page = 1;
  out.newPage();
  out.banner(page);
  size_t next = 0;
  int blocksOnPage = 0;
  while (next < fileLines.size()) {
    const int room = page == 1 ? style.blocksFirstPage : style.blocksLaterPages;
    if (blocksOnPage == room) {
      out.newPage();
      out.banner(++page);
      blocksOnPage = 0;
    }
    if (blocksOnPage > 0) out.newUnit();  // the banner stands with the first block of its page
    ++blocksOnPage;
    // A short last block is printed as far as the file goes; nothing is read past its end.
    for (int i = 0; i < style.blockLength && next < fileLines.size(); ++i) out.atTab(fileLines[next++]);
    out.rule();
    if (style.blankAfterBlockRule) out.empty();
  }
  out.closing();
  return out.pages();
}

std::vector<Page> composeUnderOneBanner(const std::vector<std::string>& fileLines, PrintoutWriter& out) {
  out.newPage();
  out.banner(1);
  for (size_t i = 0; i < fileLines.size(); ++i) {
    out.atTab(fileLines[i]);
    if (endsBlock(fileLines, i)) out.newUnit();
  }
  out.closing();
  return out.pages();
}

}  // namespace

bool printResults(const PrintoutStyle& style, const std::vector<std::string>& fileLines,
                  const std::string& studentName, PageSink& sink) {
  PrintoutWriter out(style, studentName);
  const bool paged = style.blockLength > 0;
  const std::vector<Page> pages = paged ? composePaged(style, fileLines, out) : composeUnderOneBanner(fileLines, out);

  // What the size must allow: the widest line across the sheet, and on one sheet each page of
  // blocks, or under one banner each block.
  size_t widest = 0, tallest = 0;
  for (const Page& page : pages) {
    Unit whole;
    for (const Unit& unit : page) {
      for (const std::string& line : unit) widest = std::max(widest, printedColumns(line));
      if (!paged) tallest = std::max(tallest, rowsUpToLastText(unit));
      whole.insert(whole.end(), unit.begin(), unit.end());
    }
    if (paged) tallest = std::max(tallest, rowsUpToLastText(whole));
  }

  if (!sink.begin(style.fontName)) return false;
  const SheetGeometry paper = sink.geometry();
  const double size = fitPointSize(paper, widest, tallest, style.tabColumn);
  sink.setPointSize(size);

  // The same flow as the sink's, run ahead of it, to see whether a block still fits its sheet.
  SheetFlow plan(paper, size);
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) {
      plan.newSheet();
      sink.newPage();
    }
    for (const Unit& unit : pages[p]) {
      if (plan.rowsOf(unit, style.tabColumn) > plan.rowsLeft()) {
        plan.newSheet();
        sink.newSheet();
      }
      for (const std::string& line : unit) {
        plan.printLine(line, style.tabColumn);
        sink.printLine(line, style.tabColumn);
      }
    }
  }
  return sink.end();
}

}  // namespace ombrelle
