#pragma once
// The module state of Cavolde: one instance per run, created by main.cpp and shared by the six
// forms. The enzyme and every step's recovery, protein factor and volume are drawn once at start;
// the steps write their last choices and totals. Everything starts empty (0).

namespace cavolde {

struct State {
  // The random enzyme (masses in k).
  int mrnative = 0;
  int subunitPattern = 0;  // 1 to 6, the row of kSubunitPatterns
  double mrsub1 = 0, mrsub2 = 0, mrsub3 = 0;  // mrsub3 = 0 for a dimer

  // Ammonium sulphate fractionation.
  int pptsat = 0;           // per cent saturation at which the enzyme precipitates
  double amso4yield = 0;    // per cent of the activity kept
  int supprot = 0;          // mg in the 100 mL of liver supernatant
  int supact = 0;           // µmol/min in the supernatant
  int amso4vol = 0;         // mL of dialysed precipitate

  // Ion exchange.
  double pI = 0;
  int ionxvol = 0;          // mL pooled
  double ionxyield = 0;     // per cent of the activity kept
  double ionxfactor = 0;    // divides the total protein

  // Affinity chromatography.
  double affyield = 0;
  int affvol = 0;
  double afffactor = 0;
  int afffraction = 0;      // fraction named as holding the enzyme

  // Written by the steps.
  int satinitial = 0;
  int satfinal = 0;
  double amso4act = 0;
  double amso4prot = 0;
  double chosenpH = 0;
  double ionxact = 0;
  double ionxprot = 0;
  double affact = 0;
};

}  // namespace cavolde
