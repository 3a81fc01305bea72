#include "mondrit4.h"

#include <QFontMetrics>
#include <algorithm>

#include "characterisation.h"
#include "program.h"

namespace mondrit {

namespace colour = ombrelle::colour;

namespace {

// A one-line label cut to the rows its letters fill, with a row to spare above and below: the
// margin above the Scatchard plot is narrower than a line of the label's font. The line is centred
// in the label, so its baseline falls at half the height plus half of ascent less descent.
void fitToLetters(QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QRect ink = metrics.tightBoundingRect(label->text());  // rows about the baseline
  const int baseline = 1 - ink.top();
  const int height = std::max(2 * baseline - (metrics.ascent() - metrics.descent()), baseline + ink.bottom() + 2);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->resize(label->width(), height);
}

}  // namespace

mondrit4::mondrit4(State& state)
    : DilutionExperimentForm({"mondrit4", "Picture1", "Label10", "Picture3", {832, 176}}, Experiment::Characterise,
                             state) {
  addAntiserumAndDilutionFrames(456);

  res1 = addResultBox("res1", "amounts", {8, 8, 121, 209}, colour::red);
  res2 = addResultBox("res2", "counts", {128, 8, 129, 209}, colour::red);
  Picture2 = addResultBox("Picture2", "Scatchard data heading", {272, 8, 185, 41}, colour::white, colour::blue);
  res3 = addResultBox("res3", "bound over free", {272, 48, 97, 217}, colour::blue);
  res4 = addResultBox("res4", "bound", {368, 48, 89, 217}, colour::blue);

  graph2 = addGraph("graph2", "Scatchard plot", {456, 8, 313, 257});
  // The axes' names stand outside the plotting area, where no axis or point can lie under them:
  // " B/F" in the margin above it, just right of the y axis's top, and "[bound]" under the
  // right end of the x axis.
  Label6 = addGraphLabel("Label6", " B/F", graph2, 270, 15, colour::blue);
  fitToLetters(Label6);
  Label5 = addGraphLabel("Label5", "[bound]", graph2, 3720, 3570, colour::blue);
  graph2->showsResult({Label6, Label5});  // heard with what its axes measure

  graph1 = addGraph("graph1", "binding graph", {8, 272, 697, 433});
  Label2 = addGraphLabel("Label2", "^ 1 fmol", graph1, 600, 5640);
  Label4 = addGraphLabel("Label4", "^ 10 fmol", graph1, 3720, 5640);
  Label7 = addGraphLabel("Label7", "^ 100 fmol oestradiol added", graph1, 6840, 5640);
  Label17 = addGraphLabel("Label17", "", graph1, 0, 240);
  Label15 = addGraphLabel("Label15", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);
  ombrelle::markReadable(Label13);  // the run's antiserum and dilution
  // Heard with its axes; its heading is read on its own, next.
  graph1->showsResult({Label17, Label15, Label2, Label4, Label7});

  addRunButtons("Test another antiserum", 312);
}

void mondrit4::Form_Load() { clearChoices(); }

void mondrit4::Command5_Click() {
  Frame3->hide();
  Frame2->show();
}

void mondrit4::Command4_Click() {
  ombrelle::BusyCursor busy;
  Frame2->hide();
  const characterisation::Run run =
      characterisation::run(state_, antiserum, dilution, ombrelle::Program::get().random());
  showBox(res1, run.amounts);
  showBox(res2, run.counts);
  showGraph(graph1, Label13, run.heading);
  markAxis(Label17, run.axisTop, Label15);
  drawPlan(graph1, run.binding);
  graph2->cls();
  graph2->show();
  drawPlan(graph2, run.scatchard);
  showBox(Picture2, run.scatchardHeading);
  showBox(res3, run.ratios);
  showBox(res4, run.bound);
  offerRunButtons();
}

void mondrit4::another_Click() {
  Picture2->hide();
  Frame2->hide();
  Frame3->show();
  clearAndHide({res1, res2, res3, res4, graph1, graph2});
  withdrawRunButtons();
}

void mondrit4::savethese_Click() { save(characterisation::block(state_, antiserum, dilution)); }

}  // namespace mondrit
