#pragma once
// A fresh run of a program for a widget test: a private TEMP folder, a scripted prompt, a
// scripted generator, a recording page sink, and an ending that is recorded instead of quitting.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "program.h"
#include "timers.h"

namespace ombrelle::testing {

// Forms made by a test are created with new and left to the fixture, which deletes every window at
// the end of the test (before the test's module state goes); never make a form a fixture member.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The widget of this name under the form; fails the test when there is none.
  template <typename T>
  T* find(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << "no control named " << name;
    return w;
  }
  // Visible as the form's design sees it: not hidden itself, whatever its parents.
  static bool shown(const QWidget* w) { return w && !w->isHidden(); }
  // Every object a screen reader finds in the showing windows has a name it can tell it by
  // (accessible_tree.h); a failure lists those it cannot.
  static ::testing::AssertionResult everyObjectNamed();
  // The name a screen reader hears for the showing object of this object name under the window;
  // "(not heard)" when it finds none.
  static std::string heardName(QWidget* window, const QString& objectName);

  std::string temp;  // the TEMP folder of this run
  std::shared_ptr<ScriptedPrompt> prompt;
  std::shared_ptr<ScriptedRandom> random;
  // Timers and paced runs wait on this clock: time stands still until the test advances it.
  std::shared_ptr<VirtualClock> clock;
  // What the last printout recorded (pages, font, whether it ended).
  std::shared_ptr<RecordingSink> sink;
  bool ended = false;

 private:
  std::string oldTemp_;
  bool hadTemp_ = false;
};

// The lines of a file (without line ends).
std::vector<std::string> fileLines(const std::string& path);

}  // namespace ombrelle::testing
