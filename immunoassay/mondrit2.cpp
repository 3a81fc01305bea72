/*
 * Runs the screening experiment. The student picks one of eight antisera in Frame1, which shows
 * testthis. testthis_Click computes a screening run once and fills the three tables, the
 * explanation and the binding graph from it, then offers the run buttons. another_Click empties
 * everything and brings Frame1 back, and savethese_Click saves the block of the antiserum last
 * run.
 */
#include "mondrit2.h"

#include <tuple>

#include "program.h"
#include "screening.h"

namespace mondrit {

namespace colour = ombrelle::colour;

mondrit2::mondrit2(State& state)
    : ExperimentForm({"mondrit2", "Picture1", "Label16", "Picture3", {840, 176}}, Experiment::Screen, state) {
  // The antiserum frame stands at left 448, with an OK button named testthis that is 100 pixels
  // wide.
  std::tie(Frame1, testthis) = addOptionFrame(antiserumFrame("Frame1", 448, "testthis", 100));
  connect(testthis, &QPushButton::clicked, this, &mondrit2::testthis_Click);
  // another's top of 312 is above savethese at 352, so another is made first.
  addRunButtons("Test another antiserum", 312);

  // The explanation is green on the default white ground.
  Picture2 = addResultBox("Picture2", "explanation", {152, 16, 449, 25}, QColor(0, 128, 0));
  res1 = addResultBox("res1", "dilutions", {24, 40, 129, 217}, colour::black);
  res2 = addResultBox("res2", "counts with tracer alone", {152, 40, 225, 217}, colour::red);
  res3 = addResultBox("res3", "counts with saturating oestradiol", {376, 40, 225, 217}, colour::blue);

  graph1 = addGraph("graph1", "binding graph", {8, 264, 697, 433});
  // The axis labels at 240, 2640 and 5280 twips start empty; testthis_Click fills them.
  Label1 = addGraphLabel("Label1", "", graph1, 0, 240);
  Label3 = addGraphLabel("Label3", "", graph1, 0, 2640);
  Label2 = addGraphLabel("Label2", "", graph1, 0, 5280);
  Label4 = addGraphLabel("Label4", "", graph1, 9120, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label4, true);
  Label5 = addGraphLabel("Label5", " ---- radioactive tracer alone", graph1, 6840, 720, colour::red);
  Label6 = addGraphLabel("Label6", " ----  + saturating oestradiol", graph1, 6840, 1080, colour::blue);
  // The two key labels appear only once a run is drawn.
  Label5->hide();
  Label6->hide();
  Label7 = addGraphLabel("Label7", "^ dilution 1:100", graph1, 600, 5640);
  Label8 = addGraphLabel("Label8", "^ dilution 1:1000", graph1, 3720, 5640);
  Label9 = addGraphLabel("Label9", "^ dilution 1:10000", graph1, 6840, 5640);
  // Heard with its title, its axes and then the key to its two curves.
  graph1->showsResult({Label4, Label1, Label3, Label2, Label7, Label8, Label9, Label5, Label6});
}

void mondrit2::Form_Load() {
  // This puts the form back in its choosing state each time it is loaded.
  testthis->hide();
  another->hide();
  clearChoices();
  Frame1->show();
  graph1->hide();
}

void mondrit2::Option_Click(int number) {
  antiserum = number;
  testthis->show();
}

void mondrit2::testthis_Click() {
  ombrelle::BusyCursor busy;
  testthis->hide();
  Frame1->hide();
  // The run is computed once, and every box and the graph below is filled from it.
  const screening::Run run = screening::run(state_, antiserum, ombrelle::Program::get().random());
  showBox(res1, run.dilutions);
  showBox(Picture2, run.explanation);
  showGraph(graph1, Label4, run.title);
  // The axis texts here are fixed, unlike markAxis, and Label3 marks the middle.
  Label1->setText(" 100% bound");
  Label2->setText("     0% bound");
  Label3->setText("  50%");
  for (QLabel* l : {Label1, Label2, Label3}) l->adjustSize();
  showBox(res2, run.tracerCounts);
  showBox(res3, run.saturatedCounts);
  drawPlan(graph1, run.graph);
  Label5->show();
  Label6->show();
  offerRunButtons();
}

void mondrit2::another_Click() {
  Frame1->show();
  // The key labels are children of graph1, so hiding graph1 hides them too.
  clearAndHide({res1, res2, res3, Picture2, graph1});
  withdrawRunButtons();
}

// The antiserum is still the one that was run, since Frame1 stays hidden until another_Click
// withdraws savethese.
void mondrit2::savethese_Click() { save(screening::block(state_, antiserum)); }

}  // namespace mondrit
