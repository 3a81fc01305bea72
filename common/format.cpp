#include "format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ombrelle {
namespace {

// Digits and exponent of a scientific text "d.ddde±xx" turned into a plain decimal without sign.
std::string plainFromScientific(const std::string& sci) {
  const auto e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int intCount = exponent + 1;  // digits before the point
  if (intCount <= 0) return "0." + std::string(-intCount, '0') + digits;
  if (intCount >= static_cast<int>(digits.size()))
    return digits + std::string(intCount - digits.size(), '0');
  return digits.substr(0, intCount) + "." + digits.substr(intCount);
}

std::string magnitudeDigits(double value) {
  char buf[64];
  // Fifteen significant digits: a double that needs more (0.1 + 0.2) shows as people expect it.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  return plainFromScientific(std::string(buf, r.ptr));
}

std::string magnitudeDigits(float value) {
  char buf[64];
  // Shortest text that reads back as the same single-precision value, so a planned 0.7 is "0.7".
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  return plainFromScientific(std::string(buf, r.ptr));
}

bool isZeroText(const std::string& digits) {
  for (char c : digits)
    if (c != '0' && c != '.') return false;
  return true;
}

template <typename T>
std::string signedPlain(T value) {
  if (!std::isfinite(value)) return "-";
  std::string digits = magnitudeDigits(value);
  if (isZeroText(digits)) return "0";
  return (value < 0 ? "-" : "") + digits;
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
