#include "mondrit3.h"

#include "program.h"
#include "specificity.h"

namespace mondrit {

namespace colour = ombrelle::colour;

mondrit3::mondrit3(State& state)
    : ExperimentForm({"mondrit3", "Picture2", "Label16", "Picture1", {832, 176}}, Experiment::Specificity, state) {
  Picture3 = addResultBox("Picture3", {8, 8, 641, 41}, colour::black, colour::paleYellow);
  res1 = addResultBox("res1", {8, 48, 100, 209}, colour::black, colour::paleYellow);
  const int lefts[5] = {112, 216, 320, 424, 536};
  for (int k = 0; k < kSteroidCount; ++k) {
    const Rgb c = specificity::kSteroids[k].colour;
    res[2 + k] = addResultBox(QString("res%1").arg(2 + k), {lefts[k], 48, 110, 209}, QColor(c.red, c.green, c.blue));
  }

  graph1 = addGraph("graph1", {8, 272, 697, 433});
  Label17 = addGraphLabel("Label17", "", graph1, 0, 240);
  Label15 = addGraphLabel("Label15", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);
  Label10 = addGraphLabel("Label10", "^ 1 fmol", graph1, 600, 5640);
  Label6 = addGraphLabel("Label6", "^ 10 fmol", graph1, 3720, 5640);
  Label5 = addGraphLabel("Label5", "^ 100 fmol steroid added", graph1, 6840, 5640);

  Frame3 = addChoiceFrame("Frame3", " Select an antiserum to test", {448, 312, 233, 329});
  for (int k = 1; k <= 8; ++k)
    Option[k] = addOption(QString("Option%1").arg(k), QString("no %1").arg(k), {32, 32 + 32 * (k - 1), 67, 20}, Frame3,
                          colour::lightYellow);
  Command5 = addButton("Command5", "OK", {112, 288, 97, 33}, Frame3);
  Frame2 = addChoiceFrame("Frame2", " Select the antiserum dilution ", {416, 216, 281, 529});
  for (int k = 9; k <= 22; ++k)
    Option[k] = addOption(QString("Option%1").arg(k), QString("1:%1").arg(dilutionOfOption(k)),
                          {16, 32 + 32 * (k - 9), 133, 20}, Frame2, colour::lightYellow);
  Command4 = addButton("Command4", "OK", {168, 480, 98, 33}, Frame2);
  for (int k = 1; k <= 22; ++k) Option[k]->onClick = [this, k] { Option_Click(k); };
  Command5->hide();
  Command4->hide();
  Frame2->hide();

  another = addButton("another", "Test another antiserum", {712, 312, 297, 33});
  savethese = addButton("savethese", "Save these results to print", {712, 352, 297, 33});
  another->hide();
  savethese->hide();
  connect(Command5, &QPushButton::clicked, this, &mondrit3::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &mondrit3::Command4_Click);
  connect(another, &QPushButton::clicked, this, &mondrit3::another_Click);
  connect(savethese, &QPushButton::clicked, this, &mondrit3::savethese_Click);
  std::vector<QWidget*> order(Option + 1, Option + 9);
  order.push_back(Command5);
  order.insert(order.end(), Option + 9, Option + 23);
  for (QWidget* w : {static_cast<QWidget*>(Command4), static_cast<QWidget*>(another), static_cast<QWidget*>(savethese)})
    order.push_back(w);
  keyboardOrder(order);
}

void mondrit3::Form_Load() {
  Frame2->hide();
  Frame3->show();
  for (int k = 1; k <= 22; ++k) Option[k]->clear();
  graph1->hide();
}

void mondrit3::Option_Click(int number) {
  if (number <= 8) {
    antiserum = number;
    Command5->show();
  } else {
    dilution = dilutionOfOption(number);
    Command4->show();
  }
}

void mondrit3::Command5_Click() {
  Frame3->hide();
  Command5->hide();
  Frame2->show();
  Option[9]->setFocus();
}

void mondrit3::Command4_Click() {
  ombrelle::BusyCursor busy;
  Command4->hide();
  Frame2->hide();
  Frame3->hide();
  const specificity::Run run = specificity::run(state_, antiserum, dilution, ombrelle::Program::get().random());
  printBox(Picture3, run.information);
  Picture3->show();
  printBox(res1, run.amounts);
  res1->show();
  graph1->cls();
  graph1->show();
  setHeading(Label13, run.heading);
  Label17->setText(QString::fromStdString(run.axisTop));
  Label15->setText(" 0 bound ");
  Label17->adjustSize();
  Label15->adjustSize();
  for (int k = 0; k < kSteroidCount; ++k) {
    printBox(res[2 + k], run.steroidCounts[k]);
    res[2 + k]->show();
  }
  drawPlan(graph1, run.graph);
  another->show();
  savethese->show();
  // The keyboard goes on from the next step, which loses nothing.
  savethese->setFocus();
  saveMessage->hide();
}

void mondrit3::another_Click() {
  Frame2->hide();
  Frame3->show();
  for (int k = 1; k <= 22; ++k) Option[k]->clear();
  another->hide();
  for (int k = 1; k <= 6; ++k) {
    ombrelle::Canvas* box = k == 1 ? res1 : res[k];
    box->cls();
    box->hide();
  }
  graph1->cls();
  graph1->hide();
  savethese->hide();
  Option[1]->setFocus();
  saveMessage->hide();
}

void mondrit3::savethese_Click() { save(savethese, specificity::block(state_, antiserum, dilution), another); }

}  // namespace mondrit
