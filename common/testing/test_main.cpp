// The main of every widget test: one application for the whole run, on a large offscreen screen
// unless another platform is named.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "offscreen_screen.h"
#include "program.h"

int main(int argc, char** argv) {
  ombrelle::testing::useLargeOffscreenScreen();
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Test");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
