/*
 * Runs the partial proteolysis form. The student picks an enzyme, then a pH option, and Perform
 * electrophoresis draws the gel that electrophoresis::perform computes. Choosing an enzyme records
 * it, marks it in the state's seq, clears any pH and shows the pH frame. A pH click stores its
 * value and offers Perform. Another pH keeps the enzyme and reopens only the pH choice, while
 * another enzyme reopens both. Each hides the other studies and clears the gel until
 * electrophoresis is performed again.
 */
#include "pept3.h"

#include "electrophoresis.h"

namespace peptide {

namespace colour = ombrelle::colour;
using navigation::FormId;


pept3::pept3(Module& module)
    : PeptideForm(module, FormId::Pept3, "pept3", furniture(false, 120, 736), "Picture1", "Label6") {
  Picture1 = furnished().logo;
  Label6 = furnished().titles[0];

  Label1 = addLabel("Label1", "Partial proteolysis with trypsin or chymotrypsin", {16, 8, 465, 17});
  ombrelle::setBackColor(Label1, colour::white);
  ombrelle::setFontOf(Label1, "MS Sans Serif", 8.25, true);

  Frame1 = addFrame("Frame1", "Select the enzyme to cleave the peptide", {16, 32, 313, 105}, colour::lightYellow);
  ombrelle::setTextColor(Frame1, colour::blue);
  Option1 = addOption("Option1", "trypsin", {16, 40, 145, 20}, Frame1, colour::lightYellow);
  Option2 = addOption("Option2", "chymotrypsin", {16, 64, 145, 20}, Frame1, colour::lightYellow);
  for (ombrelle::OptionButton* o : {Option1, Option2}) ombrelle::setTextColor(o, colour::black);
  Option1->onClick = [this] { Option1_Click(); };
  Option2->onClick = [this] { Option2_Click(); };

  Frame2 = addFrame("Frame2", "Select the pH to use for electrophoresis", {336, 40, 385, 313}, colour::lightYellow);
  ombrelle::setTextColor(Frame2, colour::blue);
  const std::vector<electrophoresis::PhChoice>& choices = electrophoresis::phChoices();
  // The loop index is both the option's place in phOptions and its index into phChoices; pH_Click
  // relies on the two matching.
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    const electrophoresis::PhChoice& c = choices[i];
    ombrelle::OptionButton* o =
        addOption(c.option, c.caption, QRect(ombrelle::twips(c.x, c.y), QSize(72, 20)), Frame2, colour::lightYellow);
    ombrelle::setTextColor(o, colour::black);
    ombrelle::setFontOf(o, "Arial", 9.75, true);
    o->onClick = [this, i] { pH_Click(i); };
    phOptions.push_back(o);
  }
  Frame2->hide();

  performelectr = addButton("performelectr", "Perform electrophoresis", {736, 176, 273, 33});
  connect(performelectr, &QPushButton::clicked, this, &pept3::performelectr_Click);
  another_pH = addButton("another_pH", "another pH", {736, 216, 273, 33});
  connect(another_pH, &QPushButton::clicked, this, &pept3::another_pH_Click);
  another_enz = addButton("another_enz", "another enzyme", {736, 256, 273, 33});
  connect(another_enz, &QPushButton::clicked, this, &pept3::another_enz_Click);
  for (QPushButton* b : {performelectr, another_pH, another_enz}) b->hide();
  ombrelle::markDiscarding({another_pH, another_enz});  // each clears the electrophoresis

  graph1 = addCanvas("graph1", "electrophoresis", {8, 432, 720, 290});
  graph1->setBackColor(colour::paleYellow);
  graph1->usePixels();
  graph1->hide();
  // These labels are children of graph1, so they lie over the gel and hide and show with it.
  auto inGraph = [this](const char* name, const char* caption, QRect place) {
    QLabel* l = addLabel(name, caption, place, graph1);
    l->setWordWrap(false);
    return l;
  };
  // Label5's caption is replaced on each perform, for example by "after trypsin digestion".
  Label4 = inGraph("Label4", "original peptide", {0, 56, 713, 17});
  Label5 = inGraph("Label5", "fragments", {0, 216, 713, 17});
  for (QLabel* l : {Label4, Label5}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
  }
  Label3 = inGraph("Label3", " + ", {32, 136, 24, 20});
  ombrelle::setFontOf(Label3, "Arial", 10.5, true);
  Label2 = inGraph("Label2", " - ", {648, 136, 24, 20});
  ombrelle::setFontOf(Label2, "Arial", 12, true);
  // Filled and sized to their text, so each sign sits on an opaque patch over the drawing.
  for (QLabel* l : {Label3, Label2}) {
    l->setAutoFillBackground(true);
    l->adjustSize();
  }

  addNavigation({520, 0, 600, 648});
  // The electrophoresis lies below the buttons that try it again: from it, Tab reaches them before
  // the other studies and END.
  ombrelle::readAfter(graph1, {another_pH, another_enz});
}

void pept3::Form_Load() {
  // Each load starts with no enzyme selected.
  Option1->clear();
  Option2->clear();
}

void pept3::clearPh() {
  for (ombrelle::OptionButton* o : phOptions) o->clear();
}

void pept3::chooseEnzyme(Enzyme enzyme) {
  enzyme_ = enzyme;
  // Marks in the shared seq that this enzyme has been tried; choosing it again sets the same mark.
  state_.seq[enzyme == Enzyme::Trypsin ? kTrypsinChosen : kChymotrypsinChosen] = 1;
  clearPh();
  // The pH goes with the enzyme: none is chosen until the student picks one again.
  performelectr->hide();
  Frame2->show();
}

void pept3::Option1_Click() { chooseEnzyme(Enzyme::Trypsin); }
void pept3::Option2_Click() { chooseEnzyme(Enzyme::Chymotrypsin); }

void pept3::pH_Click(int index) {
  // The index is the option's loop position, so it picks the matching value: the option captioned
  // 3.25 gives 3.25.
  pH_ = electrophoresis::phChoices()[index].value;
  performelectr->show();
}

void pept3::performelectr_Click() {
  // Uses the enzyme and pH last chosen. Perform becomes visible only on a pH click, and the pH
  // frame is shown only after an enzyme is chosen or when retrying a pH.
  const electrophoresis::Result result = electrophoresis::perform(state_, enzyme_, pH_);
  Label5->setText(QString::fromStdString(result.fragmentsCaption));
  Frame2->hide();
  Frame1->hide();
  performelectr->hide();
  // Closes the current print line before the heading is printed.
  graph1->endLine();
  graph1->print(result.heading);
  graph1->draw(result.picture);
  graph1->show();
  // Only after a result are the retries, the other studies and the check offered.
  for (QPushButton* b : {another_enz, another_pH, hplc, amino, checkseq}) b->show();
}

void pept3::another_pH_Click() {
  for (QPushButton* b : {hplc, amino, checkseq}) b->hide();
  graph1->hide();
  // Hidden and then cleared, so the next result is drawn on an empty gel.
  graph1->cls();
  // The enzyme stays chosen, so choosing a pH is enough to perform again.
  clearPh();
  Frame2->show();
}

void pept3::another_enz_Click() {
  for (QPushButton* b : {hplc, amino, checkseq}) b->hide();
  Option1->clear();
  Option2->clear();
  Frame1->show();
  // The pH frame waits for chooseEnzyme to show it again.
  Frame2->hide();
  // No enzyme and no pH chosen: nothing to perform until both are chosen again.
  performelectr->hide();
  graph1->hide();
  graph1->cls();
}

}  // namespace peptide
