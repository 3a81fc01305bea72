#pragma once
// What Brennick states about its window and its results frame; common/ does the rest.
#include "form.h"
#include "save_and_end.h"

namespace brennick {

inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = "Ombrelle : Oxidative phosphorylation.";
  f.logo = {824, 8};
  f.titles = {{"Ombrelle", {800, 112, 177, 65}, ombrelle::colour::red, Qt::AlignHCenter},
              {"Oxidative phosphorylation", {760, 304, 217, 73}, ombrelle::colour::blue, Qt::AlignHCenter}};
  f.columnLeft = 760;
  f.columnWidth = 225;
  return f;
}

inline ombrelle::ResultsFrame resultsFrame() {
  ombrelle::ResultsFrame frame;
  // The second sentence and the words before the path run on in one paragraph; nothing follows.
  frame.notice.afterFirst = ombrelle::NoticeWording::Joint::NewLine;
  frame.notice.afterSecond = ombrelle::NoticeWording::Joint::None;
  frame.notice.savedIn = " Your results will be saved in a file called ";
  ombrelle::PrintoutStyle& style = frame.printout;
  style.title = "Kestrany: Oxygen Electrode :";
  style.fontName = "courier new";
  style.promptLeftTwips = 1000;
  style.promptTopTwips = 5000;
  return frame;
}

}  // namespace brennick
