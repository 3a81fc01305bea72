/*
 * Builds the affinity chromatography form and runs its one experiment. The constructor lays out a
 * heading, a run button, a chart canvas with two coloured labels and a legend, a hidden figures
 * box and three hidden buttons for the other steps. Clicking the run button clears the chart,
 * hides itself, gets bars, gradient and figures from affinity::chromatography using the shared
 * State and the program's random source, and passes them to showChromatogram. The State and
 * Navigation are held by reference, so both must outlive the form.
 */
#include "form4.h"

#include "affinity.h"
#include "cavolde_program.h"
#include "drawing.h"
#include "program.h"

namespace cavolde {

using ombrelle::Program;
namespace colour = ombrelle::colour;

Form4::Form4(State& state, Navigation& navigation)
    : Form("Form4", furniture(), "logo", {"Label1"}), state_(state), navigation_(navigation) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Label4 = addLabel("Label4", "Affinity chromatography", {8, 8, 209, 25});
  ombrelle::markReadable(Label4);  // the heading, read first as the form opens
  Command1 = runButton(*this, "Command1", "Start the chromatography");
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

  graph1 = addChartCanvas(*this, "affinity chromatogram");
  Label2 = addChartLabel(*this, graph1, "Label2", "Enzyme activity", {8, 16, 129, 25}, colour::red, Qt::AlignLeft);
  Label3 = addChartLabel(*this, graph1, "Label3", "NaCl gradient", {584, 16, 97, 25}, colour::blue, Qt::AlignRight);
  legend = addFractionLegend(*this, graph1);
  graph1->showsResult({Label2, Label3});

  Picture2 = addCanvas("Picture2", "purified enzyme figures", {56, 48, 649, 169});
  Picture2->setForeColor(colour::red);
  Picture2->hide();

  amso4 = columnButton(*this, "amso4", "ammonium sulphate fractionation", column::kAmso4);
  connect(amso4, &QPushButton::clicked, this, &Form4::amso4_Click);
  ionx = columnButton(*this, "ionx", "ion exchange chromatography", column::kIonx);
  connect(ionx, &QPushButton::clicked, this, &Form4::ionx_Click);
  gelfilt = columnButton(*this, "gelfilt", "gel filtration", column::kGelfilt);
  connect(gelfilt, &QPushButton::clicked, this, &Form4::gelfilt_Click);
  // The step buttons stay hidden until a run has been drawn, so the user cannot leave this step
  // before its figures are on screen.
  for (QPushButton* b : {amso4, ionx, gelfilt}) b->hide();
  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form4::end_Click);
}

void Form4::Command1_Click() {
  graph1->cls();
  // Command1 is never shown again, so each loaded instance of this form runs the column once.
  Command1->hide();
  // The whole result is computed before any of it is drawn, and the state it reads comes from the
  // steps before this one.
  const affinity::Chromatogram run = affinity::chromatography(state_, Program::get().random());
  showChromatogram(*graph1, *legend, *Label2, *Label3, *Picture2, run.bars, run.gradient, run.figures);
  // The step buttons appear only after showChromatogram has drawn the result.
  for (QPushButton* b : {amso4, ionx, gelfilt}) b->show();
}

// Each step handler shows the target form first and only then unloads this one, through
// Navigation::leave; nothing after the call touches this form.
void Form4::amso4_Click() { navigation_.leave(*this, Step::Form2); }
void Form4::ionx_Click() { navigation_.leave(*this, Step::Form3); }
void Form4::gelfilt_Click() { navigation_.leave(*this, Step::Form5); }
void Form4::end_Click() { Program::get().end(); }

}  // namespace cavolde
