#pragma once
// A command button's caption that is wider than the button goes on over further lines, broken at
// its blanks, as the designs' buttons show it. Screen readers still read it as one line.
#include <QPushButton>
#include <QString>

namespace ombrelle {

// The caption broken at blanks so that each line fits `width` pixels in `metrics` (a word wider
// than that stands alone on its line).
QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width);

// Sets the button's caption, wrapped to the room inside its present width and font; the accessible
// name is the caption as written.
void setWrappedCaption(QPushButton* button, const QString& caption);

}  // namespace ombrelle
