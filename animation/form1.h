#pragma once
// Tarnwell's one window: the membrane scene built from the scene tables, the oxygen electrode
// trace box, the logo, six buttons and ten timers. Every handler runs the animation's step and then
// shows the scene as it now stands, so all changes of one handler reach the screen together.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "animation.h"
#include "canvas.h"
#include "form.h"
#include "shapes.h"
#include "tarnwell_state.h"
#include "timers.h"

namespace tarnwell {

class Form1 : public ombrelle::Form {
  Q_OBJECT
 public:
  explicit Form1(State& state);
  ~Form1() override;

  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void Timer8_Timer();
  void Timer9_Timer();
  void Timer10_Timer();

  // The scene's shapes, lines and labels are found by their names (findChild); these are the ones
  // the handlers change.
  ombrelle::Shape* Shape4 = nullptr;
  ombrelle::Shape* Shape8 = nullptr;
  ombrelle::Shape* Shape70 = nullptr;
  ombrelle::Shape* Shape71 = nullptr;
  ombrelle::Shape* ATP = nullptr;
  QLabel* ATPlabel = nullptr;
  // The ion circles in the order of the scene's ion table (kIons).
  std::array<ombrelle::Shape*, kIonCount> ions{};
  // The chevrons of positions 1 to 4, two lines each.
  std::array<std::array<ombrelle::LineShape*, 2>, 4> chevrons{};

  ombrelle::Canvas* Picture1 = nullptr;
  QLabel* Picture2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label7 = nullptr;

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;

  ombrelle::FormTimer* Timer1 = nullptr;
  ombrelle::FormTimer* Timer2 = nullptr;
  ombrelle::FormTimer* Timer3 = nullptr;
  ombrelle::FormTimer* Timer4 = nullptr;
  ombrelle::FormTimer* Timer5 = nullptr;
  ombrelle::FormTimer* Timer6 = nullptr;
  ombrelle::FormTimer* Timer7 = nullptr;
  ombrelle::FormTimer* Timer8 = nullptr;
  ombrelle::FormTimer* Timer9 = nullptr;
  ombrelle::FormTimer* Timer10 = nullptr;

  // The scene as the handlers last left it.
  const SceneState& scene() const { return scene_; }

 protected:
  void closeBox() override;

 private:
  class TraceOnBox;
  class TimerBank;
  class ProgramRandom;

  void buildScene();
  void buildTraceBox();
  void buildButtons();
  void buildTimers();
  void showScene();

  State& state_;
  SceneState scene_;
  SceneState shown_;  // what the controls show
  std::array<QPushButton*, 7> commands_{};
  std::unique_ptr<TraceOnBox> trace_;
  std::unique_ptr<TimerBank> timers_;
  std::unique_ptr<ProgramRandom> random_;
  std::unique_ptr<Animation> animation_;
};

}  // namespace tarnwell
