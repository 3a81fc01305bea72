#pragma once
// Reading numbers typed by the student, and numbers that the programs keep as text.
#include <optional>
#include <string>

namespace ombrelle {

// Strict reading of a prompt's answer: optional blanks, an optional sign, digits with an optional
// decimal point, an optional exponent, optional blanks, nothing else, and a finite value.
std::optional<double> parseNumber(const std::string& text);

// The number that a stored text shows: its leading number, thousands separators ignored
// ("6,543" reads 6543), 0 when it shows none. Never NaN or infinite.
double numberShownBy(const std::string& text);

// The largest whole number not above x; 0 for a value that is not finite.
double intPart(double x);

}  // namespace ombrelle
