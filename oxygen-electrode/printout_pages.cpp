#include "printout_pages.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "list_input.h"
#include "print_line.h"
#include "sheet_layout.h"

namespace brennick::printout {

namespace {

class PageWriter {
 public:
  explicit PageWriter(Page& page) : page_(page) {}

  void print(std::initializer_list<ombrelle::PrintItem> items) {
    lines_.print(items);
    flush();
  }
  // Prints a line that may go on below the grid where the rows above it do not hold it.
  void printGoingOnBelowTheGrid(std::initializer_list<ombrelle::PrintItem> items) {
    const size_t from = page_.size();
    print(items);
    for (size_t i = from; i < page_.size(); ++i) page_[i].goesOnBelowTheGrid = true;
  }
  void empty(int count = 1) {
    for (int i = 0; i < count; ++i) lines_.endLine();
    flush();
  }
  void draw(double x1, double y1, double x2, double y2) {
    page_.push_back({PageItem::Kind::Line, {}, x1, y1, x2, y2});
  }

 private:
  void flush() {
    for (std::string& line : lines_.take()) page_.push_back({PageItem::Kind::Text, std::move(line)});
  }
  Page& page_;
  ombrelle::TextLines lines_{ombrelle::PastColumn::NextLine};
};

// A value line of a saved run, read as list input reads a number.
bool readValue(const std::string& line, double& value) {
  std::istringstream in(line);
  ombrelle::ListInput reader(in);
  const std::optional<double> n = reader.number();
  if (!n) return false;
  value = *n;
  return true;
}

}  // namespace

std::vector<Page> pages(const std::vector<std::string>& fileLines, const std::string& studentName) {
  std::vector<Page> result;
  const std::string rule(80, '_');
  size_t next = 0;
  while (next < fileLines.size()) {
    Page& page = result.emplace_back();
    PageWriter out(page);
    out.print({rule});
    out.empty();
    out.print({kTitle});
    out.empty();
    out.printGoingOnBelowTheGrid({"Printout for ", studentName});
    out.print({rule});
    out.empty(2);
    out.print({fileLines[next++]});
    const bool hasSecond = next < fileLines.size();
    out.print({ombrelle::tab(12), hasSecond ? fileLines[next++] : std::string()});
    out.empty(4);
    out.print({ombrelle::tab(4), "100% oxygen saturation = 1000 nmol O "});

    double x = kPenX, y = kPenY, n = 0;
    bool cut = !hasSecond;
    for (int values = 0; values < 600 && !cut; ++values) {
      cut = next >= fileLines.size() || !readValue(fileLines[next], n);
      if (cut) break;
      ++next;
      out.draw(x, y, x + kTraceStep, kValueOffset + n);
      x += kTraceStep;
      y = kValueOffset + n;
    }

    // The grid goes over the trace.
    for (int i = 0; i <= 6; ++i) out.draw(kPenX + 1000 * i, kGridTop, kPenX + 1000 * i, kGridFoot);
    for (int i = 0; i <= 10; ++i) out.draw(kPenX, kGridTop + 500 * i, 7500, kGridTop + 500 * i);
    out.draw(kPenX, kGridTop, 500, kGridTop);
    out.draw(kPenX, kGridFoot, 500, kGridFoot);
    out.empty();  // ends the line at the last tick: the next text starts below the grid
    out.print({ombrelle::tab(4), "0% oxygen saturation "});
    out.empty(2);
    if (cut) break;
  }
  return result;
}

double pointSizeFor(const std::vector<Page>& pages, const ombrelle::SheetGeometry& paper) {
  size_t widest = 0;
  for (const Page& page : pages)
    for (const PageItem& item : page)
      if (item.kind == PageItem::Kind::Text) widest = std::max(widest, ombrelle::printedColumns(item.text));
  const double fit = ombrelle::fitPointSize(paper, widest, 0, 1);  // every line from column 1
  // The head's lines end where the grid's top line is drawn, so that "100% oxygen saturation"
  // stands just above it.
  const double head = paper.face.lineHeight > 0 ? kGridTop / 20 / (kHeadLines * paper.face.lineHeight) : fit;
  return std::max(std::min(fit, std::floor(head * 100) / 100), ombrelle::kSmallestPointSize);
}

namespace {

// The rows at this size that the lines going on below the grid may take above it: the rows above
// the grid's top line less those of the rest of the head, at least one.
size_t rowsLeftAboveTheGrid(const Page& page, const ombrelle::SheetGeometry& paper, double pointSize) {
  ombrelle::SheetGeometry aboveTheGrid = paper;
  aboveTheGrid.height = kGridTop / 20;  // 20 twips to the point
  std::vector<std::string> head;
  for (const PageItem& item : page) {
    if (item.kind == PageItem::Kind::Line) break;
    if (!item.goesOnBelowTheGrid) head.push_back(item.text);
  }
  const int headRows = ombrelle::SheetFlow(paper, pointSize).rowsOf(head, 1);
  return static_cast<size_t>(std::max(1, aboveTheGrid.rowsAt(pointSize) - headRows));
}

}  // namespace

bool printPages(const std::vector<Page>& pages, ombrelle::PageSink& sink, const std::string& fontName) {
  if (pages.empty()) return true;
  if (!sink.begin(fontName)) return false;
  const ombrelle::SheetGeometry paper = sink.geometry();
  const double pointSize = pointSizeFor(pages, paper);
  sink.setPointSize(pointSize);
  const int columns = paper.lineColumnsAt(pointSize, 1);
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) sink.newPage();
    size_t rowsLeft = rowsLeftAboveTheGrid(pages[p], paper, pointSize);
    std::vector<std::string> belowTheGrid;
    for (const PageItem& item : pages[p]) {
      if (item.kind == PageItem::Kind::Line) {
        sink.drawLine(item.x1, item.y1, item.x2, item.y2);
      } else if (!item.goesOnBelowTheGrid) {
        sink.printLine(item.text);
      } else {
        // The rows the sink would print it in; printed one by one when they do not all fit, each
        // whole on its row.
        const std::vector<std::string> rows = ombrelle::wrapLine(item.text, columns, 1);
        if (rows.size() <= rowsLeft) {
          sink.printLine(item.text);
          rowsLeft -= rows.size();
          continue;
        }
        for (size_t r = 0; r < rows.size(); ++r) {
          if (r < rowsLeft) sink.printLine(rows[r]);
          else belowTheGrid.push_back(rows[r]);
        }
        rowsLeft = 0;
      }
    }
    for (const std::string& row : belowTheGrid) sink.printLine(row);
  }
  return sink.end();
}

}  // namespace brennick::printout
