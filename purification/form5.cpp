/*
 * Builds the gel filtration form and runs its experiment. The constructor places a chart canvas
 * with four labels, two borderless text boxes drawn in the colours of the traces they explain, and
 * four hidden buttons that lead to the other steps. The run handler hides its own button, draws
 * the grid, shows the labels, gets both traces and their texts from
 * gel_filtration::chromatography, then draws and prints them. It reveals the step buttons only
 * after all of the result is on screen.
 */
#include "form5.h"

#include "cavolde_program.h"
#include "drawing.h"
#include "gel_filtration.h"
#include "program.h"

namespace cavolde {

using ombrelle::Program;
namespace colour = ombrelle::colour;

Form5::Form5(State& state, Navigation& navigation)
    : Form("Form5", furniture(), "logo", {"Label1"}), state_(state), navigation_(navigation) {
  ombrelle::setFontOf(this, "MS Sans Serif", 9.75, true);
  logo = furnished().logo;
  Label1 = furnished().titles[0];

  Label6 = addLabel("Label6", "Gel filtration", {8, 8, 353, 25});
  ombrelle::markReadable(Label6);  // the heading, read first as the form opens
  Command2 = runButton(*this, "Command2", "start the chromatography");
  connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);

  graph1 = addChartCanvas(*this, "gel filtration traces");
  Label4 = addChartLabel(*this, graph1, "Label4", "A 280 nm", {8, 16, 73, 25}, colour::black, Qt::AlignLeft);
  Label3 = addChartLabel(*this, graph1, "Label3", "molecular mass markers", {504, 8, 185, 25}, colour::blue,
                         Qt::AlignRight);
  Label2 = addChartLabel(*this, graph1, "Label2", "sample", {616, 32, 65, 25}, colour::red, Qt::AlignRight);
  Label5 = addChartLabel(*this, graph1, "Label5", "elution volume", {520, 352, 153, 25}, colour::black,
                         Qt::AlignRight);
  // All four labels belong to the result: the run handler shows each of them after the grid is
  // drawn.
  graph1->showsResult({Label4, Label5, Label3, Label2});

  Picture2 = addCanvas("Picture2", "explanation of the sample trace", {56, 48, 649, 105});
  Picture2->setForeColor(colour::red);
  Picture3 = addCanvas("Picture3", "explanation of the marker trace", {56, 176, 649, 105});
  Picture3->setForeColor(colour::blue);
  // Both boxes lose their border and are cleared here, before either one receives any text.
  for (ombrelle::Canvas* box : {Picture2, Picture3}) {
    box->setBorder(false);
    box->cls();
  }
  // Only Picture2 is hidden here; Picture3 stays blank until the run prints the marker text into
  // it.
  Picture2->hide();

  amso4 = columnButton(*this, "amso4", "ammonium sulphate fractionation", column::kAmso4);
  connect(amso4, &QPushButton::clicked, this, &Form5::amso4_Click);
  ionx = columnButton(*this, "ionx", "ion exchange chromatography", column::kIonx);
  connect(ionx, &QPushButton::clicked, this, &Form5::ionx_Click);
  affinity = columnButton(*this, "affinity", "affinity chromatography", column::kAffinity);
  connect(affinity, &QPushButton::clicked, this, &Form5::affinity_Click);
  sdspage = columnButton(*this, "sdspage", "sds PAGE", column::kSdspage);
  connect(sdspage, &QPushButton::clicked, this, &Form5::sdspage_Click);
  // The step buttons stay hidden until a run has been drawn, so none of the four steps can be
  // reached before this step's result exists.
  for (QPushButton* b : {amso4, ionx, affinity, sdspage}) b->hide();
  end = endButton(*this);
  connect(end, &QPushButton::clicked, this, &Form5::end_Click);
}

void Form5::Command2_Click() {
  Command2->hide();
  // The canvas is cleared and the grid drawn before any trace, so both traces lie on top of the
  // grid.
  graph1->cls();
  graph1->draw(chart::grid());
  for (QLabel* l : {Label2, Label3, Label4, Label5}) l->show();
  // One call makes every random draw for both traces, the sample's steps first and then the
  // markers'. The texts it returns are fixed and do not depend on the state.
  const gel_filtration::Chromatogram run = gel_filtration::chromatography(state_, Program::get().random());
  // The markers' trace goes over the sample's where they cross.
  graph1->draw(run.sample);
  graph1->draw(run.markers);
  Picture2->show();
  ombrelle::printInto(*Picture2, run.sampleText);
  Picture3->show();
  ombrelle::printInto(*Picture3, run.markerText);
  // The step buttons appear only once both traces and both texts are shown.
  for (QPushButton* b : {amso4, ionx, affinity, sdspage}) b->show();
}

void Form5::amso4_Click() { navigation_.leave(*this, Step::Form2); }
void Form5::ionx_Click() { navigation_.leave(*this, Step::Form3); }
void Form5::affinity_Click() { navigation_.leave(*this, Step::Form4); }
void Form5::sdspage_Click() { navigation_.leave(*this, Step::Form6); }
void Form5::end_Click() { Program::get().end(); }

}  // namespace cavolde
