#pragma once
// The printout of Brennick: one page per saved run, with the run's description and its trace
// redrawn on a printed grid, in twips of the page. A drawn line leaves the print position at its
// end, so the text after the grid starts below the grid's foot.
#include <string>
#include <vector>

#include "printout.h"

namespace brennick::printout {

inline constexpr const char* kTitle = "Kestrany: Oxygen Electrode :";
inline constexpr double kPenX = 1500, kPenY = 3327;
inline constexpr double kTraceStep = 10, kValueOffset = 2500;
inline constexpr double kGridTop = 3000, kGridFoot = 8000;  // 100 % and 0 % oxygen saturation
// The printed lines above the grid: the head of the page, the run's two lines and "100%".
inline constexpr int kHeadLines = 15;

// One thing put on a page, in order: a printed line, or a line drawn at twip coordinates.
struct PageItem {
  enum class Kind { Text, Line } kind;
  std::string text;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // A line of the head that takes only the rows the rest of the head leaves above the grid; what
  // does not fit there goes on below the grid, after the page's last line (the student's name,
  // however long, is never printed over the trace).
  bool goesOnBelowTheGrid = false;
};
using Page = std::vector<PageItem>;

// The pages of the results file's lines: one per run, in the order of saving. A run cut short
// (its file ended, or a value that is not a number) is printed as far as it goes, and the
// printout stops there; no run, no page.
std::vector<Page> pages(const std::vector<std::string>& fileLines, const std::string& studentName);

// The size of the face: the printer's default or smaller, so that the widest line fits across
// the sheet and the head's lines end at the grid's top line; never below the smallest size.
double pointSizeFor(const std::vector<Page>& pages, const ombrelle::SheetGeometry& paper);

// Puts the pages on the sink, a new page between two of them and none after the last, so no
// blank sheet comes out. A line that goes on below the grid is printed in the rows left above the
// grid at the face's size, and its other rows after the page's last line (on a further sheet when
// the page's sheet is full). Without pages the sink is not touched. False when the sink could not
// make the document.
bool printPages(const std::vector<Page>& pages, ombrelle::PageSink& sink, const std::string& fontName);

}  // namespace brennick::printout
