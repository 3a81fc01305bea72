#pragma once
// What Enzyme states about its windows and its results frame; common/ does the rest.
#include "form.h"
#include "save_and_end.h"

namespace enzyme {

// Both forms: the caption (enzassay's has two blanks after the colon), the logo and the title.
inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = "Ombrelle: Enzyme Assay.";
  f.logo = {840, 8};
  f.titles = {{"Enzyme Assay", {832, 112, 177, 60}, ombrelle::colour::blue, Qt::AlignHCenter}};
  f.columnLeft = 784;
  f.columnWidth = 233;
  return f;
}

inline ombrelle::ResultsFrame resultsFrame() {
  ombrelle::ResultsFrame frame;
  frame.notice.closing = " This file is wiped and re-opened each time you run the program.";
  ombrelle::PrintoutStyle& style = frame.printout;
  style.title = "Ombrelle: Enzyme Assay.";
  style.blockLength = 20;
  style.blocksFirstPage = 3;
  style.blocksLaterPages = 4;
  style.promptLeftTwips = 2000;
  style.promptTopTwips = 5000;
  style.fontName = "courier new";
  return frame;
}

}  // namespace enzyme
