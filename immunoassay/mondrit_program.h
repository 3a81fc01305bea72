#pragma once
// What Mondrit states about its windows: the caption, the logo, the title and the button column,
// the same on the menu and on the four experiment forms (only the controls' names differ).
#include "form.h"
#include "mondrit_results.h"
#include "save_and_end.h"

namespace mondrit {

inline constexpr const char* kCaption = "Ombrelle : Radio-immunoassay.";

// The title label and the logo are named differently on each form.
inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = kCaption;
  f.logo = {848, 8};
  // A little wider than the design, so that "Radio-immunoassay" keeps to one line in this face.
  f.titles = {{"Radio-immunoassay of oestradiol", {765, 120, 247, 58}, ombrelle::colour::blue, Qt::AlignRight}};
  f.columnLeft = 712;
  f.columnWidth = 300;
  return f;
}

inline ombrelle::ResultsFrame resultsFrame() { return {noticeWording(), printoutStyle()}; }

// Places of the button column, in pixels: the four experiments, then the two endings.
namespace column {
inline constexpr int kScreen = 440, kSpecificity = 480, kCharacterise = 520, kAssay = 560;
inline constexpr int kQuit = 664, kPrint = 704;
inline constexpr int kHeight = 30;
}  // namespace column

// A button of the column, at its left edge and width and kHeight high.
inline QPushButton* columnButton(ombrelle::Form& form, const QString& name, const QString& caption, int top) {
  return form.addButton(name, caption, QRect(712, top, 300, column::kHeight));
}

}  // namespace mondrit
