/*
 * Runs the sample-assay form: the user picks an antiserum and dilution in the frames the base form
 * supplies, then a sample volume in a frame of its own, then starts the assay. Option_Click stores
 * the volume, testthis_Click hands antiserum, dilution and volume to assay::run and shows every
 * table and the graph it returns, and savethese_Click turns the same three choices plus the
 * results just written into State into the printout blocks. another_Click puts the form back at
 * the dilution choice, so the volume frame reappears only after Command4 is clicked again.
 */
#include "mondrit5.h"

#include <tuple>

#include "program.h"
#include "sample_assay.h"

namespace mondrit {

namespace colour = ombrelle::colour;

namespace {

// One caption per volume option, in the order of options 23 to 27.
constexpr const char* kVolumeCaptions[5] = {"  0.25 mL", "  0.5 mL", "  1.0 mL", "  1.5 mL", "  2.0 mL"};
constexpr const char* kReadTheGraph =
    "The % bound for each of the samples has been plotted on the graph below; if the points are not on the steep "
    "region of the standard curve, you should repeat the assay using a different amount of each sample, or a "
    "different dilution of antiserum.";

// Options are numbered 23 to 27, so 23 maps to index 0 and 25 to "  1.0 mL"; any other number
// would index outside the array.
QString volumeCaption(int number) { return kVolumeCaptions[number - 23]; }

}  // namespace

mondrit5::mondrit5(State& state)
    : DilutionExperimentForm({"mondrit5", "Picture1", "Label17", "Picture4", {832, 184}}, Experiment::Assay, state) {
  // The volume frame below sits at the same left edge as the antiserum and dilution frames, and
  // its options 23 to 27 continue the base form's numbering.
  addAntiserumAndDilutionFrames(456);
  std::tie(Frame6, testthis) = addOptionFrame({"Frame6",
                                               "Volume of sample to be used",
                                               {464, 312, 233, 241},
                                               {23, 27, {16, 32, 97, 20}, volumeCaption},
                                               {"testthis", "Perform the assays", {72, 200, 153, 33}}});
  // The volume choice is offered only once Command4 has been clicked, after the dilution.
  Frame6->hide();
  connect(testthis, &QPushButton::clicked, this, &mondrit5::testthis_Click);

  Picture2 = addResultBox("Picture2", "standards heading", {48, 0, 273, 25}, colour::white, colour::red);
  Picture3 = addResultBox("Picture3", "samples heading", {352, 0, 313, 25}, colour::white, colour::blue);
  res1 = addResultBox("res1", "standards, fmol", {48, 24, 129, 209}, colour::red);
  res2 = addResultBox("res2", "standards, counts", {176, 24, 145, 209}, colour::red);
  res3 = addResultBox("res3", "recoveries", {352, 24, 145, 209}, colour::blue);
  res4 = addResultBox("res4", "samples, counts", {496, 24, 169, 209}, colour::blue);

  graph1 = addGraph("graph1", "binding graph", {8, 272, 697, 433});
  Label3 = addGraphLabel("Label3", "", graph1, 120, 480);
  Label1 = addGraphLabel("Label1", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);
  ombrelle::markReadable(Label13);  // the run's antiserum and dilution
  // These three labels sit at horizontal positions 600, 3720 and 6840 on the graph, marking the 1,
  // 10 and 100 fmol points of the amount axis.
  Label2 = addGraphLabel("Label2", "^ 1 fmol", graph1, 600, 5640);
  Label4 = addGraphLabel("Label4", "^ 10 fmol", graph1, 3720, 5640);
  Label7 = addGraphLabel("Label7", "^ 100 fmol oestradiol added", graph1, 6840, 5640);
  // Heard with its axes; its heading is read on its own, next.
  graph1->showsResult({Label3, Label1, Label2, Label4, Label7});

  // Shown only once a run has drawn the graph, and hidden again by another_Click.
  Label6 = addLabel("Label6", kReadTheGraph, {712, 184, 297, 121});
  ombrelle::setBackColor(Label6, colour::white);
  Label6->setAutoFillBackground(true);
  Label6->hide();
  // The advice on reading the graph: whether to repeat the assay.
  ombrelle::markReadable(Label6);
  addRunButtons("Repeat the assay", 392);
}

void mondrit5::Form_Load() {
  // The start button stays hidden until a volume option is clicked.
  testthis->hide();
  graph1->hide();
  clearChoices();
}

void mondrit5::Option_Click(int number) {
  // Options up to 22 are the base form's antiserum and dilution choices. Options 23 to 27 become
  // volume options 1 to 5; for example 24 gives option 2, which is 0.5 mL.
  if (number <= 22) return DilutionExperimentForm::Option_Click(number);
  extracted = assay::volumeOfOption(number - 22);
  testthis->show();
}

void mondrit5::Command4_Click() {
  // Swaps the dilution frame for the volume frame, so the volume is chosen after the dilution.
  Command4->hide();
  Frame2->hide();
  Frame6->show();
}

void mondrit5::testthis_Click() {
  // The busy cursor lasts until this method returns, which covers the run and the drawing.
  ombrelle::BusyCursor busy;
  formula->hide();
  testthis->hide();
  Frame6->hide();
  // The run writes results rows 1 to 10 into the shared state, which savethese_Click later reads.
  const assay::Run run = assay::run(state_, antiserum, dilution, extracted, ombrelle::Program::get().random());
  showBox(Picture2, run.standardsHeading);
  showBox(Picture3, run.samplesHeading);
  Label6->show();
  showBox(res1, run.standards);
  showBox(res2, run.standardCounts);
  showGraph(graph1, Label13, run.heading);
  // The axis top carries 10 s per cent, so its label changes with the run's scale.
  markAxis(Label3, run.axisTop, Label1);
  showBox(res3, run.recoveries);
  showBox(res4, run.sampleCounts);
  drawPlan(graph1, run.graph);
  offerRunButtons();
}

void mondrit5::another_Click() {
  // Returns to the dilution choice with the same antiserum. The volume frame is hidden, so a new
  // volume can be picked only after Command4 is clicked again.
  Label6->hide();
  formula->show();
  Frame2->show();
  Frame3->hide();
  Frame6->hide();
  clearAndHide({res1, res2, res3, res4, graph1});
  withdrawRunButtons();
}

// The blocks are built from the results of the last run, together with the antiserum, dilution and
// volume chosen now.
void mondrit5::savethese_Click() { save(assay::blocks(state_, antiserum, dilution, extracted)); }

}  // namespace mondrit
