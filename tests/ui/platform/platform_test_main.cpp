// The platform's tests run headless (offscreen) with the test program's own resources and
// scripted file dialogs and message boxes.

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/platform/form_dialog.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  AfxSetResources(&form::TestResources());
  platform_testing::SetUpApplication();
  platform_testing::EnableScriptedDialogs([](const std::string& fault) { ADD_FAILURE() << fault; });
  return RUN_ALL_TESTS();
}
