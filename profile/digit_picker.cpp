/*
 * Builds columns of option buttons in which each click writes a fixed value into a caller's int
 * and then runs an optional callback. Helpers make the names, captions and values that the columns
 * take.
 */
#include "digit_picker.h"

namespace profile {

DigitColumn::DigitColumn(ombrelle::Form& form, QWidget* parent, const std::vector<QString>& names,
                         const std::vector<QString>& captions, const std::vector<int>& values, int& variable,
                         const ColumnLayout& layout, std::function<void()> also) {
  int* store = &variable;  // module state outlives every form
  for (size_t i = 0; i < names.size(); ++i) {
    // Option i sits step pixels below option i - 1: with topLeft (12, 28) and step 24, the third
    // option's top is at 76.
    const QRect geometry(layout.topLeft + QPoint(0, static_cast<int>(i) * layout.step), layout.option);
    // at() throws std::out_of_range if captions or values are shorter than names.
    ombrelle::OptionButton* option = form.addOption(names[i], captions.at(i), geometry, parent);
    const int value = values.at(i);
    // The lambda copies the value and the pointer, so it does not depend on the vectors passed in.
    option->onClick = [store, value, also] {
      *store = value;
      if (also) also();
    };
    options_.push_back(option);
  }
}

void DigitColumn::clear() const {
  for (ombrelle::OptionButton* option : options_) option->clear();
}

void DigitColumn::showChosen(size_t index) const { options_.at(index)->showSelected(); }

std::vector<QString> optionNames(int first, int count) {
  std::vector<QString> names;
  for (int i = 0; i < count; ++i) names.push_back(QString("Option%1").arg(first + i));
  return names;
}

std::vector<QString> placeCaptions(int place, int count) {
  std::vector<QString> captions;
  // Place 10 with i = 3 gives "30"; place 100 with i = 0 gives "000".
  const int width = place == 100 ? 3 : place == 10 ? 2 : 1;
  for (int i = 0; i < count; ++i) captions.push_back(QString("%1").arg(i * place, width, 10, QChar('0')));
  return captions;
}

std::vector<int> positions(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(i);
  return values;
}

QWidget* addInnerFrame(const QString& name, const QString& spoken, QRect geometry, QWidget* parent,
                       const QColor& back) {
  auto* frame = new QWidget(parent);
  frame->setObjectName(name);
  frame->setAccessibleName(spoken);
  frame->setGeometry(geometry);
  ombrelle::setBackColor(frame, back);
  return frame;
}

}  // namespace profile
