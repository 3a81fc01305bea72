/*
 * Builds the start form, and when it loads it prints the instructions, then seeds the program's
 * random source from the clock and draws the run's enzyme into the shared state. Its button opens
 * the fractionation step through navigation, which the form owns and lends to the others.
 */
#include "form1.h"

#include "cavolde_program.h"
#include "instructions.h"
#include "program.h"
#include "random_enzyme.h"

namespace cavolde {

using ombrelle::Program;

Form1::Form1(State& state) : Form("Form1", furniture(), "logo", {"Label1"}), state_(state), navigation_(state) {
  ombrelle::setFontOf(this, "MS Sans Serif", 8.25, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Picture1 = addCanvas("Picture1", "instructions", {64, 120, 713, 289});
  Picture1->setBorder(false);
  ombrelle::setFontOf(Picture1, "MS Sans Serif", 9.75, true);
  Picture1->cls();

  amso4 = columnButton(*this, "amso4", "ammonium sulphate fractionation", column::kAmso4);
  connect(amso4, &QPushButton::clicked, this, &Form1::amso4_Click);
  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form1::end_Click);
}

void Form1::Form_Load() {
  ombrelle::printInto(*Picture1, instructions());
  ombrelle::Random& random = Program::get().random();
  // Seeding must come before drawEnzyme, or every run would draw the same enzyme.
  random.seedFromClock();
  drawEnzyme(state_, random);
}

// Form1 stays loaded beneath the steps.
void Form1::amso4_Click() { navigation_.show(Step::Form2); }

void Form1::end_Click() { Program::get().end(); }

}  // namespace cavolde
