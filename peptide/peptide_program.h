#pragma once
// What Peptide's six forms share on screen: the caption, the logo at the top right, the blue title
// under it and the button column on the right.
#include "form.h"

namespace peptide {

// The start-up form's caption has two blanks after the colon; the others carry the older name.
inline ombrelle::Furniture furniture(bool startUp, int titleTop = 120, int columnLeft = 744) {
  ombrelle::Furniture f;
  f.caption = startUp ? "Ombrelle:  Peptide sequence." : "Kestrany: Peptide sequence.";
  f.logo = {840, 8};
  f.titles = {{"Peptide Sequence ", {784, titleTop, 233, 29}, ombrelle::colour::blue, Qt::AlignRight}};
  f.columnLeft = columnLeft;
  f.columnWidth = 273;
  return f;
}

}  // namespace peptide
