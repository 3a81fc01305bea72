/*
 * Runs the hplc form. Select a sample opens the sample options, an option records the sample, and
 * Perform hplc draws the labels, grids and both traces. The traces become paced steps handed to a
 * PacedRun, which draws the standards and then the sample. At the end the run calls runFinished,
 * which offers the other studies. Another sample clears both boxes and the options and reopens the
 * choice; stopWork stops a run still in progress.
 */
#include "pept2.h"

#include <cmath>

#include "hplc.h"
#include "peptide.h"
#include "program.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::FormId;

namespace {

// Twips of the sample options in their frame, as pixels.
constexpr QRect kOptionPlaces[6] = {{}, {32, 32, 170, 20}, {216, 40, 200, 20}, {216, 64, 200, 20},
                                    {440, 40, 220, 20}, {440, 64, 220, 20}};

}  // namespace

pept2::pept2(Module& module)
    : PeptideForm(module, FormId::Pept2, "pept2", furniture(false, 120, 736), "Picture1", "Label1") {
  Picture1 = furnished().logo;
  Label1 = furnished().titles[0];

  title = addLabel("title", "hplc of amino acids", {8, 8, 489, 17});
  ombrelle::setBackColor(title, colour::white);

  Command1 = addButton("Command1", "Select a sample", {736, 184, 265, 33});
  connect(Command1, &QPushButton::clicked, this, &pept2::Command1_Click);
  performhplc = addButton("performhplc", "Perform hplc", {736, 224, 273, 33});
  performhplc->hide();
  connect(performhplc, &QPushButton::clicked, this, &pept2::performhplc_Click);
  another_sample = addButton("another_sample", "hplc of another sample", {736, 264, 273, 33});
  ombrelle::markDiscarding({another_sample});  // it clears the chromatograms
  connect(another_sample, &QPushButton::clicked, this, &pept2::another_sample_Click);

  Frame1 = addFrame("Frame1", "You may perform the hplc on one of the following samples", {8, 184, 689, 105},
                    colour::lightYellow);
  ombrelle::setTextColor(Frame1, QColor(0, 0, 192));
  for (int k = 1; k <= 5; ++k) {
    const hplc::SampleChoice& choice = hplc::kSamples[k - 1];
    // Option k shows kSamples[k - 1], so Option1 is the intact peptide and Option2 to Option5 the
    // four fragments.
    Option[k] = addOption(choice.option, choice.caption, kOptionPlaces[k], Frame1, colour::lightYellow);
    ombrelle::setTextColor(Option[k], colour::black);
    // Each option passes its own k, so one handler serves the whole family.
    Option[k]->onClick = [this, k] { Option_Click(k); };
  }
  Frame1->hide();

  graph1 = addCanvas("graph1", "standards chromatogram", {8, 48, 388, 700});
  graph2 = addCanvas("graph2", "sample chromatogram", {344, 48, 388, 700});
  for (ombrelle::Canvas* box : {graph1, graph2}) {
    box->setBorder(true);
    box->usePixels();
    box->setDrawWidth(2);
    box->hide();
  }
  graph1->setForeColor(colour::red);
  graph2->setForeColor(colour::blue);

  addNavigation({0, 560, 600, 648});
  run = new ombrelle::PacedRun(this);
}

void pept2::Form_Load() {
  title->show();
  another_sample->hide();
  for (int k = 1; k <= 5; ++k) Option[k]->clear();
}

void pept2::Command1_Click() {
  title->show();
  Command1->hide();
  // Option1, the intact peptide, is left as it is; each fragment option is shown only if
  // sampleOffered allows it for this peptide.
  for (int k = 2; k <= 5; ++k) Option[k]->setVisible(sampleOffered(state_, hplc::kSamples[k - 1].sample));
  Frame1->show();
}

void pept2::Option_Click(int k) {
  performhplc->show();
  state_.hplcsample = hplc::kSamples[k - 1].name;
  // Kept on the form for performhplc_Click, which draws the sample trace from this count column.
  sampleno_ = hplc::kSamples[k - 1].sample;
}

void pept2::performhplc_Click() {
  // Sets the shared delay of 0.015 seconds a step; the replay below reads it from the state.
  state_.delay = hplc::kDelay;
  performhplc->hide();
  Frame1->hide();
  // Nothing may leave the form while the traces grow but END and the close box.
  if (checkseq) checkseq->hide();
  graph1->show();
  graph2->show();

  // The names beside their peaks, in lines of 16 pixels whatever the font's own line height.
  const std::vector<std::string> labels = hplc::standardsLabelLines();
  for (int line = 1; line <= hplc::kLabelLineCount; ++line) {
    if (labels[line - 1].empty()) continue;
    graph1->setCurrentX(0);
    graph1->setCurrentY(hplc::labelLineTop(line));
    graph1->print({labels[line - 1]});
  }
  graph1->draw(hplc::grid());
  graph2->print({hplc::sampleTitle(state_.hplcsample)});
  graph2->draw(hplc::grid());

  ombrelle::Random& random = ombrelle::Program::get().random();
  const hplc::Trace standards = hplc::standardsTrace(random);
  const hplc::Trace sample = hplc::sampleTrace(state_, sampleno_, random);

  std::vector<ombrelle::PacedStep> steps;
  // Each wait adds delay × 1000 = 15 ms to the next line. That line is queued with the sum and the
  // count starts again. So a sample peak line after one wait waits 15 ms, and unpaced noise waits
  // 0.
  double waitMs = 0;
  auto replay = [&](const hplc::Trace& trace, ombrelle::Canvas* box) {
    // The box's colour is taken once and captured in each step, so every line of a trace is drawn
    // in its box's colour.
    const QColor colour = box->foreColor();
    for (const hplc::Step& step : trace) {
      if (step.kind == hplc::Step::Kind::Wait) {
        waitMs += state_.delay * 1000;
        continue;
      }
      const hplc::Segment s = step.line;
      steps.push_back({waitMs, [box, s, colour] { box->screenLine(s.x1, s.y1, s.x2, s.y2, colour); }});
      waitMs = 0;
    }
  };
  // The standards are queued first, so the sample trace starts growing only after the last
  // standards line.
  replay(standards, graph1);
  replay(sample, graph2);
  run->start(std::move(steps), [this] { runFinished(); });
}

// Called at the run's end; only now are another sample, the other studies and the check offered.
void pept2::runFinished() {
  another_sample->show();
  amino->show();
  cleavage->show();
  checkseq->show();
}

void pept2::another_sample_Click() {
  cleavage->hide();
  amino->hide();
  checkseq->hide();
  // Clears the sample choice, so Perform hplc stays hidden until an option is clicked again.
  for (int k = 1; k <= 5; ++k) Option[k]->clear();
  for (ombrelle::Canvas* box : {graph1, graph2}) {
    box->cls();
    box->hide();
  }
  Frame1->show();
  another_sample->hide();
}

// Stops a run in progress so its remaining steps are not drawn.
void pept2::stopWork() { run->stop(); }

}  // namespace peptide
