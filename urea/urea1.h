#pragma once
// The one form of Urea: the student picks an amino acid, types the highest ammonium and amino
// acid concentrations, performs the four incubation sets, reads the tables and the two graphs,
// saves experiments to the results file and ends with or without a printout.
#include <QLabel>
#include <QPushButton>

#include "form.h"
#include "printout.h"
#include "urea_state.h"

namespace urea {

// What differs between the three amino acid buttons.
struct AminoAcidChoice {
  const char* abbreviation;  // "Arg"
  const char* prompt;
  const char* title;
  const char* word;  // in the refusal messages
};

// Urea's printout: 18-line blocks, three on the first page and four on each later one, no empty
// line after the banner or after a block's rule.
ombrelle::PrintoutStyle ureaPrintoutStyle();

class Urea1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit Urea1(UreaState& state);

  void Form_Load() override;
  void arginine_Click();
  void ornithine_Click();
  void citrulline_Click();
  void changevalues_Click();
  void incubate_Click();
  void printthese_Click();
  void morexpts_Click();
  void quitbutton_Click();
  void yesprint_Click();
  void noprint_Click();

  QPushButton* arginine;
  QPushButton* ornithine;
  QPushButton* citrulline;
  QPushButton* changevalues;
  QPushButton* incubate;
  QPushButton* printthese;
  QPushButton* morexpts;
  QPushButton* quitbutton;
  QPushButton* yesprint;
  QPushButton* noprint;
  ombrelle::MessagePanel* warning;
  ombrelle::Canvas* Picture3;
  ombrelle::Canvas* Picture2;
  ombrelle::Canvas* resbox0;
  ombrelle::Canvas* resbox1;
  ombrelle::Canvas* resbox2;
  ombrelle::Canvas* resbox3;
  ombrelle::Canvas* resbox4;
  ombrelle::Canvas* graph;
  ombrelle::Canvas* graph2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label8;
  QLabel* Label4;
  QLabel* Label7;
  QLabel* Picture1;

 private:
  void setUpExperiment(const AminoAcidChoice& choice);
  // A cancelled prompt: back to choosing an amino acid, with nothing half set up on show.
  void backToChoosing();
  void clearResultBoxes();
  IncubationSetup currentSetup() const;
  void printRows(int set);
  void drawGrid(ombrelle::Canvas* box);
  void drawSet(int set, double ureaScale, double maxAmmonium);
  ombrelle::Canvas* resultBox(int set) const;

  UreaState& state_;
};

}  // namespace urea
