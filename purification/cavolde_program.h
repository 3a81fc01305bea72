#pragma once
// What every Cavolde form shows at the same places: the caption, the logo, the title and the
// button column, whose buttons each keep their own height on every form.
#include <QFont>

#include "form.h"

namespace cavolde {

inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = "Ombrelle: Enzyme purification.";
  f.logo = {848, 8};
  f.titles = {{"Enzyme purification", {864, 120, 153, 57}, ombrelle::colour::blue, Qt::AlignRight}};
  f.columnLeft = 712;
  f.columnWidth = 300;
  return f;
}

// Tops of the button column, in pixels.
namespace column {
inline constexpr int kAnotherRange = 344;  // Form2's "another ammonium sulphate range"
inline constexpr int kAmso4 = 416;
inline constexpr int kIonx = 456;
inline constexpr int kAffinity = 496;
inline constexpr int kGelfilt = 536;
inline constexpr int kSdspage = 576;
inline constexpr int kEnd = 664;
}  // namespace column

// A button of the column: 300 x 30 pixels, 9.75-point bold.
inline QPushButton* columnButton(ombrelle::Form& form, const QString& name, const QString& caption, int top) {
  QPushButton* b = form.addButton(name, caption, {712, top, 300, 30});
  ombrelle::setFontOf(b, "MS Sans Serif", 9.75, true);
  return b;
}

// Every form's "End", at the foot of the column: an ending, so the focus never falls on it by itself.
inline QPushButton* endButton(ombrelle::Form& form) {
  QPushButton* b = columnButton(form, "end", "End", column::kEnd);
  ombrelle::markEnding({b});
  return b;
}

// The button that starts a step's run on Form4, Form5 and Form6.
inline QPushButton* runButton(ombrelle::Form& form, const QString& name, const QString& caption) {
  QPushButton* b = form.addButton(name, caption, {712, 616, 297, 33});
  ombrelle::setFontOf(b, "MS Sans Serif", 9.75, true);
  return b;
}

}  // namespace cavolde
