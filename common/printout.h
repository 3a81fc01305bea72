#pragma once
// The printout of a results file: a page banner with the title and the student's name, the
// saved blocks each followed by a rule, and a closing line. The programs differ only in the
// values of PrintoutStyle; the pages go to a PageSink (the printer, a PDF, or a recording).
// The face is sized for each printout so that its widest line fits the sheet, with a right margin
// as wide as the blanks before the tab column, and each page of blocks fits one sheet; a printout
// under one banner runs on over sheets, breaking between blocks.
#include <memory>
#include <string>
#include <vector>

#include "sheet_layout.h"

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

// Where printed pages go: lines of the fixed-pitch face, column 1 at the left edge of the
// printable width, placed on sheets by a SheetFlow over the sink's paper. A line that would reach
// into the right margin (as wide as the blanks before its tab column) goes on below from its tab
// column and a full sheet goes on to the next, so no line is lost; a break that nothing follows
// adds no sheet.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // Opens the document in the named face; false when it cannot be made.
  virtual bool begin(const std::string& fontName) = 0;
  // The paper and the face's metrics, known once begun.
  virtual SheetGeometry geometry() const = 0;
  // The size of the lines printed from now on; until set, the printer's default.
  virtual void setPointSize(double points) = 0;
  // A line at the print position, its first character in column 1; where it would reach into the
  // right margin, the rest goes on below from the tab column.
  virtual void printLine(const std::string& line, int tabColumn) = 0;
  void printLine(const std::string& line) { printLine(line, 1); }
  // A line drawn at twip coordinates of the sheet; it leaves the print position at its end's height.
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  // A new page of the printout, on a new sheet.
  virtual void newPage() = 0;
  // The same page goes on, on a new sheet.
  virtual void newSheet() = 0;
  // Ends the document; false when it could not be made.
  virtual bool end() = 0;
  virtual void abort() = 0;
  // Where the document went: empty for a printer, otherwise the PDF's path.
  virtual std::string destination() const { return {}; }
  // Why a document that could not be made failed, where the sink knows ("the PDF file /x/y.pdf
  // could not be written: no space left on the device"); empty otherwise.
  virtual std::string failure() const { return {}; }
};

// Keeps the pages in memory, and where each line would land on its paper: the sink of tests and
// of the exerciser.
class RecordingSink : public PageSink {
 public:
  struct Drawn {
    double x1, y1, x2, y2;
    size_t page;
    int sheet;
  };
  bool begin(const std::string& fontName) override;
  SheetGeometry geometry() const override { return paper; }
  void setPointSize(double points) override;
  using PageSink::printLine;
  void printLine(const std::string& line, int tabColumn) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void newPage() override;
  void newSheet() override;
  bool end() override;
  void abort() override;

  SheetGeometry paper;  // the paper it stands for; set it before printing to try another
  std::string font;
  double pointSize = 0;
  // The printout's pages, each line whole as printed.
  std::vector<std::vector<std::string>> pages;
  // The sheets of paper: the text of every line that is not empty, where it landed.
  std::vector<std::vector<Placement>> sheets;
  std::vector<Drawn> drawn;
  bool begun = false, ended = false, aborted = false;

 private:
  void startPendingPage();
  void keep(const std::vector<Placement>& placed);
  SheetFlow flow_{SheetGeometry{}, SheetGeometry{}.defaultPointSize};
  bool pageBreak_ = false;
};

// Hands a printout's pages on to another sink, noting whether it began a document: a recording
// that outlives the printout (the printout owns its sink), or a sink the caller holds.
class ForwardingSink : public PageSink {
 public:
  explicit ForwardingSink(std::shared_ptr<PageSink> to) : kept_(std::move(to)), to_(*kept_) {}
  explicit ForwardingSink(PageSink& to) : to_(to) {}
  bool begin(const std::string& fontName) override {
    begun_ = true;
    return to_.begin(fontName);
  }
  SheetGeometry geometry() const override { return to_.geometry(); }
  void setPointSize(double points) override { to_.setPointSize(points); }
  using PageSink::printLine;
  void printLine(const std::string& line, int tabColumn) override { to_.printLine(line, tabColumn); }
  void drawLine(double x1, double y1, double x2, double y2) override { to_.drawLine(x1, y1, x2, y2); }
  void newPage() override { to_.newPage(); }
  void newSheet() override { to_.newSheet(); }
  bool end() override { return to_.end(); }
  void abort() override { to_.abort(); }
  std::string destination() const override { return to_.destination(); }
  std::string failure() const override { return to_.failure(); }
  // Whether the printout began a document at all.
  bool begun() const { return begun_; }

 private:
  std::shared_ptr<PageSink> kept_;
  PageSink& to_;
  bool begun_ = false;
};

// Prints the results file's lines with the style and the student's name; false when the sink
// could not make the document. Blocks are kept whole on a sheet where they fit one. Under one
// banner the file's blocks are told apart by their rules: a block ends with a rule (a line of
// underscores alone) when the next line that is not empty is a rule as well.
bool printResults(const PrintoutStyle& style, const std::vector<std::string>& fileLines,
                  const std::string& studentName, PageSink& sink);

}  // namespace ombrelle
