#pragma once
// The text box: one line of text in a box of the form's design, with or without its border, in
// the design's colours and font, its text set by the program at run time (and open to the
// student's typing, as a text box is). A screen reader reads its text as the box's value.
#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QString>

namespace ombrelle {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // The program's text; the box shows it from its start.
  void setText(const QString& text);

  void setBorderless(bool on);
  bool borderless() const { return !hasFrame(); }
  // Text and background, as the design sets them.
  void setColours(const QColor& text, const QColor& back);
};

// A text box named as the design names it, placed in the form's units under `parent`, hidden or
// shown as the design has it at start.
TextBox* addTextBox(QWidget* parent, const QString& name, const QString& text, QRect geometry);

}  // namespace ombrelle
