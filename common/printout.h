#pragma once
// The printout of a results file: a page banner with the title and the student's name, the
// saved blocks each followed by a rule, and a closing line. The programs differ only in the
// values of PrintoutStyle; the pages go to a PageSink (the printer, a PDF, or a recording).
#include <memory>
#include <string>
#include <vector>

namespace ombrelle {

struct PrintoutStyle {
  std::string title;                // "Ombrelle: Enzyme Assay."
  int blockLength = 20;             // 0: the whole file line by line under one banner
  int blocksFirstPage = 3;
  int blocksLaterPages = 4;
  int ruleLength = 80;
  bool blankAfterBanner = true;     // an empty line after the banner's second rule
  bool blankAfterBlockRule = true;  // an empty line after each block's rule
  std::string closingPrefix = "end of printout for ";
  int tabColumn = 10;
  std::string fontName = "courier new";
  int promptLeftTwips = 2000;       // where the name prompt stands on the screen
  int promptTopTwips = 5000;
};

// Where printed pages go. Lines are whole lines of the fixed-pitch font, column 1 at the left
// margin; a page that fills up continues on a new page without a banner (the sink's own
// overflow), so no line is lost.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual bool begin(const std::string& fontName) = 0;
  virtual void printLine(const std::string& line) = 0;
  // A line drawn at twip coordinates of the page, for programs that draw on the printout.
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void newPage() = 0;
  // Ends the document; false when it could not be made.
  virtual bool end() = 0;
  virtual void abort() = 0;
  // Where the document went: empty for a printer, otherwise the PDF's path.
  virtual std::string destination() const { return {}; }
};

// Keeps the pages in memory: the sink of tests and of the exerciser.
class RecordingSink : public PageSink {
 public:
  struct Drawn {
    double x1, y1, x2, y2;
    size_t page;
  };
  bool begin(const std::string& fontName) override;
  void printLine(const std::string& line) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void newPage() override;
  bool end() override;
  void abort() override;

  std::string font;
  std::vector<std::vector<std::string>> pages;
  std::vector<Drawn> drawn;
  bool begun = false, ended = false, aborted = false;
};

// Hands a printout's pages to a recording that outlives the printout (the printout owns its sink).
class ForwardingSink : public PageSink {
 public:
  explicit ForwardingSink(std::shared_ptr<RecordingSink> to) : to_(std::move(to)) {}
  bool begin(const std::string& fontName) override { return to_->begin(fontName); }
  void printLine(const std::string& line) override { to_->printLine(line); }
  void drawLine(double x1, double y1, double x2, double y2) override { to_->drawLine(x1, y1, x2, y2); }
  void newPage() override { to_->newPage(); }
  bool end() override { return to_->end(); }
  void abort() override { to_->abort(); }

 private:
  std::shared_ptr<RecordingSink> to_;
};

// Prints the results file's lines with the style and the student's name; false when the sink
// could not make the document.
bool printResults(const PrintoutStyle& style, const std::vector<std::string>& fileLines,
                  const std::string& studentName, PageSink& sink);

}  // namespace ombrelle
