/*
 * Reads a file or stream item by item or line by line, where an item ends at a comma or line end
 * and comes back as a number when parseNumber accepts its whole text.
 */
#include "list_input.h"

#include "parse.h"

namespace ombrelle {

ListInput::ListInput(const std::string& path)
    : file_(std::make_unique<std::ifstream>(path, std::ios::binary)) {
  // in_ stays null when the file fails to open, so atEnd() is true and every read returns nothing.
  if (*file_) in_ = file_.get();
}

bool ListInput::atEnd() {
  return in_ == nullptr || in_->peek() == std::char_traits<char>::eof();
}

// A lone CR, a lone LF, or CR LF each counts as one line end.
void ListInput::skipLineEnd() {
  const int c = in_->peek();
  if (c == '\r') {
    in_->get();
    if (in_->peek() == '\n') in_->get();
  } else if (c == '\n') {
    in_->get();
  }
}

std::optional<Value> ListInput::item() {
  if (atEnd()) return std::nullopt;
  while (in_->peek() == ' ' || in_->peek() == '\t') in_->get();
  std::string text;
  for (int c = in_->peek(); c != std::char_traits<char>::eof(); c = in_->peek()) {
    if (c == ',') {
      in_->get();
      break;
    }
    if (c == '\r' || c == '\n') {
      // The line end closes the item and is consumed, so the next item starts on the next line.
      skipLineEnd();
      break;
    }
    text += static_cast<char>(in_->get());
  }
  if (const std::optional<double> n = parseNumber(text)) return Value(*n);
  return Value(std::move(text));
}

std::optional<double> ListInput::number() {
  const std::optional<Value> read = item();
  if (!read || !read->isNumber()) return std::nullopt;
  return read->number();
}

std::optional<std::string> ListInput::line() {
  if (atEnd()) return std::nullopt;
  std::string text;
  for (int c = in_->peek(); c != std::char_traits<char>::eof() && c != '\r' && c != '\n'; c = in_->peek())
    text += static_cast<char>(in_->get());
  skipLineEnd();
  return text;
}

}  // namespace ombrelle
