// The sheet's file dialogs: where each starts, and a file that is no character file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/ui_test_support.h"
#include "ui/platform/testing.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"

using namespace ui_test;

namespace {

using SheetFilesTest = SheetUiTest;

// encodeName gives the bytes Qt uses for file names on this system, so the result can stand as a
// file dialog's answer.
std::string Path(const QTemporaryDir& folder, const char* name) {
  return QFile::encodeName(folder.filePath(QString::fromUtf8(name))).toStdString();
}

std::string Folder(const QTemporaryDir& folder) {
  return QFile::encodeName(QDir(folder.path()).absolutePath()).toStdString();
}

TEST_F(SheetFilesTest, EachFileDialogStartsInTheFolderOfTheLastFileChosen) {
  QTemporaryDir saved;
  QTemporaryDir loaded;
  const QString workingFolder = QDir::currentPath();
  struct Step {
    const char* name;
    int button;
    std::optional<std::string> answer;
    std::string expectedStart;
  };
  // The steps share one sheet and run in this order, since each start depends on the answers
  // before it. The save into `saved` makes the third dialog start there, and the load from
  // `loaded` moves the fourth. Reordering the rows breaks the expected folders.
  const Step steps[] = {
      {"the first starts in the working folder; cancelled", sheet_controls::kSave, std::nullopt,
       QFile::encodeName(workingFolder).toStdString()},
      {"after a cancel still there; saves", sheet_controls::kSave, Path(saved, "leila.ini"),
       QFile::encodeName(workingFolder).toStdString()},
      {"after a save: the folder saved into; loads", sheet_controls::kLoad,
       Path(loaded, "other.ini"), Folder(saved)},
      {"after a load: the folder loaded from", sheet_controls::kSave, std::nullopt, Folder(loaded)},
  };
  // other.ini is a character file, so the load goes through.
  QFile other(loaded.filePath("other.ini"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write(QByteArray::fromStdString(Sjis("[Status]\r\n経験点=120\r\n")));
  // Closing flushes the buffered bytes, so the load in the third step finds the whole file.
  other.close();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The answer has to be scripted before the click, because the click itself opens the dialog.
    platform_testing::ScriptFileDialog(step.answer);
    Click(Control(sheet, step.button));
    const auto shown = platform_testing::TakeShownFileDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].folder, step.expectedStart);
    EXPECT_EQ(QDir::currentPath(), workingFolder);  // the process's folder stays
  }
  EXPECT_EQ(sheet.character.experience, 120);  // the load went through
}

TEST_F(SheetFilesTest, AFileHoldingNoCharacterKeyIsRefusedByNameAndTheCharacterStays) {
  QTemporaryDir folder;
  const std::string readme = Path(folder, "README");
  QFile file(QString::fromStdString(readme));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("A character sheet.\nName = Leila\n");
  file.close();

  // The click into the ability edit commits the name, and the later click on Load commits the 15.
  // The record therefore holds both before the file is read.
  ClickAndType(Edit(sheet, sheet_controls::kName), "Leila");
  ClickAndType(Edit(sheet, sheet_controls::kFirstAbility), "15");
  platform_testing::ScriptFileDialog(readme);
  platform_testing::ScriptMessageBox(IDOK);
  Click(Control(sheet, sheet_controls::kLoad));
  const auto shown = platform_testing::TakeShownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, Sjis("「" + readme + "」はキャラクタファイルではありません。\n" +
                                "キャラクタの項目がひとつもないため、読み込みませんでした。\n" +
                                "キャラクタは読み込む前のままです。"));
  EXPECT_EQ(shown[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(sheet.character.name, "Leila");
  EXPECT_EQ(sheet.character.abilities[0], 15);
  EXPECT_EQ(Text(sheet, sheet_controls::kName), "Leila");

  // Load itself still reads such a file as it reads any: every key takes its default.
  CCharacter loaded;
  // Both fields get values first, so the empty name and the 0 below can only come from Load. It
  // returns 0 even here, so its result does not tell such a file from a character file.
  loaded.name = "Leila";
  loaded.abilities[0] = 15;
  EXPECT_EQ(loaded.Load(readme), 0);
  EXPECT_EQ(loaded.name, "");
  EXPECT_EQ(loaded.abilities[0], 0);
}

}  // namespace
