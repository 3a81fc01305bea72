#include "text_box.h"

#include <QPalette>

namespace ombrelle {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setText(const QString& text) {
  QLineEdit::setText(text);
  // A text the program sets shows from its first character, whatever the box's width.
  setCursorPosition(0);
}

void TextBox::setBorderless(bool on) {
  setFrame(!on);
  // Without a frame the text stands at the box's left edge, as a borderless box shows it.
  setTextMargins(0, 0, 0, 0);
}

void TextBox::setColours(const QColor& text, const QColor& back) {
  QPalette p = palette();
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Window, back);
  setPalette(p);
}

TextBox* addTextBox(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
  auto* box = new TextBox(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setText(text);
  return box;
}

}  // namespace ombrelle
