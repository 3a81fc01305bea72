#pragma once
// The digit picker: a number picked place by place from columns of option buttons. Each column
// is a group of its own (its own parent widget), a click stores the option's value at once in a
// program-wide variable, and the frame's OK button composes the number later. Clearing a column
// on the screen leaves the stored value as it was.
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "form.h"

namespace profile {

struct ColumnLayout {
  QPoint topLeft{8, 20};
  QSize option{56, 20};
  int step = 24;  // from one option's top to the next
};

class DigitColumn {
 public:
  DigitColumn() = default;
  // Adds the options to `parent` of `form`, one per name, captioned and storing the values given.
  DigitColumn(ombrelle::Form& form, QWidget* parent, const std::vector<QString>& names,
              const std::vector<QString>& captions, const std::vector<int>& values, int& variable,
              const ColumnLayout& layout = {}, std::function<void()> also = {});

  // Every option to not chosen; runs nothing and keeps the stored value.
  void clear() const;
  // Shows an option as chosen without storing anything: a column's starting choice.
  void showChosen(size_t index) const;
  const std::vector<ombrelle::OptionButton*>& options() const { return options_; }
  ombrelle::OptionButton* operator[](size_t index) const { return options_.at(index); }

 private:
  std::vector<ombrelle::OptionButton*> options_;
};

// "Option5", "Option6", ... : count names from the first number.
std::vector<QString> optionNames(int first, int count);
// The captions of a decimal place with count choices: place 100 gives "000", "100", "200";
// place 10 gives "00", "10" .. "90"; place 1 gives "0" .. "9".
std::vector<QString> placeCaptions(int place, int count);
// 0, 1, .. count - 1: an option stores its position in the column.
std::vector<int> positions(int count);

// A borderless inner frame that makes its options a group of their own, heard as `spoken`: the
// place of the digits it holds ("units").
QWidget* addInnerFrame(const QString& name, const QString& spoken, QRect geometry, QWidget* parent,
                       const QColor& back);

}  // namespace profile
