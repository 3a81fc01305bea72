#pragma once
// A module variable as the programs use it: empty until written, then a number (double or
// single precision) or a text. Texts are read as the number they show; each kind prints and
// joins the way the print statement and captions expect.
#include <string>

namespace ombrelle {

class Value {
 public:
  Value() = default;
  Value(double number);                 // NOLINT(google-explicit-constructor)
  Value(float number);                  // NOLINT(google-explicit-constructor)
  Value(int number);                    // NOLINT(google-explicit-constructor)
  Value(std::string text);              // NOLINT(google-explicit-constructor)
  Value(const char* text);              // NOLINT(google-explicit-constructor)

  bool isEmpty() const { return kind_ == Kind::Empty; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isNumber() const { return kind_ == Kind::Double || kind_ == Kind::Single; }

  // As a number: empty is 0, a text is the number it shows.
  double number() const;
  // As printed by the print statement: a number in the number form, a text unchanged, empty as nothing.
  std::string printed() const;
  // As joined into a caption: a number without blanks, a text whole, empty as nothing.
  std::string joined() const;
  const std::string& text() const { return text_; }

 private:
  enum class Kind { Empty, Double, Single, Text };
  Kind kind_ = Kind::Empty;
  double number_ = 0;
  std::string text_;
};

}  // namespace ombrelle
