#pragma once
// A student who works by the keyboard alone: one run of a program with a recorded ending, time that
// passes only when the test says so, prompts answered from a script, and the keys of a student.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "adapter.h"
#include "clock.h"
#include "monkey.h"
#include "program.h"
#include "prompt.h"
#include "seeded_random.h"
#include "timers.h"

namespace keyboard {

using exerciser::ProgramAdapter;
using ombrelle::Program;

inline ProgramAdapter adapterOf(const std::string& name) {
  for (const ProgramAdapter& a : exerciser::adapters())
    if (a.name == name) return a;
  ADD_FAILURE() << "no adapter for " << name;
  return {};
}

inline std::string nameOf(const QWidget* w) {
  if (!w) return "(nothing)";
  QString name = w->objectName();
  if (name.isEmpty()) name = w->metaObject()->className();
  return name.toStdString();
}

// "form/control "caption"", as a failure names a control.
inline std::string describe(const QWidget* w) {
  if (!w) return "(no control)";
  std::string text = nameOf(w->window()) + "/" + nameOf(w);
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) text += " \"" + button->text().toStdString() + "\"";
  return text;
}

// The prompts take the value they offer, or a plain number that every program accepts somewhere;
// a path may script the first answers (nullopt: Cancel).
class PlainPrompt : public ombrelle::Prompt {
 public:
  explicit PlainPrompt(std::uint64_t seed) : rng_(seed) {}
  std::deque<std::optional<std::string>> scripted;
  int asked = 0;  // prompts asked so far
  ombrelle::PromptAnswer ask(const ombrelle::PromptRequest& request) override {
    ++asked;
    if (!scripted.empty()) {
      const std::optional<std::string> answer = scripted.front();
      scripted.pop_front();
      return answer ? ombrelle::PromptAnswer{false, *answer} : ombrelle::PromptAnswer{true, ""};
    }
    if (!request.defaultText.empty()) return {false, request.defaultText};
    static const char* const kAnswers[] = {"1", "5", "10", "20", "50", "7"};
    return {false, kAnswers[std::uniform_int_distribution<int>(0, 5)(rng_)]};
  }

 private:
  std::mt19937_64 rng_;
};

// Answers the program's real prompts as a student does, from the same script: once a prompt has
// shown and been read a moment, its answer is typed and Return pressed (Escape for Cancel); the
// window below is active again once it has gone, as a window manager makes it.
class RealPromptAnswers : public QObject {
 public:
  RealPromptAnswers(std::shared_ptr<PlainPrompt> answers, std::shared_ptr<ombrelle::VirtualClock> clock)
      : answers_(std::move(answers)), clock_(std::move(clock)) {
    qApp->installEventFilter(this);
  }
  ~RealPromptAnswers() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous())
      if (auto* dialog = qobject_cast<QDialog*>(watched)) {
        if (QWidget* active = QApplication::activeWindow(); active && !qobject_cast<QDialog*>(active)) below_ = active;
        QTimer::singleShot(0, this, [this, d = QPointer<QDialog>(dialog)] {
          if (d && d->isVisible()) answer(d);
        });
      }
    return false;
  }

 private:
  void answer(QDialog* dialog) {
    auto* field = dialog->findChild<QLineEdit*>("promptText");
    if (!field) return;
    clock_->advance(600);
    const ombrelle::PromptAnswer a = answers_->ask({"", "", field->text().toStdString(), 0, 0});
    if (!a.cancelled) field->setText(QString::fromStdString(a.text));
    QTest::keyClick(field, a.cancelled ? Qt::Key_Escape : Qt::Key_Return);
    if (dialog->isVisible() || QApplication::activeModalWidget()) return;
    // The window below: the one that opened it, else the form that was active when a prompt
    // last showed (one asked while no window was active has no opener).
    QWidget* below = dialog->parentWidget() ? dialog->parentWidget()->window() : below_.data();
    if (below && below->isVisible()) below->activateWindow();
  }

  QPointer<QWidget> below_;

  std::shared_ptr<PlainPrompt> answers_;
  std::shared_ptr<ombrelle::VirtualClock> clock_;
};

// One run of a program with a recorded ending, time that passes only when the test says so, and
// the keys of a student.
class KeyboardRun : public ::testing::Test {
 protected:
  void start(const std::string& program, std::uint64_t seed) {
    adapter_ = adapterOf(program);
    char pattern[] = "/tmp/ombrelle-keyboard-XXXXXX";
    temp_ = ::mkdtemp(pattern);
    ::setenv("TEMP", temp_.c_str(), 1);
    Program& p = Program::get();
    p.reset();
    p.setName(program);
    clock_ = std::make_shared<ombrelle::VirtualClock>();
    ombrelle::setProgramClock(clock_);
    prompt_ = std::make_shared<PlainPrompt>(seed);
    p.setPrompt(prompt_);
    p.setRandom(std::make_shared<exerciser::SeededRandom>(seed));
    p.setPageSinkFactory([] { return std::unique_ptr<ombrelle::PageSink>(new ombrelle::RecordingSink); });
    p.setTellHandler([](const QString&) {});
    p.setEndHandler([this] { ended_ = true; });
    state_ = adapter_.start();
    settle();
  }

  void TearDown() override {
    realPrompts_.reset();
    exerciser::endEpisode(state_, temp_);
  }

  // From now on the program asks through its real prompts, answered by keys from the same script.
  void answerRealPrompts() {
    Program::get().setPrompt(std::make_shared<ombrelle::DialogPrompt>());
    realPrompts_ = std::make_unique<RealPromptAnswers>(prompt_, clock_);
  }

  // What the event loop does between two keys: the deferred work, the deletions, and a second of
  // the program's time, so that a paced run or an animation moves on.
  void settle(double ms = 0) {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (ms > 0) {
      clock_->advance(ms);
      QApplication::processEvents();
    }
  }

  static QWidget* focused() { return QApplication::focusWidget(); }

  bool isEnding(const QWidget* w) const {
    if (!w) return false;
    const std::string form = nameOf(w->window()), control = nameOf(w);
    return std::any_of(adapter_.endingControls.begin(), adapter_.endingControls.end(), [&](const std::string& c) {
      return c == form + "/" + control || c == "*/" + control;
    });
  }

  // A key on the focused control, as the student presses it.
  void key(Qt::Key k) {
    QWidget* target = focused();
    ASSERT_NE(target, nullptr) << "no control has the focus: the key goes nowhere";
    QTest::keyClick(target, k);
    settle();
  }

  // A key held down while the event loop turns, as a student's finger does: it goes down on the
  // focused control (or `down`) and comes up wherever the focus is by then, as a real keyboard
  // sends it.
  void pressAndLetGo(Qt::Key k, QWidget* down = focused()) {
    ASSERT_NE(down, nullptr) << "no control has the focus: the key goes nowhere";
    QTest::keyPress(down, k);
    settle();
    QWidget* up = focused() ? focused() : QApplication::activeWindow();
    letGoOn_ = describe(up);
    if (up) QTest::keyRelease(up, k);
    settle();
  }

  // Whether a panel or frame that does not hold the control lies over its middle (a message shown
  // over part of a group of options).
  static bool underAPanel(const QWidget* control) {
    QWidget* window = control->window();
    const QPoint middle = control->mapTo(window, control->rect().center());
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isAncestorOf(control) || control->isAncestorOf(w)) continue;
      if ((w->inherits("ombrelle::Canvas") || w->inherits("QGroupBox")) &&
          QRect(w->mapTo(window, QPoint(0, 0)), w->size()).contains(middle))
        return true;
    }
    return false;
  }

  // Tab on the focused control. Into a group of options it enters at the chosen one, whoever
  // chose it, never at the one that had the focus last; where a panel covers the chosen one, at
  // one the student can see.
  void tab() {
    key(Qt::Key_Tab);
    auto* option = qobject_cast<QRadioButton*>(focused());
    if (!option || !option->group()) return;
    QAbstractButton* chosen = option->group()->checkedButton();
    if (chosen && chosen->isVisible() && chosen->isEnabled() && !underAPanel(chosen)) {
      EXPECT_EQ(option, chosen) << "Tab entered the group at " << describe(option) << ", not at the chosen "
                                << describe(chosen);
    }
  }

  // Moves on with Tab until the focus is on a control of the student's choice (no ending); false
  // when Tab finds none.
  bool tabToControl() {
    for (int i = 0; i < 200; ++i) {
      QWidget* f = focused();
      if (f && !f->isWindow() && !isEnding(f)) return true;
      if (!f) return false;
      tab();
    }
    return false;
  }

  // Gives the named control of the active window the focus, as Tab would, and presses Return (or
  // Space on an option).
  // The path before a case: each control pressed by keyboard in turn, and the program still runs.
  void pressEachByKeyboard(const std::vector<const char*>& names) {
    for (const char* name : names) {
      SCOPED_TRACE(std::string("before: ") + name);
      pressByKeyboard(name);
      ASSERT_FALSE(HasFatalFailure());
      ASSERT_FALSE(ended_);
    }
  }

  void pressByKeyboard(const char* name) {
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr) << "no window is active";
    auto* control = window->findChild<QWidget*>(name);  // a button, an option or a clickable picture
    ASSERT_NE(control, nullptr) << "no control " << name << " on " << nameOf(window);
    ASSERT_TRUE(control->isVisible()) << describe(control) << " is not showing";
    control->setFocus(Qt::TabFocusReason);
    key(qobject_cast<QRadioButton*>(control) ? Qt::Key_Space : Qt::Key_Return);
  }

  ProgramAdapter adapter_;
  std::shared_ptr<PlainPrompt> prompt_;
  std::shared_ptr<ombrelle::VirtualClock> clock_;
  std::shared_ptr<void> state_;
  std::string temp_;
  bool ended_ = false;
  std::string letGoOn_;  // where the last key held down came up
  std::unique_ptr<RealPromptAnswers> realPrompts_;
};

}  // namespace keyboard
