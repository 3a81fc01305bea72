/*
 * Returns the fixed text of the instructions box, with one Statements entry per printed line; each
 * technique is indented with tab(5) beneath the heading line. The text does not depend on the
 * run's state or on how far the user has got.
 */
#include "instructions.h"

namespace cavolde {

using ombrelle::tab;

ombrelle::Statements instructions() {
  return {
      {{"You will use a variety of techniques to purify your enzyme:"}},
      {{tab(5), "ammonium sulphate fractionation"}},
      {{tab(5), "ion-exchange chromatography on DEAE-Sephadex"}},
      {{tab(5), "affinity chromatography using a column of immobilised substrate"}},
      {{tab(5), "gel exclusion chormatography"}},
      {{tab(5), "SDS-PAGE electrophoresis"}},
      {{"Each technique is only available to you when you have performed the one before"}},
      {{"although you may return to perform ammonium sulphate fractionation and start again at any time."}},
      {},
      {{"You should work out the purification and recovery of your enzyme at each stage of the process"}},
      {{"and at the end you should be able to estimate its molecular mass and subunit composition"}},
      {{"as well as calculating its kcat."}},
  };
}

}  // namespace cavolde
