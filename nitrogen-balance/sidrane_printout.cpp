/*
 * Fills a printout style with the banner title, a block length of 0 and the prompt's position in
 * twips.
 */
#include "sidrane_printout.h"

namespace sidrane {

ombrelle::PrintoutStyle sidranePrintout() {
  ombrelle::PrintoutStyle style;
  style.title = "Ombrelle: Nitrogen balance.";
  style.blockLength = 0;
  style.promptLeftTwips = 2500;
  style.promptTopTwips = 5000;
  return style;
}

}  // namespace sidrane
