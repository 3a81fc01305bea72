#pragma once
// The marks a program sets beside a student's answer: a tick and a smiling face for a right one, a
// cross and a frowning face for a wrong one. They are Unicode figures, so any face that has them
// draws them (kSymbolMarkFace has all four) and a screen reader reads them.
#include <initializer_list>
#include <string>

namespace ombrelle {

enum class Symbol { Tick, Smile, Cross, Frown };

// One figure as UTF-8: ✔ ☺ ✘ ☹.
std::string symbolFigure(Symbol symbol);
// Several figures in a row, as one mark.
std::string symbolFigures(std::initializer_list<Symbol> symbols);

// The two marks of an answer.
inline std::string rightMark() { return symbolFigures({Symbol::Tick, Symbol::Smile}); }
inline std::string wrongMark() { return symbolFigures({Symbol::Cross, Symbol::Frown}); }

// What a screen reader says for a mark: "right" or "wrong".
inline const char* markDescription(bool right) { return right ? "right" : "wrong"; }

// A face that draws all four figures.
inline constexpr const char* kSymbolMarkFace = "DejaVu Sans";

}  // namespace ombrelle
