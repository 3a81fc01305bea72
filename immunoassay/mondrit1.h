#pragma once
// The menu: the program's one-time set-up (samples, antisera, results file and its notice) and the
// four experiments. Once an experiment is chosen the menu is hidden for good.
#include <QLabel>
#include <QPushButton>

#include "form.h"
#include "mondrit_state.h"
#include "picture_file.h"

namespace mondrit {

enum class Experiment;

class mondrit1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit mondrit1(State& state);

  void Form_Load() override;
  void screen_Click();
  void specificity_Click();
  void characterise_Click();
  void Command1_Click();
  void quitbutton_Click();

  QLabel* Label4;                  // the title
  QLabel* Picture1;                // the logo
  ombrelle::PictureBox* Picture2;  // the formula of oestradiol
  QPushButton* screen;
  QPushButton* specificity;
  QPushButton* characterise;
  QPushButton* Command1;
  QPushButton* quitbutton;
  QLabel* Label7;  // the results notice

 private:
  void open(Experiment experiment);
  State& state_;
};

}  // namespace mondrit
