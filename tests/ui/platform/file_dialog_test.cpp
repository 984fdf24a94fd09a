// The system's file dialog as the program shows it: where it starts, the name it suggests, the
// kinds of file it lists, and the extension it adds to a name typed without one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "tests/ui/window_driver.h"
#include "ui/platform/app.h"
#include "ui/platform/testing.h"

using namespace ui_test;

namespace {

using FileDialogTest = UiTest;

struct SeenDialog {
  QString directory;
  QString selected;
  QStringList filters;
};

// Runs a save dialog on screen, notes what it shows, types `typed` as the name and accepts it.
int RunSaveDialog(CFileDialog& dialog, const QString& typed, SeenDialog& seen) {
  WhenModalRuns([&] {
    auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    auto end = qScopeGuard([shown] { shown->reject(); });
    seen.directory = shown->directory().absolutePath();
    seen.selected = shown->selectedFiles().value(0);
    seen.filters = shown->nameFilters();
    auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(typed);
    end.dismiss();
    static_cast<QDialog*>(shown)->accept();  // as the save button does
  });
  platform_testing::ShowNextFileDialog();
  return dialog.DoModal();
}

TEST_F(FileDialogTest, ASaveDialogSuggestsTheNameListsTheFilterAndAddsTheExtension) {
  QTemporaryDir folder;
  const QString start = QDir(folder.path()).absolutePath();
  platform_testing::ScriptFileDialog(QFile::encodeName(start + "/first.ini").toStdString());
  CFileDialog first(false);
  ASSERT_EQ(first.DoModal(), IDOK);  // the next dialog starts in that folder

  CFileDialog save(false, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Sjis("レイラ.zip"),
                   Sjis("ZIPファイル (*.zip)|*.zip|テキスト|*.ini;*.txt|すべてのファイル|*||"),
                   "zip");
  SeenDialog seen;
  ASSERT_EQ(RunSaveDialog(save, Q("ギル"), seen), IDOK);
  EXPECT_EQ(seen.directory, start);
  EXPECT_EQ(seen.selected, start + Q("/レイラ.zip"));
  EXPECT_EQ(seen.filters, (QStringList{Q("ZIPファイル (*.zip)"), Q("テキスト (*.ini *.txt)"),
                                       Q("すべてのファイル (*)")}));
  EXPECT_EQ(save.GetPathName(), QFile::encodeName(start + Q("/ギル.zip")).toStdString());

  // The character file's dialog suggests nothing, lists every file and adds nothing.
  CFileDialog plain(false);
  ASSERT_EQ(RunSaveDialog(plain, Q("ギル"), seen), IDOK);
  EXPECT_EQ(seen.selected, start);
  EXPECT_EQ(plain.GetPathName(), QFile::encodeName(start + Q("/ギル")).toStdString());
}

}  // namespace
