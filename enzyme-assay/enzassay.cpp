#include "enzassay.h"

#include "program.h"

namespace enzyme {

using ombrelle::Program;

enzassay::enzassay(State& state) : Form("enzassay", "Ombrelle:  Enzyme Assay."), state_(state) {
  Picture5 = addLogo("Picture5", {840, 8});
  Label19 = addTitle("Label19", "Enzyme Assay", {832, 112, 177, 60}, ombrelle::colour::blue, Qt::AlignHCenter);

  Frame1 = addFrame("Frame1", "Which of these do you want to vary ?", {16, 16, 297, 265}, ombrelle::colour::lightYellow);

  morexpts = addButton("morexpts", "perform more experiments", {784, 232, 233, 25});
  savethese = addButton("savethese", "save these results to print", {784, 264, 233, 25});
  morexpts->hide();
  savethese->hide();

  Command1 = addButton("Command1", "END", {784, 632, 233, 25});
  ombrelle::setFontOf(Command1, "Arial", 9.75, true);
  yesprint = addButton("yesprint", "Print the saved results and end", {784, 664, 233, 25});
  noprint = addButton("noprint", "End without printing the results", {784, 696, 233, 25});
  yesprint->hide();
  noprint->hide();
  connect(Command1, &QPushButton::clicked, this, &enzassay::Command1_Click);
  connect(yesprint, &QPushButton::clicked, this, &enzassay::yesprint_Click);
  connect(noprint, &QPushButton::clicked, this, &enzassay::noprint_Click);

  // The message panel lies above every panel it may overlap, so it is made last.
  Picture3 = addMessagePanel("Picture3", {32, 296, 497, 81});
  correcterror = addButton("correcterror", "click to continue", {368, 48, 121, 25}, Picture3);
  ombrelle::setFontOf(correcterror, "MS Sans Serif", 8.25, false);
  connect(correcterror, &QPushButton::clicked, this, &enzassay::correcterror_Click);
}

void enzassay::Form_Load() {}

void enzassay::correcterror_Click() {
  Picture3->hide();
  Frame1->show();
}

void enzassay::Command1_Click() {
  yesprint->show();
  noprint->show();
}

void enzassay::noprint_Click() { Program::get().end(); }

ombrelle::PrintoutStyle enzassay::printoutStyle() {
  ombrelle::PrintoutStyle style;
  style.title = "Ombrelle: Enzyme Assay.";
  style.blockLength = 20;
  style.blocksFirstPage = 3;
  style.blocksLaterPages = 4;
  style.promptLeftTwips = 2000;
  style.promptTopTwips = 5000;
  style.fontName = "courier new";
  return style;
}

void enzassay::yesprint_Click() {
  yesprint->hide();
  noprint->hide();
  ombrelle::printAndEnd(printoutStyle());
}

}  // namespace enzyme
