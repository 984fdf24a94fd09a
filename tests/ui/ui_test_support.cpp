/*
 * Brings the sheet up as the application's main window and gives tests ways to open its modeless
 * windows and read their totals. The application object sits in the base fixture, so it outlives
 * the sheet.
 */
#include "tests/ui/ui_test_support.h"

#include <QApplication>

#include "ui/resources/resource_ids.h"

namespace ui_test {

void SheetUiTest::SetUp() {
  app.mainWindow = &sheet;
  ASSERT_TRUE(sheet.Create(IDD_CHARACTER_SHEET));
  Activate(sheet);
}

QWidget* OpenFromSheet(CCharacterSheetDlg& sheet, int button, const char* titleUtf8) {
  Activate(sheet);
  Click(Control(sheet, button));
  // The search goes by visible title, so a window that was already open is found and activated
  // too.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == Q(titleUtf8)) {
      Activate(w);
      return w;
    }
  }
  ADD_FAILURE() << "no window " << titleUtf8;
  return nullptr;
}

test_support::Totals TotalsShown(QWidget* window, const std::array<int, 7>& ids) {
  test_support::Totals shown;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const QString text = TextIn(window, ids[i]);
    bool number = false;
    shown.values[i] = text.toInt(&number);
    // Converting back to text rejects forms that toInt accepts, such as "007" or "+5".
    if (!number || QString::number(shown.values[i]) != text) {
      ADD_FAILURE() << "display " << ids[i] << " shows \"" << text.toStdString() << '"';
    }
  }
  return shown;
}

}  // namespace ui_test
