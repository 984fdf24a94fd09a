#pragma once
// What the tests of the program's windows share: the window driving, and the sheet as the
// program has it.

#include <QWidget>

#include <array>

#include "tests/support/totals.h"
#include "tests/ui/window_driver.h"
#include "ui/windows/character_sheet_dlg.h"

namespace ui_test {

// A test with the sheet up as the program has it: the main window, created and active.
class SheetUiTest : public UiTest {
 protected:
  void SetUp() override;

  CCharacterSheetDlg sheet;
};

// Presses a button of the sheet that opens a modeless window, and returns that window (visible,
// with this title) made active; null, failing the test, when none appears.
QWidget* OpenFromSheet(CCharacterSheetDlg& sheet, int button, const char* titleUtf8);

// The seven totals that a window's displays with these ids show, in the order of Totals; a
// display that shows anything but a plain number fails the test.
test_support::Totals TotalsShown(QWidget* window, const std::array<int, 7>& ids);

}  // namespace ui_test
