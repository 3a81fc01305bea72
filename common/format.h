#pragma once
// Numbers become text here and nowhere else: the number form that the print statement uses,
// the plain form that captions join, and format patterns such as "##0.0". None of it depends
// on the system locale.
#include <string>

namespace ombrelle {

// The number form: a blank (or the minus sign), the shortest plain decimal that reads back as the
// same value at its stored precision (at most 15 significant digits for a double), then a blank.
// Below 1e-15 and from 1e15 on, where the plain decimal would be padded with zeros beyond the
// places a double holds, the same digits take an exponent instead: "2.5E-311", "1E+16".
std::string numberForm(double value);
std::string numberForm(float value);

// The same digits without the blanks, as a number joins into a caption ("-0.5", "250", "0.7").
std::string plainNumber(double value);
std::string plainNumber(float value);

// A format pattern of '#' (optional digit), '0' (required digit), ',' (thousands separator) and
// '.': rounded half away from zero, a zero before the point only where the pattern has one
// (".50" from "##.#0"), never "-0.0".
std::string formatNumber(double value, const std::string& pattern);
std::string formatNumber(float value, const std::string& pattern);

}  // namespace ombrelle
