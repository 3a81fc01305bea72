#pragma once
// The one form of Brennick: the student sets up an incubation of mitochondria in a chain of
// option frames (substrate, ADP, inhibitor, dinitrophenol), watches the oxygen trace recorded
// step by step on the canvas, saves runs for the printout and ends with or without printing it.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "brennick_state.h"
#include "canvas.h"
#include "form.h"
#include "incubation.h"
#include "paced_run.h"
#include "trace.h"

namespace brennick {

class brennick2 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit brennick2(State& state);
  ~brennick2() override;

  void Form_Load() override;
  void Command1_Click();
  void malate_Click();
  void succinate_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option10_Click();
  void Option11_Click();
  void Option12_Click();
  void Option13_Click();
  void Option14_Click();
  void amytal_Click();
  void Option15_Click();
  void Option16_Click();
  void start_Click();
  void savethese_Click();
  void morexpts_Click();
  void Command2_Click();
  void yesprint_Click();
  void noprint_Click();

  QLabel* Picture2;
  QLabel* Label5;
  QLabel* Image2;
  QLabel* Label6;
  QLabel* Label4;
  QPushButton* savethese;
  QPushButton* morexpts;
  QPushButton* Command2;
  QPushButton* yesprint;
  QPushButton* noprint;
  QPushButton* Command1;
  QGroupBox* Frame1;
  QGroupBox* Frame3;
  QGroupBox* Frame4;
  QGroupBox* Frame5;
  ombrelle::OptionButton* malate;
  ombrelle::OptionButton* succinate;
  ombrelle::OptionButton* Option5;
  ombrelle::OptionButton* Option6;
  ombrelle::OptionButton* Option7;
  ombrelle::OptionButton* Option8;
  ombrelle::OptionButton* Option10;
  ombrelle::OptionButton* Option11;
  ombrelle::OptionButton* Option12;
  ombrelle::OptionButton* Option13;
  ombrelle::OptionButton* Option14;
  ombrelle::OptionButton* amytal;
  ombrelle::OptionButton* Option15;
  ombrelle::OptionButton* Option16;
  QPushButton* start;
  ombrelle::Canvas* graph1;
  QLabel* Text1;
  QLabel* Text2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label7;

  // The run under way, if any: its steps wait on the program's clock.
  bool running() const { return pacer_->running(); }

 protected:
  // During a run the close box stops it first and closes the run file; then the program ends as
  // without printing.
  void closeBox() override;

 private:
  void showChain();
  void drawStep();
  void endOfRun();

  State& state_;
  incubation::SetupChain chain_;
  std::unique_ptr<trace::Run> run_;
  ombrelle::PacedRun* pacer_;
};

}  // namespace brennick
