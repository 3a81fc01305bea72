#pragma once
// What mutate and Pelloric state about their windows; common/ does the rest.
#include <QCoreApplication>
#include <QStringList>

#include "form.h"
#include "picture_file.h"

namespace mutation {

namespace colour {
inline const QColor green{0, 192, 0};
inline const QColor lightCyan{192, 255, 255};
}  // namespace colour

// The three forms: caption, logo, the blue title under it, and the buttons' column.
inline ombrelle::Furniture furniture() {
  ombrelle::Furniture f;
  f.caption = "Ombrelle: Mutations in an exon.";
  f.logo = {832, 8};
  f.titles = {{"Mutations in an exon", {864, 120, 137, 57}, ombrelle::colour::blue, Qt::AlignRight}};
  f.columnLeft = 704;
  f.columnWidth = 297;
  return f;
}

// Form2 and form3 put the title a little further left.
inline ombrelle::Furniture furnitureOfLaterForms() {
  ombrelle::Furniture f = furniture();
  f.titles[0].geometry = {848, 120, 137, 57};
  return f;
}

// The buttons at the right of every form, in pixels.
inline constexpr QRect kUpperButton{704, 424, 297, 33};
inline constexpr QRect kLowerButton{704, 472, 297, 33};
inline constexpr QRect kEndButton{704, 664, 300, 30};

// Where mutate looks for its amino acid pictures: the folder it was started in, then the folder of
// its executable, where the build puts them.
inline QStringList pictureFolders() { return {ombrelle::kWorkingFolder, QCoreApplication::applicationDirPath()}; }

// The forms' own font.
inline void useFormFont(QWidget* form) { ombrelle::setFontOf(form, "MS Sans Serif", 9.75, true); }

}  // namespace mutation
