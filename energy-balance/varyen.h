#pragma once
// The food intake study: the person fed at a chosen fraction of the requirement one week at a
// time for up to nine weeks, with the week table, the weight graph and the study's results block.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "canvas.h"
#include "food_intake.h"
#include "form.h"
#include "quorvel_state.h"

namespace quorvel {

class varyen : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit varyen(QuorvelState& state);

  void Form_Load() override;
  void Command2_Click();
  void anotherweek_Click();
  void newexpt_Click();
  void Option_Click(double fraction);
  void printit_Click();
  void diary_Click();
  void goactivity_Click();
  void treadmill_Click();
  void yesprint_Click();
  void endit_Click();

  double feedfraction() const { return feedfraction_; }

  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* Frame1;
  std::array<ombrelle::OptionButton*, 13> Option{};  // Option1..Option12, no Option7
  QPushButton* Command2;
  ombrelle::Canvas* Picture1;  // the week table
  ombrelle::Canvas* Picture2;  // the weight graph
  ombrelle::Canvas* Picture3;  // a person on weighing scales
  QLabel* Picture4;            // the logo
  QLabel* Label4;
  QLabel* Label3;
  QPushButton* printit;
  QPushButton* anotherweek;
  QPushButton* newexpt;
  QPushButton* goactivity;
  QPushButton* diary;
  QPushButton* treadmill;
  QPushButton* diet;
  QPushButton* yesprint;
  QPushButton* endit;
  QLabel* savenotice;  // says when a save could not be written

 private:
  void setUp();

  QuorvelState& state_;
  double feedfraction_ = 1;
  ombrelle::Value startweight_;
  std::unique_ptr<food::Experiment> experiment_;
};

}  // namespace quorvel
