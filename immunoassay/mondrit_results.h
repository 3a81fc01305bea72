#pragma once
// What Mondrit states about its results file: the notice on the menu and the printout's style.
// Three blocks on every page, 85-character rules, no empty line after a rule, and a closing line
// that begins with a capital.
#include "printout.h"
#include "results_notice.h"

namespace mondrit {

inline constexpr int kBlockLength = 20;

// One paragraph; "called" runs straight into the path.
inline ombrelle::NoticeWording noticeWording() {
  ombrelle::NoticeWording wording;
  wording.afterFirst = ombrelle::NoticeWording::Joint::Blank;
  wording.afterSecond = ombrelle::NoticeWording::Joint::Blank;
  wording.savedIn = "Your selected results will be saved in a file called";
  return wording;
}

inline ombrelle::PrintoutStyle printoutStyle() {
  ombrelle::PrintoutStyle style;
  style.title = "Ombrelle: Radio-immunoassay.";
  style.blockLength = kBlockLength;
  style.blocksFirstPage = 3;
  style.blocksLaterPages = 3;
  style.ruleLength = 85;
  style.blankAfterBanner = false;
  style.blankAfterBlockRule = false;
  style.closingPrefix = "End of printout for ";
  style.tabColumn = 10;
  style.fontName = "courier new";
  style.promptLeftTwips = 2500;
  style.promptTopTwips = 3500;
  return style;
}

}  // namespace mondrit
