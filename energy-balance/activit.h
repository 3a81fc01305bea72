#pragma once
// The activity diary: the day's time in seven PAR categories, entered with a digit picker, the
// energies, total and PAL beside the rows, the pie chart of the day, example activities for
// each category and the diary's results block.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "canvas.h"
#include "form.h"
#include "quorvel_state.h"

namespace quorvel {

class Activit : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit Activit(QuorvelState& state);

  void Form_Load() override;
  void tim_Click(int category);  // tim2..tim7
  void settime_Click();
  void Command2_Click();
  void Command1_Click();
  void parex_Click(int category);  // parex1..parex7
  void Command3_Click();
  void printit_Click();
  void diet_Click();
  void treadmill_Click();
  void yesprint_Click();
  void endit_Click();

  // Row k of the diary is index k - 1.
  std::array<QLabel*, 7> Shape{};     // Shape3..Shape9, the category colours
  std::array<QLabel*, 7> Label{};     // Label1..Label7, the category captions
  std::array<QPushButton*, 7> parex{};
  std::array<QLabel*, 7> timeLabel{};    // Label8..Label14
  std::array<QPushButton*, 7> tim{};     // tim2..tim7; none for rest
  std::array<QLabel*, 7> energyLabel{};  // Label16..Label22
  QLabel* Label23;
  QLabel* Label24;
  QLabel* Label25;
  QLabel* Label27;
  QLabel* Label28;
  QLabel* Label30;
  QLabel* Label31;
  QLabel* Picture12;  // the logo
  ombrelle::Canvas* Picture1;  // the pie chart

  QGroupBox* Frame1;
  QWidget* Frame2;
  QWidget* Frame3;
  std::array<ombrelle::OptionButton*, 27> Option{};  // Option1..Option26, no Option23
  QPushButton* settime;
  std::array<ombrelle::Canvas*, 7> entryPicture{};  // Picture17, 16, 15, 14, 13, 11 for categories 2..7
  ombrelle::MessagePanel* Picture2;
  QPushButton* Command2;
  ombrelle::MessagePanel* Picture3;
  QPushButton* Command1;

  QLabel* Label15;
  QLabel* Shape1;
  std::array<ombrelle::Canvas*, 7> examplePicture{};  // Picture4..Picture10
  QPushButton* Command3;

  QPushButton* printit;
  QPushButton* diet;
  QPushButton* treadmill;
  QPushButton* goactivity;
  QPushButton* diary;
  QPushButton* calculator;
  QPushButton* yesprint;
  QPushButton* endit;
  QLabel* savenotice;  // says when a save could not be written

 private:
  void showDiary();
  void drawChart();
  void setTimeButtonsVisible(bool on);

  QuorvelState& state_;
  int entrycategory_ = 2;
  int entryhourtens_ = 0;
  int entryhourunits_ = 0;
  int entryminutes_ = 0;
};

}  // namespace quorvel
