/*
 * Runs the ion exchange step: picking a pH stores it in the state and shows OK. OK tests binding
 * against the enzyme's pI and shows the verdict in its colour. "Use this pH" then draws the
 * chromatogram on the shared chart and prints the pooled figures, and "Try another pH" returns to
 * the choice.
 */
#include "form3.h"

#include "cavolde_program.h"
#include "drawing.h"
#include "ion_exchange.h"
#include "program.h"

namespace cavolde {

using ombrelle::Program;
namespace colour = ombrelle::colour;

Form3::Form3(State& state, Navigation& navigation)
    : Form("Form3", furniture(), "logo", {"Label1"}), state_(state), navigation_(navigation) {
  ombrelle::setFontOf(this, "MS Sans Serif", 8.25, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Label4 = addLabel("Label4", "Ion exchange chromatography on DEAE-cellulose", {8, 8, 561, 25});
  ombrelle::setFontOf(Label4, "MS Sans Serif", 9.75, true);
  ombrelle::markReadable(Label4);  // the heading, read first as the form opens

  Frame1 = addFrame("Frame1", "Choose a pH for the chromatography", {40, 32, 289, 305}, colour::paleYellow);
  ombrelle::setFontOf(Frame1, "MS Sans Serif", 9.75, true);
  // The options form two columns of eight: k from 1 to 8 sits at left 32 and k from 9 at left 112,
  // each in row (k − 1) % 8.
  for (int k = 1; k <= ion_exchange::kPhOptions; ++k) {
    const int row = (k - 1) % 8;
    const int left = k <= 8 ? 32 : 112;
    Option[k] = addOption(QString("Option%1").arg(k), QString::number(ion_exchange::optionPh(k), 'f', 1),
                          {left, 32 + 32 * row, 65, 25}, Frame1, colour::paleYellow);
    Option[k]->onClick = [this, k] { Option_Click(k); };
  }
  OK = addButton("OK", "OK", {200, 256, 73, 33}, Frame1);
  OK->hide();
  connect(OK, &QPushButton::clicked, this, &Form3::OK_Click);

  Picture1 = addCanvas("Picture1", "void volume message", {344, 144, 289, 185});
  ombrelle::setFontOf(Picture1, "MS Sans Serif", 9.75, true);
  Picture1->hide();
  usethis = addButton("usethis", "Use this pH", {24, 96, 241, 30}, Picture1);
  usethis->hide();
  connect(usethis, &QPushButton::clicked, this, &Form3::usethis_Click);
  another = addButton("another", "Try another pH", {24, 136, 241, 30}, Picture1);
  ombrelle::markDiscarding({another});  // it takes the figures for this pH away
  another->hide();
  connect(another, &QPushButton::clicked, this, &Form3::another_Click);

  graph1 = addChartCanvas(*this, "ion exchange chromatogram");
  // These labels stay hidden until showChromatogram shows them after a run.
  Label2 = addChartLabel(*this, graph1, "Label2", "Enzyme activity", {8, 16, 129, 25}, colour::red, Qt::AlignLeft);
  Label3 = addChartLabel(*this, graph1, "Label3", "NaCl gradient", {576, 16, 105, 25}, colour::blue, Qt::AlignRight);
  legend = addFractionLegend(*this, graph1);
  graph1->showsResult({Label2, Label3});

  Picture2 = addCanvas("Picture2", "pooled fractions", {56, 48, 649, 169});
  Picture2->setForeColor(colour::red);
  ombrelle::setFontOf(Picture2, "MS Sans Serif", 9.75, true);
  Picture2->hide();

  amso4 = columnButton(*this, "amso4", "ammonium sulphate fractionation", column::kAmso4);
  amso4->hide();
  connect(amso4, &QPushButton::clicked, this, &Form3::amso4_Click);
  affinity = columnButton(*this, "affinity", "affinity chromatography", column::kAffinity);
  affinity->hide();
  connect(affinity, &QPushButton::clicked, this, &Form3::affinity_Click);
  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form3::end_Click);
}

void Form3::Option_Click(int number) {
  // The pH is written to the state straight away, and OK_Click reads it from there.
  state_.chosenpH = ion_exchange::optionPh(number);
  OK->show();
}

void Form3::OK_Click() {
  Picture1->cls();
  Picture1->show();
  Frame1->hide();
  // Clearing every mark hides OK as well, so after "Try another pH" a new option must be clicked
  // before OK returns.
  for (int k = 1; k <= ion_exchange::kPhOptions; ++k) Option[k]->clear();
  OK->hide();
  const ion_exchange::Binding binding = ion_exchange::bindingTest(state_.chosenpH, state_.pI);
  Picture1->setForeColor(ombrelle::toQColor(binding.colour));
  Picture1->print({binding.message});
  // "Use this pH" appears only when the enzyme binds, while "Try another pH" is always offered.
  usethis->setVisible(binding.binds);
  another->show();
}

void Form3::another_Click() {
  Frame1->show();
  Picture1->hide();
  usethis->hide();
  another->hide();
}

void Form3::usethis_Click() {
  // The chart is cleared first, because showChromatogram draws the grid, bars and gradient over
  // whatever is already there.
  graph1->cls();
  Picture1->hide();
  usethis->hide();
  another->hide();
  // chromatography draws from the same random source that Form1 seeded at load.
  const ion_exchange::Chromatogram run = ion_exchange::chromatography(state_, Program::get().random());
  showChromatogram(*graph1, *legend, *Label2, *Label3, *Picture2, run.bars, run.gradient, run.figures);
  amso4->show();
  affinity->show();
}

void Form3::amso4_Click() { navigation_.leave(*this, Step::Form2); }
void Form3::affinity_Click() { navigation_.leave(*this, Step::Form4); }
void Form3::end_Click() { Program::get().end(); }

}  // namespace cavolde
