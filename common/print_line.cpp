#include "print_line.h"

#include "parse.h"

namespace ombrelle {

namespace {

// A column is a character: lines keep UTF-8 text, so count code points, not bytes.
size_t columnsOf(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void TextLines::text(const std::string& text) {
  // A line break inside a text would split a line in two and change a block's length.
  for (char c : text) current_ += (c == '\r' || c == '\n') ? ' ' : c;
}

void TextLines::tab(int column, bool passed) {
  const size_t target = static_cast<size_t>(column < 1 ? 0 : column - 1);
  const size_t at = columnsOf(current_);
  if (passed) {
    if (rule_ == PastColumn::OneBlank) {
      current_ += ' ';
    } else {
      endLine();
      current_.assign(target, ' ');
    }
  } else if (at < target) {
    current_.append(target - at, ' ');
  } else if (at > target) {
    // The target's own measure says the column is still ahead while the characters have passed
    // it (a narrow proportional font): keep the items apart.
    current_ += ' ';
  }
}

void TextLines::print(const std::vector<PrintItem>& items, LineEnd end) {
  for (const PrintItem& item : items) {
    if (item.column > 0) tab(item.column, columnsOf(current_) > static_cast<size_t>(item.column - 1));
    text(item.text);
  }
  if (end == LineEnd::End) endLine();
}

void TextLines::endLine() {
  lines_.push_back(current_);
  current_.clear();
}

std::vector<std::string> TextLines::take() {
  std::vector<std::string> out;
  out.swap(lines_);
  return out;
}

std::vector<std::string> TextLines::finish() {
  if (!current_.empty()) endLine();
  return take();
}

void TextLines::clear() {
  lines_.clear();
  current_.clear();
}

int figureColumn(const std::string& formatted, int unitsColumn) {
  const double v = numberShownBy(formatted);
  if (v >= 100) return unitsColumn - 2;
  if (v >= 10) return unitsColumn - 1;
  return unitsColumn;
}

}  // namespace ombrelle
