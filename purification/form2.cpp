/*
 * Runs the ammonium sulphate step on the shared state. The option buttons feed chooseInitial and
 * chooseFinal, which update choice_, and showChoice then mirrors choice_ onto the options and OK.
 * OK calls fractionate and prints its supernatant and precipitate figures, after which the form
 * offers another range or ion exchange. Both Form_Load and "another range" restart from
 * freshChoice.
 */
#include "form2.h"

#include "cavolde_program.h"
#include "program.h"

namespace cavolde {

using ombrelle::Program;
namespace colour = ombrelle::colour;

namespace {
// The initial options are Option1 to Option8 and the final ones are Option9 to Option17.
constexpr int kFirstFinal = 9;  // Option9 is the final 10 %
}

Form2::Form2(State& state, Navigation& navigation)
    : Form("Form2", furniture(), "logo", {"Label1"}), state_(state), navigation_(navigation) {
  ombrelle::setFontOf(this, "MS Sans Serif", 8.25, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Label2 = addLabel("Label2", "Ammonium sulphate fractionation", {8, 8, 249, 25});
  ombrelle::setFontOf(Label2, "MS Sans Serif", 9.75, true);
  ombrelle::markReadable(Label2);  // the heading, read first as the form opens

  Frame1 = addFrame("Frame1", "Enter the initial and final percent saturation with ammonium sulphate",
                    {176, 144, 489, 425}, colour::paleYellow);
  Frame2 = addFrame("Frame2", "initial", {24, 32, 121, 289}, colour::paleYellow, Frame1);
  Frame3 = addFrame("Frame3", "final", {176, 32, 121, 329}, colour::paleYellow, Frame1);
  for (int n = 1; n <= 17; ++n) {
    const bool initial = n < kFirstFinal;
    const int row = initial ? n - 1 : n - kFirstFinal;
    // Initial captions run 0, 10 %, …, 70 % (n = 2 gives row 1, so 10 %), and final captions run
    // 10 % to 90 % (n = 9 gives row 0, so 10 %).
    const QString caption = n == 1 ? QString("0") : QString("%1%").arg(initial ? 10 * row : 10 * (row + 1));
    Option[n] = addOption(QString("Option%1").arg(n), caption, {16, 24 + 32 * row, 80, 23}, initial ? Frame2 : Frame3,
                          colour::paleYellow);
    Option[n]->onClick = [this, n] { Option_Click(n); };
  }
  Command1 = addButton("Command1", "OK", {328, 376, 145, 33}, Frame1);
  Command1->hide();
  connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

  resbox1 = addCanvas("resbox1", "liver supernatant figures", {48, 40, 649, 169});
  resbox2 = addCanvas("resbox2", "precipitate figures", {48, 224, 649, 185});
  resbox1->setForeColor(colour::blue);
  resbox2->setForeColor(colour::red);
  for (ombrelle::Canvas* box : {resbox1, resbox2}) {
    ombrelle::setFontOf(box, "MS Sans Serif", 9.75, true);
    box->hide();
  }

  amso4 = columnButton(*this, "amso4", "another ammonium sulphate range", column::kAnotherRange);
  amso4->hide();
  connect(amso4, &QPushButton::clicked, this, &Form2::amso4_Click);
  ionx = columnButton(*this, "ionx", "ion exchange chromatography", column::kIonx);
  ionx->hide();
  connect(ionx, &QPushButton::clicked, this, &Form2::ionx_Click);
  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form2::end_Click);
}

void Form2::Form_Load() {
  Frame1->show();
  choice_ = fractionation::freshChoice(state_);
  showChoice();
}

void Form2::showChoice() {
  // The initial marks are cleared only while no initial saturation is chosen, so a chosen initial
  // stays marked.
  if (!choice_.initialSelected) {
    for (int n = 1; n < kFirstFinal; ++n) Option[n]->clear();
  }
  for (int j = 0; j < fractionation::kFinalCount; ++j) {
    ombrelle::OptionButton* final = Option[kFirstFinal + j];
    // Every final except the selected one is cleared, and finalShown decides which finals may be
    // picked at all.
    if (choice_.finalSelected != j) final->clear();
    final->setVisible(choice_.finalShown[j]);
  }
  Command1->setVisible(choice_.okShown);
}

void Form2::Option_Click(int number) {
  if (number < kFirstFinal) {
    // Option numbers are 1-based, while chooseInitial and chooseFinal take a 0-based index within
    // their own group.
    fractionation::chooseInitial(state_, choice_, number - 1);
  } else {
    fractionation::chooseFinal(state_, choice_, number - kFirstFinal);
  }
  showChoice();
}

// The choice frame hides while the result boxes show, and the boxes are cleared before printing so
// that an earlier range's figures do not remain.
void Form2::Command1_Click() {
  Frame1->hide();
  resbox1->cls();
  resbox2->cls();
  resbox1->show();
  resbox2->show();
  const fractionation::Result result = fractionation::fractionate(state_);
  ombrelle::printInto(*resbox1, result.supernatant);
  ombrelle::printInto(*resbox2, result.precipitate);
  amso4->show();
  ionx->show();
}

// This reverses what Command1_Click did and starts from a fresh choice; ionx stays visible.
void Form2::amso4_Click() {
  amso4->hide();
  for (ombrelle::Canvas* box : {resbox1, resbox2}) {
    box->cls();
    box->hide();
  }
  Frame1->show();
  choice_ = fractionation::freshChoice(state_);
  showChoice();
}

void Form2::ionx_Click() { navigation_.leave(*this, Step::Form3); }

void Form2::end_Click() { Program::get().end(); }

}  // namespace cavolde
