#include "format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ombrelle {
namespace {

// A magnitude as its significant digits (no trailing zeros, at least one digit) and the decimal
// exponent of the first of them, read from a scientific text "d.ddde±xx". The text is already
// rounded to the stored precision, so the exponent is the one the shown digits have (a double
// that rounds up to 1e15 has exponent 15).
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific fromScientificText(const std::string& sci) {
  const auto e = sci.find('e');
  Scientific s;
  for (char c : sci.substr(0, e))
    if (c != '.') s.digits += c;
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  s.exponent = std::atoi(sci.c_str() + e + 1);
  return s;
}

Scientific scientificOf(double value) {
  char buf[64];
  // The shortest text that reads back as the same double, unless it needs more than fifteen
  // significant digits: then fifteen, so that 0.1 + 0.2 shows as people expect it. For a normal
  // double the two agree wherever the shortest has fifteen digits or fewer; a subnormal one, whose
  // few bits make fifteen digits show noise, keeps its shortest text (2.5E-311).
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  Scientific s = fromScientificText(std::string(buf, r.ptr));
  if (s.digits.size() <= 15) return s;
  r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  return fromScientificText(std::string(buf, r.ptr));
}

Scientific scientificOf(float value) {
  char buf[64];
  // Shortest text that reads back as the same single-precision value, so a planned 0.7 is "0.7".
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  return fromScientificText(std::string(buf, r.ptr));
}

// The digits as a plain decimal without sign.
std::string plainDecimal(const Scientific& s) {
  const std::string& digits = s.digits;
  const int intCount = s.exponent + 1;  // digits before the point
  if (intCount <= 0) return "0." + std::string(-intCount, '0') + digits;
  if (intCount >= static_cast<int>(digits.size())) return digits + std::string(intCount - digits.size(), '0');
  return digits.substr(0, intCount) + "." + digits.substr(intCount);
}

// The digits with an exponent, as "2.5E-311" or "1E+16".
std::string exponentForm(const Scientific& s) {
  std::string out = s.digits.substr(0, 1);
  if (s.digits.size() > 1) out += "." + s.digits.substr(1);
  out += s.exponent < 0 ? "E-" : "E+";
  out += std::to_string(s.exponent < 0 ? -s.exponent : s.exponent);
  return out;
}

// Beyond these the plain decimal would be padded with zeros past the fifteen places a double
// holds, and a tiny value would run to hundreds of digits: the exponent form stands in.
constexpr int kSmallestPlainExponent = -15;
constexpr int kLargestPlainExponent = 14;

template <typename T>
std::string magnitudeDigits(T value) {
  return plainDecimal(scientificOf(value));
}

bool isZeroText(const std::string& digits) {
  for (char c : digits)
    if (c != '0' && c != '.') return false;
  return true;
}

template <typename T>
std::string signedPlain(T value) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  const Scientific s = scientificOf(value);
  const bool plain = s.exponent >= kSmallestPlainExponent && s.exponent <= kLargestPlainExponent;
  return (value < 0 ? "-" : "") + (plain ? plainDecimal(s) : exponentForm(s));
}

template <typename T>
std::string numberFormOf(T value) {
  const std::string plain = signedPlain(value);
  if (!plain.empty() && plain[0] == '-' && plain.size() > 1) return plain + " ";
  return " " + plain + " ";
}

// Rounds a plain decimal text (no sign) to the given number of decimals, half away from zero.
void roundDecimal(std::string& intPart, std::string& fracPart, size_t decimals) {
  if (fracPart.size() <= decimals) {
    fracPart.append(decimals - fracPart.size(), '0');
    return;
  }
  const bool up = fracPart[decimals] >= '5';
  fracPart.resize(decimals);
  if (!up) return;
  std::string all = intPart + fracPart;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[i] == '9') {
      all[i] = '0';
    } else {
      ++all[i];
      break;
    }
  }
  if (i < 0) all.insert(all.begin(), '1');
  intPart = all.substr(0, all.size() - decimals);
  fracPart = all.substr(all.size() - decimals);
}

template <typename T>
std::string formatOf(T value, const std::string& pattern) {
  if (!std::isfinite(value)) return "-";
  const auto point = pattern.find('.');
  const std::string intPattern = pattern.substr(0, point);
  const std::string fracPattern = point == std::string::npos ? "" : pattern.substr(point + 1);

  size_t minIntDigits = 0;
  bool grouping = false;
  for (char c : intPattern) {
    if (c == '0') ++minIntDigits;
    if (c == ',') grouping = true;
  }
  size_t decimals = 0, minDecimals = 0;
  for (char c : fracPattern) {
    if (c == '#' || c == '0') ++decimals;
    if (c == '0') minDecimals = decimals;
  }

  const std::string digits = magnitudeDigits(value);
  const auto dot = digits.find('.');
  std::string intPart = digits.substr(0, dot);
  std::string fracPart = dot == std::string::npos ? "" : digits.substr(dot + 1);
  roundDecimal(intPart, fracPart, decimals);
  const bool zero = isZeroText(intPart + fracPart);

  while (fracPart.size() > minDecimals && fracPart.back() == '0') fracPart.pop_back();
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
  if (intPart.size() < minIntDigits) intPart.insert(0, minIntDigits - intPart.size(), '0');
  if (grouping) {
    for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(i, ",");
  }

  std::string out = (value < 0 && !zero) ? "-" : "";
  out += intPart;
  if (point != std::string::npos) out += "." + fracPart;
  return out;
}

}  // namespace

std::string numberForm(double value) { return numberFormOf(value); }
std::string numberForm(float value) { return numberFormOf(value); }
std::string plainNumber(double value) { return signedPlain(value); }
std::string plainNumber(float value) { return signedPlain(value); }
std::string formatNumber(double value, const std::string& pattern) { return formatOf(value, pattern); }
std::string formatNumber(float value, const std::string& pattern) { return formatOf(value, pattern); }

}  // namespace ombrelle
