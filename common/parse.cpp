/*
 * Reads decimal numbers from text. numberLength() measures a sign, digits, an optional point and
 * an exponent. convert() turns the measured span into a finite double. parseNumber() accepts only
 * blanks around that span. numberShownBy() drops commas, reads the leading number and falls back
 * to 0.
 */
#include "parse.h"

#include <charconv>
#include <cmath>

namespace ombrelle {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s (sign, digits, point, exponent); 0 when none.
size_t numberLength(const std::string& s, size_t from) {
  size_t i = from;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // A lone sign or point, such as "-." or ".", has no digits and counts as no number.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && isDigit(s[j])) ++j, ++expDigits;
    // An 'e' without exponent digits is left out: "3e" measures 1, so parseNumber rejects it and
    // numberShownBy reads 3.
    if (expDigits > 0) i = j;
  }
  return i - from;
}

std::optional<double> convert(const std::string& s, size_t from, size_t length) {
  size_t start = from;
  bool negative = false;
  // from_chars takes no '+', so the sign is stripped and applied afterwards: "-2.5" converts "2.5"
  // and returns -2.5.
  if (s[start] == '+' || s[start] == '-') {
    negative = s[start] == '-';
    ++start;
  }
  double value = 0;
  auto r = std::from_chars(s.data() + start, s.data() + from + length, value);
  // An overflowing value such as "1e999" fails here and gives no number.
  if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::optional<double> parseNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  const size_t length = numberLength(text, i);
  if (length == 0) return std::nullopt;
  size_t end = i + length;
  while (end < text.size() && isBlank(text[end])) ++end;
  if (end != text.size()) return std::nullopt;
  return convert(text, i, length);
}

double numberShownBy(const std::string& text) {
  std::string s;
  // Every comma is dropped, not only those between groups of three, so "1,2,3" reads 123.
  for (char c : text)
    if (c != ',') s += c;
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  const size_t length = numberLength(s, i);
  if (length == 0) return 0;
  return convert(s, i, length).value_or(0);
}

double intPart(double x) { return std::isfinite(x) ? std::floor(x) : 0; }

}  // namespace ombrelle
