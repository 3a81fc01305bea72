/*
 * Scans the table in order and returns the first matching codon's amino acid, otherwise empty.
 */
#include "genetic_code.h"

namespace mutation {

std::string geneticcode(std::string_view codon) {
  for (const CodonMeaning& row : kGeneticCode) {
    if (row.codon == codon) return std::string(row.aminoAcid);
  }
  return {};
}

}  // namespace mutation
