/*
 * Maps each answer mark to its UTF-8 figure, and joins a list of marks into one string in the
 * order given.
 */
#include "symbol_marks.h"

namespace ombrelle {

std::string symbolFigure(Symbol symbol) {
  switch (symbol) {
    case Symbol::Tick:
      return "\u2714";
    case Symbol::Smile:
      return "\u263A";
    case Symbol::Cross:
      return "\u2718";
    case Symbol::Frown:
      return "\u2639";
  }
  // Only a value outside the four enumerators gets here, and it adds nothing to a mark.
  return "";
}

std::string symbolFigures(std::initializer_list<Symbol> symbols) {
  std::string text;
  for (Symbol s : symbols) text += symbolFigure(s);
  return text;
}

}  // namespace ombrelle
