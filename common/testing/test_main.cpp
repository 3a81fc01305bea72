// The main of every widget test: one application for the whole run, on a large offscreen screen
// unless another platform is named.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "assistive.h"
#include "offscreen_screen.h"
#include "program.h"

// Qt and the font configuration keep a few allocations for the life of the process. The build runs
// each test executable to list its tests, with whatever sanitizer options the shell has, so the leak
// check is off unless the environment turns it on.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  ombrelle::testing::useLargeOffscreenScreen();
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Test");
  // Forms made straight by a test are read as a started program's are.
  ombrelle::offerToAssistiveTechnology();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
