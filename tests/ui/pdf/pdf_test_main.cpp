// The printed sheet's tests run headless (offscreen), with the font the program sets up.

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/platform/qt/testing_qt.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  platform_testing::SetUpApplication();
  return RUN_ALL_TESTS();
}
