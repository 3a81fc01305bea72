#include "mondrit5.h"

#include "program.h"
#include "sample_assay.h"

namespace mondrit {

namespace colour = ombrelle::colour;

namespace {

constexpr const char* kVolumeCaptions[5] = {"  0.25 mL", "  0.5 mL", "  1.0 mL", "  1.5 mL", "  2.0 mL"};
constexpr const char* kReadTheGraph =
    "The % bound for each of the samples has been plotted on the graph below; if the points are not on the steep "
    "region of the standard curve, you should repeat the assay using a different amount of each sample, or a "
    "different dilution of antiserum.";

}  // namespace

mondrit5::mondrit5(State& state)
    : ExperimentForm({"mondrit5", "Picture1", "Label17", "Picture4", {832, 184}}, Experiment::Assay, state) {
  Frame3 = addChoiceFrame("Frame3", " Select an antiserum to test", {456, 312, 233, 329});
  for (int k = 1; k <= 8; ++k)
    Option[k] = addOption(QString("Option%1").arg(k), QString("no %1").arg(k), {32, 32 + 32 * (k - 1), 67, 20}, Frame3,
                          colour::lightYellow);
  Command5 = addButton("Command5", "OK", {112, 288, 97, 33}, Frame3);
  Frame2 = addChoiceFrame("Frame2", " Select the antiserum dilution ", {416, 216, 281, 529});
  for (int k = 9; k <= 22; ++k)
    Option[k] = addOption(QString("Option%1").arg(k), QString("1:%1").arg(dilutionOfOption(k)),
                          {16, 32 + 32 * (k - 9), 133, 20}, Frame2, colour::lightYellow);
  Command4 = addButton("Command4", "OK", {168, 480, 98, 33}, Frame2);
  Frame6 = addChoiceFrame("Frame6", "Volume of sample to be used", {464, 312, 233, 241});
  for (int k = 23; k <= 27; ++k)
    Option[k] = addOption(QString("Option%1").arg(k), kVolumeCaptions[k - 23], {16, 32 + 32 * (k - 23), 97, 20}, Frame6,
                          colour::lightYellow);
  testthis = addButton("testthis", "Perform the assays", {72, 200, 153, 33}, Frame6);
  for (int k = 1; k <= 27; ++k) Option[k]->onClick = [this, k] { Option_Click(k); };
  for (QWidget* w : {static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command4), static_cast<QWidget*>(testthis),
                     static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame6)})
    w->hide();

  Picture2 = addResultBox("Picture2", {48, 0, 273, 25}, colour::white, colour::red);
  Picture3 = addResultBox("Picture3", {352, 0, 313, 25}, colour::white, colour::blue);
  res1 = addResultBox("res1", {48, 24, 129, 209}, colour::red);
  res2 = addResultBox("res2", {176, 24, 145, 209}, colour::red);
  res3 = addResultBox("res3", {352, 24, 145, 209}, colour::blue);
  res4 = addResultBox("res4", {496, 24, 169, 209}, colour::blue);

  graph1 = addGraph("graph1", {8, 272, 697, 433});
  Label3 = addGraphLabel("Label3", "", graph1, 120, 480);
  Label1 = addGraphLabel("Label1", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);
  Label2 = addGraphLabel("Label2", "^ 1 fmol", graph1, 600, 5640);
  Label4 = addGraphLabel("Label4", "^ 10 fmol", graph1, 3720, 5640);
  Label7 = addGraphLabel("Label7", "^ 100 fmol oestradiol added", graph1, 6840, 5640);

  Label6 = addLabel("Label6", kReadTheGraph, {712, 184, 297, 121});
  ombrelle::setBackColor(Label6, colour::white);
  Label6->setAutoFillBackground(true);
  Label6->hide();
  savethese = addButton("savethese", "Save these results to print", {712, 352, 297, 33});
  another = addButton("another", "Repeat the assay", {712, 392, 297, 33});
  savethese->hide();
  another->hide();
  connect(Command5, &QPushButton::clicked, this, &mondrit5::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &mondrit5::Command4_Click);
  connect(testthis, &QPushButton::clicked, this, &mondrit5::testthis_Click);
  connect(another, &QPushButton::clicked, this, &mondrit5::another_Click);
  connect(savethese, &QPushButton::clicked, this, &mondrit5::savethese_Click);
  std::vector<QWidget*> order(Option + 1, Option + 9);
  order.push_back(Command5);
  order.insert(order.end(), Option + 9, Option + 23);
  order.push_back(Command4);
  order.insert(order.end(), Option + 23, Option + 28);
  for (QWidget* w : {static_cast<QWidget*>(testthis), static_cast<QWidget*>(savethese), static_cast<QWidget*>(another)})
    order.push_back(w);
  keyboardOrder(order);
}

void mondrit5::Form_Load() {
  testthis->hide();
  graph1->hide();
  for (int k = 1; k <= 27; ++k) Option[k]->clear();
}

void mondrit5::Option_Click(int number) {
  if (number <= 8) {
    antiserum = number;
    Command5->show();
  } else if (number <= 22) {
    dilution = dilutionOfOption(number);
    Command4->show();
  } else {
    extracted = assay::volumeOfOption(number - 22);
    testthis->show();
  }
}

void mondrit5::Command5_Click() {
  Frame3->hide();
  Frame2->show();
  Command5->hide();
  Option[9]->setFocus();
}

void mondrit5::Command4_Click() {
  Command4->hide();
  Frame2->hide();
  Frame6->show();
  Option[23]->setFocus();
}

void mondrit5::testthis_Click() {
  ombrelle::BusyCursor busy;
  formula->hide();
  testthis->hide();
  Frame6->hide();
  const assay::Run run = assay::run(state_, antiserum, dilution, extracted, ombrelle::Program::get().random());
  printBox(Picture2, run.standardsHeading);
  Picture2->show();
  printBox(Picture3, run.samplesHeading);
  Picture3->show();
  Label6->show();
  printBox(res1, run.standards);
  res1->show();
  printBox(res2, run.standardCounts);
  res2->show();
  graph1->cls();
  graph1->show();
  setHeading(Label13, run.heading);
  Label3->setText(QString::fromStdString(run.axisTop));
  Label1->setText(" 0 bound ");
  Label3->adjustSize();
  Label1->adjustSize();
  printBox(res3, run.recoveries);
  res3->show();
  printBox(res4, run.sampleCounts);
  res4->show();
  drawPlan(graph1, run.graph);
  another->show();
  savethese->show();
  // The keyboard goes on from the next step, which loses nothing.
  savethese->setFocus();
  saveMessage->hide();
}

void mondrit5::another_Click() {
  Label6->hide();
  formula->show();
  for (int k = 1; k <= 27; ++k) Option[k]->clear();
  another->hide();
  Frame2->show();
  Frame3->hide();
  Frame6->hide();
  for (ombrelle::Canvas* box : {res1, res2, res3, res4, graph1}) {
    box->cls();
    box->hide();
  }
  savethese->hide();
  Option[9]->setFocus();
  saveMessage->hide();
}

void mondrit5::savethese_Click() { save(savethese, assay::blocks(state_, antiserum, dilution, extracted), another); }

}  // namespace mondrit
