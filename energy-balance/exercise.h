#pragma once
// Treadmill exercise: oxygen used and carbon dioxide formed over 30 minutes at rest and at a
// chosen speed, the quiz on the hidden figures of the treadmill row, and the study's results lines.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>

#include "canvas.h"
#include "form.h"
#include "quorvel_state.h"
#include "treadmill.h"

namespace quorvel {

class exercise : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit exercise(QuorvelState& state);

  void Form_Load() override;
  void Option_Click(int index);  // Option1..Option10 are speeds 1..10
  void OK_Click();
  void quiz_Click(int item);  // Command1..Command6
  void another_Click();
  void printit_Click();
  void diary_Click();
  void diet_Click();
  void goactivity_Click();
  void yesprint_Click();
  void endit_Click();

  QLabel* Label23;
  QGroupBox* Frame1;
  std::array<ombrelle::OptionButton*, 11> Option{};  // Option1..Option10
  QPushButton* OK;
  QGroupBox* Frame2;
  std::array<QLabel*, 13> Label{};  // Label2, Label3, Label5..Label12 of Frame2
  std::array<ombrelle::Canvas*, 18> Picture{};  // Picture1..Picture17: the table's boxes and the answers
  // The table's boxes by what they are: row 0 at rest, row 1 on the treadmill, box 0 to 7 left to
  // right (oxygen, energy, PAR, carbon dioxide, RQ, % carb, % fat, g fat); and the quiz's answers.
  ombrelle::Canvas* tableBox(int row, int box) const { return Picture[1 + 8 * row + box]; }
  ombrelle::Canvas* answerBox() const { return Picture[17]; }
  QLabel* Label13;
  std::array<QPushButton*, 7> Command{};  // Command1..Command6
  ombrelle::Canvas* Picture18;  // a person on the treadmill
  QLabel* Picture100;           // the logo
  QLabel* Label4;
  QLabel* Label1;
  QPushButton* printit;
  QPushButton* another;
  QPushButton* goactivity;
  QPushButton* diary;
  QPushButton* diet;
  QPushButton* yesprint;
  QPushButton* endit;
  QLabel* savenotice;  // says when a save could not be written

 private:
  void printRow(int tableRow, const treadmill::Row& row);  // 0 at rest, 1 on the treadmill
  void leave(ombrelle::Form* target);

  QuorvelState& state_;
  const treadmill::Speed* speed_ = nullptr;
  std::optional<treadmill::Row> rest_;
  // The treadmill row on view and its speed, as computed: a save writes exactly these.
  treadmill::Row tread_;
  int shownSpeed_ = 0;
  bool headingSaved_ = false;
};

}  // namespace quorvel
