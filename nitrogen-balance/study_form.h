#pragma once
// What the three studies share: the study header, the week column, the daily balance table and
// the balance chart with its growth note and week captions; the start of an experiment (the person
// restored, the generator seeded, the empty chart); the week run through the daily model; the
// 18-line results block; the button column and the navigation between the forms. Each study
// adds its choice frame and the few steps in which it differs.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "canvas.h"
#include "form.h"
#include "nitrogen_balance.h"
#include "results_blocks.h"
#include "sidrane_state.h"

namespace sidrane {

// The navigation buttons of the column, each leading to another study.
enum class Navigation { ProteinStudies, EssentialAminoAcids, AminoAcidRequirements };

class StudyForm : public ombrelle::Form {
  Q_OBJECT
 public:
  StudyForm(SidraneState& state, const QString& name, blocks::Study study, std::vector<Navigation> navigation);

  // "Another week": the next week's choice is offered; the chart stays in view.
  void Command4_Click();
  // "Another experiment".
  virtual void Command5_Click() = 0;
  void printit_Click();
  void Command6_Click();
  void Command8_Click();
  void Command9_Click();
  void Command2_Click();
  void Command7_Click();
  void Command1_Click();

  SidraneState& state() { return state_; }

  ombrelle::Canvas* Picture5;  // the study header
  QLabel* Picture6;            // the logo
  QLabel* Label6;
  QLabel* Label5;
  ombrelle::Canvas* Picture2;  // the week column
  ombrelle::Canvas* Picture3;  // the daily balance table
  ombrelle::Canvas* Picture4;  // the balance chart, in twips
  ombrelle::Canvas* Picture1;  // the growth note, inside the chart
  QLabel* Label3;              // "positive balance"
  QLabel* Label4;              // "negative balance"
  std::array<QLabel*, kLastWeek> weekLabels{};  // Label1, then Label7 .. Label15
  QPushButton* Command6;  // "Choose a person to study"
  QPushButton* Command4;  // "Another week"
  QPushButton* Command8 = nullptr;  // "Protein requirement studies"
  QPushButton* Command9 = nullptr;  // "Essential amino acids"
  QPushButton* Command2 = nullptr;  // "Amino acid requirements"
  QPushButton* printit;   // "Save the results to print"
  QPushButton* Command5;  // "Another experiment"
  QPushButton* Command7;  // "Print the results and end"
  QPushButton* Command1;  // "End without printing"
  QLabel* savenotice;     // says when a save could not be written

 protected:
  // Weight and requirement back to their start, the weeks cleared, no deficit, week 1, and the
  // generator seeded anew.
  void newExperiment();
  // The growth note alone in its box, shown for a person still growing.
  void printGrowthNote();
  // The week column's heading (none: printed later by the study) and the table's.
  void printHeadings(const std::string* weekHeading);
  void drawEmptyChart();
  // "Another experiment": the week column and table cleared away, the chart emptied, the end of
  // experiment buttons hidden and the week captions blank.
  void clearExperiment();
  // The week's OK: `state().intake` is formed; the choice frame is hidden, the daily model runs
  // the week, and the next step is offered. False when no week can be run.
  bool runWeek(const balance::WeekChoice& choice, QWidget* choiceFrame, bool growthNote);
  // The buttons hidden until an experiment is complete.
  std::vector<QPushButton*> endOfExperimentButtons() const;
  // The choice frame that "Another week" shows again.
  virtual QWidget* weekChoiceFrame() = 0;
  // Anything the study resets before "Another week" shows its frame.
  virtual void resetWeekChoice() {}

 private:
  SidraneState& state_;
  blocks::Study study_;
  std::vector<Navigation> navigation_;
};

// The options of a frame share its light cyan background.
inline const QColor kChoiceBack{192, 255, 255};

}  // namespace sidrane
