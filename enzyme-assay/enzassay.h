#pragma once
// The main form: the experiment (set-up, incubations, results, saving) and the end buttons.
#include "enzyme_state.h"
#include "form.h"
#include "statements.h"
#include "value.h"

namespace enzyme {

class enzassay : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit enzassay(State& state);

  void Form_Load() override;
  void correcterror_Click();
  void Command1_Click();
  void yesprint_Click();
  void noprint_Click();

  // Option1 to Option5 choose the condition to vary; Option6 to Option8 the inhibitor; Option9 to
  // Option12 the inhibitor's highest concentration.
  void Option_Click(int index);
  void rangeOK_Click();
  void rangenotOK_Click();
  // The change buttons, one family indexed by condition (1 pH ... 5 substrate concentration).
  void change_Click(int condition);
  void changeph_Click() { change_Click(kPh); }
  void changetime_Click() { change_Click(kTime); }
  void changeenz_Click() { change_Click(kEnzymeAmount); }
  void changetemp_Click() { change_Click(kTemperature); }
  void changesubs_Click() { change_Click(kSubstrate); }
  void incubate_Click();
  void savethese_Click();
  void morexpts_Click();

  // A fixed condition whose setting was refused or reset: it must be set before a run.
  bool needsSetting(int condition) const { return needsSetting_[condition]; }

  QLabel* Picture5;  // the logo
  QLabel* Label19;   // the title
  QGroupBox* Frame1;
  ombrelle::OptionButton* Option[13] = {};  // Option[1] .. Option[12]
  ombrelle::Canvas* Picture1;               // the planned values
  QPushButton* rangeOK;
  QPushButton* rangenotOK;
  ombrelle::Canvas* Picture2;  // the set-up panel
  // Label[1] .. Label[5] name the conditions, Label[6] .. Label[10] show their values, Label[11]
  // heads the set-up panel, Label[13] .. Label[18] label the graph.
  QLabel* Label[19] = {};
  QPushButton* changeph;
  QPushButton* changetime;
  QPushButton* changeenz;
  QPushButton* changetemp;
  QPushButton* changesubs;
  QPushButton* changeButton[6] = {};  // the same, indexed by condition

  // The families above by what they are: the options of the vary frame (condition 1 to 5), of the
  // inhibitor (0 none, 1 A, 2 B) and of its highest concentration (0 to 3); the labels that name
  // each condition and show its value.
  ombrelle::OptionButton* varyOption(int condition) const { return Option[condition]; }
  ombrelle::OptionButton* inhibitorOption(int kind) const { return Option[6 + kind]; }
  ombrelle::OptionButton* maximumOption(int index) const { return Option[9 + index]; }
  QLabel* conditionLabel(int condition) const { return Label[condition]; }
  QLabel* valueLabel(int condition) const { return Label[5 + condition]; }
  // Shows the condition's value in its box, heard with the condition's caption (and its mark, when
  // it must be set again).
  void showConditionValue(int condition, const QString& value);
  QGroupBox* Frame2;
  QPushButton* incubate;
  ombrelle::Canvas* Picture4;  // the run summary
  ombrelle::Canvas* resbox;
  ombrelle::Canvas* res2;
  ombrelle::Canvas* res3;
  ombrelle::Canvas* res4;
  ombrelle::Canvas* res5;
  ombrelle::Canvas* graph;
  ombrelle::MessagePanel* Picture3;
  QPushButton* correcterror;
  QPushButton* morexpts;
  QPushButton* savethese;
  QPushButton* Command1;
  QPushButton* yesprint;
  QPushButton* noprint;

 private:
  void varyCondition(int condition);
  void backToChoosing();
  void refuseRange(const std::string& message);
  void chooseInhibitor(int kind);
  void chooseMaximum(int index);
  void showSeries(int series, double axisTop);
  void drawSeries(int series, double axisTop);
  void drawGrid();
  void setNeedsSetting(int condition, bool on);
  void showMessage(const std::string& message);
  ombrelle::Canvas* seriesBox(int series) const;

  State& state_;
  bool needsSetting_[6] = {};
  // The setting of a condition chosen to vary, given back if its range is not used.
  ombrelle::Value heldSetting_;
  bool holdingSetting_ = false;
};

}  // namespace enzyme
