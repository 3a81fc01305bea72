#include "exon.h"

#include <cmath>

namespace mutation {

std::string codonText(const Codon& codon) {
  std::string text;
  for (int base : codon) text += kBaseLetters[base >= 1 && base <= 4 ? base : 0];
  return text;
}

int baseFromDraw(double r) { return oneToN(r, 4); }

int oneToN(double r, int n) {
  // n r is formed exactly for n = 4 and 8; for n = 3 a draw just below 1 still rounds below n,
  // and the clamp keeps any draw of [0, 1) inside 1..n whatever the rounding.
  const int k = static_cast<int>(std::floor(r * n));
  return (k < 0 ? 0 : k > n - 1 ? n - 1 : k) + 1;
}

Codon correctedWildType(Codon c) {
  if (c[0] == C && c[1] == C) c[0] = U;
  if (c[0] == U && c[1] == A && c[2] == A) c[2] = C;
  if (c[0] == U && c[1] == G && c[2] == A) c[0] = C;
  if (c[0] == U && c[1] == A && c[2] == G) c[1] = C;
  return c;
}

int mutatedBase(int base) { return base + 1 > 4 ? base + 1 - 2 : base + 1; }

Codon mutantCodon(const Codon& wildType, int position) {
  Codon c = wildType;
  c[position - 1] = mutatedBase(c[position - 1]);
  if (c[0] == C && c[1] == C) c[0] = A;
  if (c[0] == U && c[1] == A && c[2] == A) c[2] = C;
  if (c[0] == U && c[1] == G && c[2] == A) c[2] = C;
  if (c[0] == U && c[1] == A && c[2] == G) c[2] = C;
  return c;
}

}  // namespace mutation
