#include "mondrit4.h"

#include "characterisation.h"
#include "program.h"

namespace mondrit {

namespace colour = ombrelle::colour;

mondrit4::mondrit4(State& state)
    : ExperimentForm({"mondrit4", "Picture1", "Label10", "Picture3", {832, 176}}, Experiment::Characterise, state) {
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
  for (int k = 1; k <= 22; ++k) Option[k]->onClick = [this, k] { Option_Click(k); };
  Command5->hide();
  Command4->hide();
  Frame2->hide();

  res1 = addResultBox("res1", {8, 8, 121, 209}, colour::red);
  res2 = addResultBox("res2", {128, 8, 129, 209}, colour::red);
  Picture2 = addResultBox("Picture2", {272, 8, 185, 41}, colour::white, colour::blue);
  res3 = addResultBox("res3", {272, 48, 97, 217}, colour::blue);
  res4 = addResultBox("res4", {368, 48, 89, 217}, colour::blue);

  graph2 = addGraph("graph2", {456, 8, 313, 257});
  Label6 = addGraphLabel("Label6", " B/F", graph2, 0, 120, colour::blue);
  Label5 = addGraphLabel("Label5", "[bound]", graph2, 3720, 3480, colour::blue);

  graph1 = addGraph("graph1", {8, 272, 697, 433});
  Label2 = addGraphLabel("Label2", "^ 1 fmol", graph1, 600, 5640);
  Label4 = addGraphLabel("Label4", "^ 10 fmol", graph1, 3720, 5640);
  Label7 = addGraphLabel("Label7", "^ 100 fmol oestradiol added", graph1, 6840, 5640);
  Label17 = addGraphLabel("Label17", "", graph1, 0, 240);
  Label15 = addGraphLabel("Label15", "", graph1, 0, 5280);
  Label13 = addGraphLabel("Label13", "", graph1, 9060, 120, QColor(0, 128, 0));
  ombrelle::setBorder(Label13, true);

  another = addButton("another", "Test another antiserum", {712, 312, 297, 33});
  savethese = addButton("savethese", "Save these results to print", {712, 352, 297, 33});
  another->hide();
  savethese->hide();
  connect(Command5, &QPushButton::clicked, this, &mondrit4::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &mondrit4::Command4_Click);
  connect(another, &QPushButton::clicked, this, &mondrit4::another_Click);
  connect(savethese, &QPushButton::clicked, this, &mondrit4::savethese_Click);
  std::vector<QWidget*> order(Option + 1, Option + 9);
  order.push_back(Command5);
  order.insert(order.end(), Option + 9, Option + 23);
  for (QWidget* w : {static_cast<QWidget*>(Command4), static_cast<QWidget*>(another), static_cast<QWidget*>(savethese)})
    order.push_back(w);
  keyboardOrder(order);
}

void mondrit4::Form_Load() {
  for (int k = 1; k <= 22; ++k) Option[k]->clear();
}

void mondrit4::Option_Click(int number) {
  if (number <= 8) {
    antiserum = number;
    Command5->show();
  } else {
    dilution = dilutionOfOption(number);
    Command4->show();
  }
}

void mondrit4::Command5_Click() {
  Frame3->hide();
  Frame2->show();
  Option[9]->setFocus();
}

void mondrit4::Command4_Click() {
  ombrelle::BusyCursor busy;
  Frame2->hide();
  const characterisation::Run run =
      characterisation::run(state_, antiserum, dilution, ombrelle::Program::get().random());
  printBox(res1, run.amounts);
  res1->show();
  printBox(res2, run.counts);
  res2->show();
  graph1->cls();
  graph1->show();
  setHeading(Label13, run.heading);
  Label17->setText(QString::fromStdString(run.axisTop));
  Label15->setText(" 0 bound ");
  Label17->adjustSize();
  Label15->adjustSize();
  drawPlan(graph1, run.binding);
  graph2->cls();
  graph2->show();
  drawPlan(graph2, run.scatchard);
  printBox(Picture2, run.scatchardHeading);
  Picture2->show();
  printBox(res3, run.ratios);
  res3->show();
  printBox(res4, run.bound);
  res4->show();
  another->show();
  savethese->show();
  // The keyboard goes on from the next step, which loses nothing.
  savethese->setFocus();
  saveMessage->hide();
}

void mondrit4::another_Click() {
  for (int k = 1; k <= 22; ++k) Option[k]->clear();
  another->hide();
  for (ombrelle::Canvas* box : {res3, res4}) {
    box->cls();
    box->hide();
  }
  Picture2->hide();
  Frame2->hide();
  Frame3->show();
  for (ombrelle::Canvas* box : {res1, res2, graph1, graph2}) {
    box->cls();
    box->hide();
  }
  savethese->hide();
  Option[1]->setFocus();
  saveMessage->hide();
}

void mondrit4::savethese_Click() { save(savethese, characterisation::block(state_, antiserum, dilution), another); }

}  // namespace mondrit
