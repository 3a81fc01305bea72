#pragma once
// How much activity the protein keeps when one residue changes: a row per wild-type amino acid,
// a column per mutant amino acid, both in the alphabetical order of kAminoAcids. Each cell is
// 1 (full), 0.5 (half) or 0 (none); the replica plate grows a full colony, a small one or none.
#include <string_view>

#include "amino_acids.h"

namespace mutation {

// clang-format off
inline constexpr double kActivity[kAminoAcidCount][kAminoAcidCount] = {
    //         Ala  Arg  Asn  Asp  Cys  Gln  Glu  Gly  His  Ile  Leu  Lys  Met  Phe  Pro  Ser  Thr  Trp  Tyr  Val
    /* Ala */ {1  , 0  , 0.5, 0  , 0  , 0.5, 0  , 1  , 0  , 0.5, 0.5, 0  , 0.5, 0.5, 0  , 0.5, 0.5, 0  , 0  , 0.5},
    /* Arg */ {0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 0  , 0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0},
    /* Asn */ {0  , 0  , 1  , 0  , 0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0.5, 0  , 0  , 0},
    /* Asp */ {0  , 0  , 0  , 1  , 0  , 0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0},
    /* Cys */ {0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0.5, 0.5, 0  , 0},
    /* Gln */ {0  , 0  , 1  , 0  , 0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0.5, 0  , 0  , 0},
    /* Glu */ {0  , 0  , 0  , 1  , 0  , 0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0},
    /* Gly */ {1  , 0  , 0  , 0  , 0  , 0  , 0  , 1  , 0  , 0.5, 0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5},
    /* His */ {0  , 0.5, 0  , 0  , 0  , 0  , 0  , 1  , 0  , 0  , 0  , 0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0},
    /* Ile */ {1  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 1  , 1  , 0  , 1  , 0.5, 0.5, 0  , 0  , 0  , 0  , 1},
    /* Leu */ {1  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 1  , 1  , 0  , 1  , 0.5, 0.5, 0  , 0  , 0  , 0  , 1},
    /* Lys */ {0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 0  , 1  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0},
    /* Met */ {0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 1  , 1  , 0  , 1  , 0.5, 0  , 0  , 0  , 0.5, 0.5, 1},
    /* Phe */ {0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 1  , 1  , 0  , 1  , 1  , 0.5, 0  , 0  , 1  , 1  , 1},
    /* Pro */ {1  , 0  , 0  , 0  , 0  , 0  , 0  , 1  , 0  , 0.5, 0.5, 0  , 0.5, 0  , 1  , 0  , 0  , 0  , 0  , 0},
    /* Ser */ {0  , 0  , 0.5, 0  , 0.5, 0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 1  , 1  , 0  , 1  , 0},
    /* Thr */ {0  , 0  , 0.5, 0  , 0.5, 0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 1  , 1  , 0  , 1  , 0},
    /* Trp */ {0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0.5, 0  , 0  , 1  , 0  , 0  , 0  , 1  , 1  , 0.5},
    /* Tyr */ {0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0.5, 0  , 0.5, 1  , 0  , 1  , 1  , 0.5, 1  , 0.5},
    /* Val */ {0.5, 0  , 0  , 0  , 0  , 0  , 0  , 0.5, 0  , 1  , 1  , 0  , 1  , 1  , 0  , 0  , 0  , 1  , 1  , 1},
};
// clang-format on

// The cell for a wild-type and a mutant name; a name that is no amino acid keeps no activity.
constexpr double activity(std::string_view wildType, std::string_view mutant) {
  const int row = aminoAcidIndex(wildType);
  const int column = aminoAcidIndex(mutant);
  return row < 0 || column < 0 ? 0.0 : kActivity[row][column];
}

}  // namespace mutation
