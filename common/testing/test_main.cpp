// The main of every widget test: one application for the whole run, offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "program.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ombrelle::setUpApplication(app, "Test");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
