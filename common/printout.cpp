#include "printout.h"

#include "print_line.h"

namespace ombrelle {

bool RecordingSink::begin(const std::string& fontName) {
  font = fontName;
  begun = true;
  pages.assign(1, {});
  return true;
}
void RecordingSink::printLine(const std::string& line) { pages.back().push_back(line); }
void RecordingSink::drawLine(double x1, double y1, double x2, double y2) {
  drawn.push_back({x1, y1, x2, y2, pages.size() - 1});
}
void RecordingSink::newPage() { pages.emplace_back(); }
bool RecordingSink::end() {
  ended = true;
  return true;
}
void RecordingSink::abort() { aborted = true; }

namespace {

class PrintoutWriter {
 public:
  PrintoutWriter(const PrintoutStyle& style, const std::string& name, PageSink& sink)
      : style_(style), name_(name), sink_(sink) {}

  void atTab(const std::string& text) {
    lines_.print({tab(style_.tabColumn), text});
    flush();
  }
  void empty() {
    lines_.endLine();
    flush();
  }
  void rule() { atTab(std::string(style_.ruleLength, '_')); }

  void banner(int page) {
    rule();
    empty();
    atTab(style_.title);
    lines_.print({tab(style_.tabColumn), "Page", page, "of printout for ", name_});
    flush();
    rule();
    if (style_.blankAfterBanner) empty();
  }

 private:
  void flush() {
    for (const std::string& line : lines_.take()) sink_.printLine(line);
  }
  const PrintoutStyle& style_;
  const std::string& name_;
  PageSink& sink_;
  TextLines lines_{PastColumn::NextLine};
};

}  // namespace

bool printResults(const PrintoutStyle& style, const std::vector<std::string>& fileLines,
                  const std::string& studentName, PageSink& sink) {
  if (!sink.begin(style.fontName)) return false;
  PrintoutWriter out(style, studentName, sink);
  int page = 1;
  out.banner(page);

  if (style.blockLength <= 0) {
    for (const std::string& line : fileLines) out.atTab(line);
  } else {
    size_t next = 0;
    int blocksOnPage = 0;
    while (next < fileLines.size()) {
      const int room = page == 1 ? style.blocksFirstPage : style.blocksLaterPages;
      if (blocksOnPage == room) {
        sink.newPage();
        out.banner(++page);
        blocksOnPage = 0;
      }
      ++blocksOnPage;
      // A short last block is printed as far as the file goes; nothing is read past its end.
      for (int i = 0; i < style.blockLength && next < fileLines.size(); ++i) out.atTab(fileLines[next++]);
      out.rule();
      if (style.blankAfterBlockRule) out.empty();
    }
  }
  out.empty();
  out.empty();
  out.atTab(style.closingPrefix + studentName);
  return sink.end();
}

}  // namespace ombrelle
