/*
 * Converts a Value to a number, printed text or joined text according to its kind, with empty
 * giving 0 or an empty string.
 */
#include "value.h"

#include "format.h"
#include "parse.h"

namespace ombrelle {

Value::Value(double number) : kind_(Kind::Double), number_(number) {}
Value::Value(float number) : kind_(Kind::Single), number_(number) {}
// An int is kept as a double-precision number.
Value::Value(int number) : kind_(Kind::Double), number_(number) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const char* text) : kind_(Kind::Text), text_(text) {}

double Value::number() const {
  switch (kind_) {
    case Kind::Empty: return 0;
    case Kind::Text: return numberShownBy(text_);
    default: return number_;
  }
}

std::string Value::printed() const {
  switch (kind_) {
    case Kind::Empty: return "";
    case Kind::Text: return text_;
    // Single values are narrowed back to float so they are formatted as single precision.
    case Kind::Single: return numberForm(static_cast<float>(number_));
    default: return numberForm(number_);
  }
}

std::string Value::joined() const {
  switch (kind_) {
    case Kind::Empty: return "";
    case Kind::Text: return text_;
    case Kind::Single: return plainNumber(static_cast<float>(number_));
    default: return plainNumber(number_);
  }
}

}  // namespace ombrelle
