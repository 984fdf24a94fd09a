#pragma once
// The fixture of the platform's tests: the application object, and the form up as a modeless
// main window, made active.

#include "tests/ui/platform/form_dialog.h"
#include "tests/ui/window_driver.h"

namespace form {

class FormTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    app.mainWindow = &dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    ui_test::Activate(dlg);
    dlg.log.clear();
  }
  void TearDown() override {
    dlg.DestroyWindow();
    app.mainWindow = nullptr;
    ui_test::UiTest::TearDown();
  }

  // Clicks into a control, forgets what that logged, and types `text` over its contents.
  void FocusAndType(int id, const char* text) {
    ui_test::Click(ui_test::Control(dlg, id));
    dlg.log.clear();
    ui_test::ClickAndType(ui_test::Control(dlg, id), text);
    dlg.log.clear();
  }

  CFormDlg dlg;
};

using Log = std::vector<std::string>;

// The log entry of the range handler for a control and its text.
inline std::string RangeKill(int id, const std::string& text) {
  return "kill range " + std::to_string(id) + " " + text;
}

}  // namespace form
