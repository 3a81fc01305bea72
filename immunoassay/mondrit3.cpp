/*
 * Runs the specificity experiment on a chosen antiserum and dilution. The constructor builds an
 * information panel, an amounts table, one counts box per steroid and the displacement graph, then
 * adds the two frames and the run buttons. Command4_Click computes a specificity run once and
 * fills everything from it. another_Click empties the results and returns to the antiserum frame,
 * and savethese_Click saves the block for the antiserum and dilution that were run.
 */
#include "mondrit3.h"

#include "program.h"
#include "specificity.h"

namespace mondrit {

namespace colour = ombrelle::colour;

mondrit3::mondrit3(State& state)
    : DilutionExperimentForm({"mondrit3", "Picture2", "Label16", "Picture1", {832, 176}}, Experiment::Specificity,
                             state) {
  // This box and the amounts table are black on pale yellow.
  Picture3 = addResultBox("Picture3", "what the figures show", {8, 8, 641, 41}, colour::black, colour::paleYellow);
  res1 = addResultBox("res1", "amounts of steroid added", {8, 48, 100, 209}, colour::black, colour::paleYellow);
  const int lefts[5] = {112, 216, 320, 424, 536};
  // Steroid k goes into res[2 + k], so the first steroid's box is res2 at left 112, and its colour
  // and spoken name come from the steroid table.
  for (int k = 0; k < kSteroidCount; ++k) {
    const Rgb c = specificity::kSteroids[k].colour;
    const QString spoken = QString("counts with %1").arg(specificity::kSteroids[k].blockHeading);
    res[2 + k] = addResultBox(QString("res%1").arg(2 + k), spoken, {lefts[k], 48, 110, 209}, ombrelle::toQColor(c));
  }

  graph1 = addGraph("graph1", "displacement graph", {8, 272, 697, 433});
  Label17 = addGraphLabel("Label17", "", graph1, 0, 240);
  Label15 = addGraphLabel("Label15", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);
  ombrelle::markReadable(Label13);  // the run's antiserum and dilution
  Label10 = addGraphLabel("Label10", "^ 1 fmol", graph1, 600, 5640);
  Label6 = addGraphLabel("Label6", "^ 10 fmol", graph1, 3720, 5640);
  Label5 = addGraphLabel("Label5", "^ 100 fmol steroid added", graph1, 6840, 5640);
  // Heard with its axes; its heading is read on its own, next.
  graph1->showsResult({Label17, Label15, Label10, Label6, Label5});

  // The frames are made after the results and the graph.
  addAntiserumAndDilutionFrames(448);
  // another at 312 is made before savethese.
  addRunButtons("Test another antiserum", 312);
}

void mondrit3::Form_Load() {
  Frame2->hide();
  Frame3->show();
  clearChoices();
  graph1->hide();
}

void mondrit3::Command4_Click() {
  ombrelle::BusyCursor busy;
  // Frame3 was already hidden by Command5_Click; hiding it again makes sure no frame stays in
  // sight during the run.
  Command4->hide();
  Frame2->hide();
  Frame3->hide();
  const specificity::Run run = specificity::run(state_, antiserum, dilution, ombrelle::Program::get().random());
  showBox(Picture3, run.information);
  showBox(res1, run.amounts);
  showGraph(graph1, Label13, run.heading);
  // The top of the axis takes its text from the run, and the foot reads " 0 bound ".
  markAxis(Label17, run.axisTop, Label15);
  for (int k = 0; k < kSteroidCount; ++k) showBox(res[2 + k], run.steroidCounts[k]);
  drawPlan(graph1, run.graph);
  offerRunButtons();
}

void mondrit3::another_Click() {
  Frame2->hide();
  Frame3->show();
  // The steroid boxes res[2] to res[6] are listed one by one.
  clearAndHide({res1, res[2], res[3], res[4], res[5], res[6], graph1});
  withdrawRunButtons();
}

void mondrit3::savethese_Click() { save(specificity::block(state_, antiserum, dilution)); }

}  // namespace mondrit
