// The sheet's window-menu items that take the character elsewhere: their place in the menu; the
// online room's items, each putting its text on the clipboard, from the mouse and from the
// keyboard, with the value being typed included; the Udonarium piece and the PDF of the sheet
// saved through the save dialog, and each failure of their writes said with nothing left behind.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

#include "cp932/literal.h"
#include "online/ccfolia_piece.h"
#include "online/chat_palette.h"
#include "online/udonarium_piece.h"
#include "storage/system_calls.h"
#include "tests/online/zip_entries.h"
#include "tests/storage/recording_calls.h"
#include "tests/ui/pdf/poppler.h"
#include "tests/ui/ui_test_support.h"
#include "ui/platform/testing.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/file_error_message.h"

using namespace cp932::literals;
using namespace ui_test;

namespace {

const char* const kPieceItem = "ココフォリア用にコピー(&F)";
const char* const kPaletteItem = "チャットパレットをコピー(&P)";
const char* const kUdonariumItem = "ユドナリウム用に保存(&U)...";
const char* const kZipFilter = "ZIPファイル (*.zip)|*.zip||";
const char* const kPdfItem = "PDFに書き出し(&D)...";
const char* const kPdfFilter = "PDFファイル (*.pdf)|*.pdf||";

class SheetExportMenuTest : public SheetUiTest {
 protected:
  void SetUp() override {
    SheetUiTest::SetUp();
    CCharacter& c = sheet.character;
    c.name = "レイラ"_sj;
    c.abilities = {15, 14, 9, 18, 20, 7};
    c.skillLevels[kFighter] = 3;
    c.battleSkill = kFighter;
    c.Recalculate();
    sheet.RefreshSheet();  // the sheet shows the character, as after a load
    QGuiApplication::clipboard()->setText("before");
  }

  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

  // The window menu, opened by a right click on the sheet's background or by Alt+Space.
  QMenu* OpenMenu(bool keyboard) {
    QWidget* window = Window(sheet);
    if (keyboard) {
      QTest::keyClick(window->windowHandle(), Qt::Key_Space, Qt::AltModifier);
    } else {
      QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(260, 250));
    }
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr;
    });
    EXPECT_TRUE(opened) << "no window menu";
    return opened ? menu : nullptr;
  }

  static QAction* Item(QMenu* menu, const char* text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == Q(text)) return action;
    }
    ADD_FAILURE() << "no item " << text;
    return nullptr;
  }

  // Chooses the item with the mouse, or with its mnemonic key.
  void Choose(const char* text, bool keyboard, Qt::Key mnemonic) {
    QMenu* menu = OpenMenu(keyboard);
    if (menu == nullptr) return;
    QAction* action = Item(menu, text);
    if (action == nullptr) {
      menu->close();
      return;
    }
    if (keyboard) {
      QTest::keyClick(menu, mnemonic);
    } else {
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                        menu->actionGeometry(action).center());
    }
  }

  // Waits for the clipboard to change from "before", and returns what it holds.
  static QString CopiedText() {
    EXPECT_TRUE(QTest::qWaitFor([] { return Clipboard() != "before"; })) << "nothing was copied";
    return Clipboard();
  }
};

TEST_F(SheetExportMenuTest, TheItemsFollowTheVersionItem) {
  QMenu* menu = OpenMenu(false);
  ASSERT_NE(menu, nullptr);
  const QStringList after = {"-",           Q("ﾊﾞｰｼﾞｮﾝ情報 (&A)..."), "-",
                             Q(kPieceItem), Q(kPaletteItem),          Q(kUdonariumItem),
                             Q(kPdfItem)};
  QStringList items;
  for (const QAction* action : menu->actions()) {
    items.push_back(action->isSeparator() ? "-" : action->text());
  }
  ASSERT_GE(items.size(), after.size());
  EXPECT_EQ(items.mid(items.size() - after.size()), after) << items.join(" | ").toStdString();
  menu->close();
}

TEST_F(SheetExportMenuTest, EachItemReplacesTheClipboardFromMouseAndKeyboard) {
  struct Case {
    const char* what;
    const char* item;
    Qt::Key mnemonic;
    bool keyboard;
    std::function<std::string(const CCharacter&)> text;
  };
  const Case cases[] = {
      {"piece, mouse", kPieceItem, Qt::Key_F, false, CcfoliaPiece},
      {"piece, Alt+Space and F", kPieceItem, Qt::Key_F, true, CcfoliaPiece},
      {"palette, mouse", kPaletteItem, Qt::Key_P, false, ChatPalette},
      {"palette, Alt+Space and P", kPaletteItem, Qt::Key_P, true, ChatPalette},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QGuiApplication::clipboard()->setText("before");
    Choose(c.item, c.keyboard, c.mnemonic);
    EXPECT_EQ(CopiedText(), QString::fromStdString(c.text(sheet.character)));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(SheetExportMenuTest, TheSystemCommandsCopyTooAndOtherCommandsDoNot) {
  sheet.SendMessage(WM_SYSCOMMAND, IDM_COPY_CCFOLIA_PIECE, 0);
  EXPECT_EQ(Clipboard(), QString::fromStdString(CcfoliaPiece(sheet.character)));
  sheet.SendMessage(WM_SYSCOMMAND, IDM_COPY_CHAT_PALETTE, 0);
  EXPECT_EQ(Clipboard(), QString::fromStdString(ChatPalette(sheet.character)));
  // The four lowest bits are the system's, as for the About item.
  sheet.SendMessage(WM_SYSCOMMAND, IDM_COPY_CCFOLIA_PIECE + 15, 0);
  EXPECT_EQ(Clipboard(), QString::fromStdString(CcfoliaPiece(sheet.character)));
  QGuiApplication::clipboard()->setText("before");
  sheet.SendMessage(WM_SYSCOMMAND, IDM_EXPORT_PDF + 0x10, 0);  // a command value past the items
  EXPECT_EQ(Clipboard(), "before");
}

// A right click on the background leaves the focus where it was; the value being typed still
// reaches the piece, as it reaches the record before a button's action.
TEST_F(SheetExportMenuTest, TheValueBeingTypedGoesAlong) {
  ClickAndType(Edit(sheet, sheet_controls::kName), Q("ギル"));
  ASSERT_EQ(FocusedId(sheet), sheet_controls::kName);
  Choose(kPieceItem, false, Qt::Key_F);
  const QString copied = CopiedText();
  EXPECT_EQ(sheet.character.name, Sjis("ギル"));
  EXPECT_EQ(copied, QString::fromStdString(CcfoliaPiece(sheet.character)));
  EXPECT_TRUE(copied.contains(Q("\"name\":\"ギル\""))) << copied.toStdString();

  ClickAndType(Edit(sheet, sheet_controls::kFirstAbility), "3");  // dexterity, bonus 0
  QGuiApplication::clipboard()->setText("before");
  Choose(kPaletteItem, true, Qt::Key_P);
  const QString palette = CopiedText();
  EXPECT_TRUE(palette.contains(Q("2D6+3 ファイター＋器用度"))) << palette.toStdString();

  PickItem(List(sheet, sheet_controls::kRace), 2);  // エルフ; the list keeps the focus
  ASSERT_EQ(FocusedId(sheet), sheet_controls::kRace);
  QGuiApplication::clipboard()->setText("before");
  Choose(kPieceItem, false, Qt::Key_F);
  const QString piece = CopiedText();
  EXPECT_TRUE(piece.contains(Q("種族：エルフ"))) << piece.toStdString();
}

class SheetUdonariumTest : public SheetExportMenuTest {
 protected:
  void TearDown() override {
    platform_testing::VerifyScriptsUsed();
    SheetExportMenuTest::TearDown();
  }

  std::string Path(const char* name) const {
    return QFile::encodeName(folder.filePath(QString::fromUtf8(name))).toStdString();
  }
  QStringList Listing() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QByteArray Contents(const char* name) const {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The piece in the zip saved under `name`, which must hold it alone.
  std::string SavedPiece(const char* name) const {
    const QByteArray zip = Contents(name);
    const std::vector<online_test::ZipEntry> entries = online_test::ZipEntries(zip.toStdString());
    EXPECT_EQ(entries.size(), 1u) << name;
    if (entries.size() != 1) return {};
    EXPECT_EQ(entries[0].name, "data.xml");
    return entries[0].content;
  }
  // Waits for the sheet's item to have shown its save dialog.
  static std::vector<platform_testing::ShownFileDialog> ShownDialogs() {
    std::vector<platform_testing::ShownFileDialog> shown;
    const bool appeared = QTest::qWaitFor([&shown] {
      shown = platform_testing::TakeShownFileDialogs();
      return !shown.empty();
    });
    EXPECT_TRUE(appeared) << "no save dialog";
    return shown;
  }

  QTemporaryDir folder;
};

// From the mouse and from the keyboard: the save dialog with the character's name and the zip
// filter, starting in the folder of the last file chosen, then the piece in the file.
TEST_F(SheetUdonariumTest, TheItemSavesThePieceWhereTheDialogSays) {
  platform_testing::ForgetFileDialogFolder();
  struct Case {
    const char* what;
    bool keyboard;
    const char* file;
  };
  const Case cases[] = {
      {"mouse", false, "レイラ.zip"},
      {"Alt+Space and U, over the file saved before", true, "レイラ.zip"},
      {"mouse, another name", false, "room piece.zip"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform_testing::ScriptFileDialog(Path(c.file));
    Choose(kUdonariumItem, c.keyboard, Qt::Key_U);
    const auto shown = ShownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].open);
    EXPECT_EQ(shown[0].flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);  // asks before replacing
    EXPECT_EQ(shown[0].fileName, Sjis("レイラ.zip"));
    EXPECT_EQ(shown[0].filter, Sjis(kZipFilter));
    EXPECT_EQ(shown[0].defaultExtension, "zip");
    if (!first) {
      EXPECT_EQ(shown[0].folder, QFile::encodeName(folder.path()).toStdString());
    }
    first = false;
    EXPECT_EQ(SavedPiece(c.file), UdonariumPiece(sheet.character));
    EXPECT_TRUE(platform_testing::TakeShownMessageBoxes().empty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_EQ(Listing(), (QStringList{Q("room piece.zip"), Q("レイラ.zip")}));

  platform_testing::ScriptFileDialog(std::nullopt);  // cancelled: nothing written
  sheet.SendMessage(WM_SYSCOMMAND, IDM_SAVE_UDONARIUM_PIECE, 0);
  EXPECT_EQ(platform_testing::TakeShownFileDialogs().size(), 1u);
  EXPECT_EQ(Listing().size(), 2);
}

// The name being typed names the file and the piece; an empty name suggests character.zip.
TEST_F(SheetUdonariumTest, TheValueBeingTypedGoesAlong) {
  ClickAndType(Edit(sheet, sheet_controls::kName), Q("ギル"));
  ASSERT_EQ(FocusedId(sheet), sheet_controls::kName);
  platform_testing::ScriptFileDialog(Path("g.zip"));
  Choose(kUdonariumItem, false, Qt::Key_U);
  auto shown = ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].fileName, Sjis("ギル.zip"));
  EXPECT_EQ(sheet.character.name, Sjis("ギル"));
  const std::string piece = SavedPiece("g.zip");
  EXPECT_EQ(piece, UdonariumPiece(sheet.character));
  EXPECT_NE(piece.find("<data name=\"name\">ギル</data>"), std::string::npos) << piece;

  ClickAndType(Edit(sheet, sheet_controls::kName), "");
  platform_testing::ScriptFileDialog(Path("e.zip"));
  Choose(kUdonariumItem, true, Qt::Key_U);
  shown = ShownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].fileName, "character.zip");
  EXPECT_EQ(SavedPiece("e.zip"), UdonariumPiece(sheet.character));
}

// A failed write is said with the file's name and the reason, and leaves no file and no
// temporary file; a file there before stays as it was.
TEST_F(SheetUdonariumTest, EachFailedWriteIsSaidAndLeavesNothing) {
  struct Case {
    const char* what;
    const char* failingCall;
    int error;
    const char* reason;  // UTF-8
    bool fileBefore;
  };
  const Case cases[] = {
      {"no permission for the folder", "create temp", EACCES, "アクセスが許可されていません。",
       false},
      {"disk full", "write temp", ENOSPC, "ディスクの空き容量が足りません。", false},
      {"disk full, over an older piece", "write temp", ENOSPC, "ディスクの空き容量が足りません。",
       true},
      {"the flush fails", "sync temp", EIO, "読み書き中にエラーが発生しました。", true},
      {"read-only file system at the rename", "rename temp", EROFS, "読み取り専用の場所です。",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("レイラ.zip");
    QFile::remove(QString::fromStdString(path));
    if (c.fileBefore) {
      QFile old(QString::fromStdString(path));
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old piece");
    }
    platform_testing::ScriptFileDialog(path);
    platform_testing::ScriptMessageBox(IDOK);
    storage_testing::RecordingCalls calls;
    calls.failing = c.failingCall;
    calls.error = c.error;
    {
      const storage::ScopedSystemCalls scope(calls);
      sheet.SendMessage(WM_SYSCOMMAND, IDM_SAVE_UDONARIUM_PIECE, 0);
    }
    EXPECT_EQ(platform_testing::TakeShownFileDialogs().size(), 1u);
    const auto boxes = platform_testing::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              FileErrorMessage(path, std::error_code(c.error, std::system_category()),
                               FileAction::kExport));
    EXPECT_EQ(boxes[0].text,
              Sjis("「") + Sjis(path) + Sjis("」に書き出せませんでした。\n") + Sjis(c.reason));
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    if (c.fileBefore) {
      EXPECT_EQ(Listing(), QStringList{Q("レイラ.zip")});
      EXPECT_EQ(Contents("レイラ.zip"), "old piece");
    } else {
      EXPECT_TRUE(Listing().isEmpty()) << Listing().join(' ').toStdString();
    }
  }

  // A folder where the file would go is said, and stays as it was.
  QFile::remove(QString::fromStdString(Path("レイラ.zip")));
  ASSERT_TRUE(QDir(folder.path()).mkdir(Q("レイラ.zip")));
  platform_testing::ScriptFileDialog(Path("レイラ.zip"));
  platform_testing::ScriptMessageBox(IDOK);
  sheet.SendMessage(WM_SYSCOMMAND, IDM_SAVE_UDONARIUM_PIECE, 0);
  EXPECT_EQ(platform_testing::TakeShownFileDialogs().size(), 1u);
  const auto boxes = platform_testing::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(Sjis("ファイルではなくフォルダです。")), std::string::npos);
  EXPECT_EQ(Listing(), QStringList{Q("レイラ.zip")});
  EXPECT_TRUE(QFileInfo(folder.filePath(Q("レイラ.zip"))).isDir());
}

class SheetPdfItemTest : public SheetExportMenuTest {
 protected:
  void TearDown() override {
    platform_testing::VerifyScriptsUsed();
    SheetExportMenuTest::TearDown();
  }

  std::string Path(const char* name) const {
    return QFile::encodeName(folder.filePath(QString::fromUtf8(name))).toStdString();
  }
  QStringList Listing() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // The text of the PDF at `path`, as pdftotext reads it; empty when there is no such PDF.
  static std::string PdfText(const std::string& path) {
    return pdf_test::Run("pdftotext", {"-raw", path, "-"}).value_or("");
  }

  QTemporaryDir folder;
};

TEST_F(SheetPdfItemTest, TheSheetIsSavedWhereTheDialogSaysFromMouseAndKeyboard) {
  for (const bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "Alt+Space and D" : "mouse");
    const std::string path = Path(keyboard ? "keys.pdf" : "レイラ.pdf");
    platform_testing::ScriptFileDialog(path);
    Choose(kPdfItem, keyboard, Qt::Key_D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QFile::decodeName(path.c_str())); }));

    const auto shown = platform_testing::TakeShownFileDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].open);
    EXPECT_EQ(shown[0].fileName, Sjis("レイラ.pdf"));
    EXPECT_EQ(shown[0].filter, Sjis(kPdfFilter));
    EXPECT_EQ(shown[0].defaultExtension, "pdf");
    EXPECT_TRUE(platform_testing::TakeShownMessageBoxes().empty());
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("レイラ"), std::string::npos) << text;
    EXPECT_NE(text.find("ファイター"), std::string::npos) << text;
    EXPECT_NE(text.find("2D6+"), std::string::npos) << text;
    EXPECT_NE(text.find("Ostrelキャラクタ管理 version2.0.0"), std::string::npos) << text;
  }
}

// The name being typed names the file and stands on the sheet.
TEST_F(SheetPdfItemTest, TheValueBeingTypedGoesAlong) {
  ClickAndType(Edit(sheet, sheet_controls::kName), Q("ギル"));
  const std::string path = Path("gil.pdf");
  platform_testing::ScriptFileDialog(path);
  sheet.SendMessage(WM_SYSCOMMAND, IDM_EXPORT_PDF, 0);
  ASSERT_EQ(platform_testing::TakeShownFileDialogs().at(0).fileName, Sjis("ギル.pdf"));
  EXPECT_NE(PdfText(path).find("ギル"), std::string::npos);

  EXPECT_EQ(Listing(), QStringList{"gil.pdf"});
}

TEST_F(SheetPdfItemTest, AFailedWriteIsSaidAndLeavesNothingBehind) {
  for (const char* failing : {"write temp", "sync temp", "rename temp"}) {
    SCOPED_TRACE(failing);
    const std::string path = Path("レイラ.pdf");
    platform_testing::ScriptFileDialog(path);
    platform_testing::ScriptMessageBox(IDOK);
    storage_testing::RecordingCalls calls;
    calls.failing = failing;
    calls.error = ENOSPC;
    {
      const storage::ScopedSystemCalls scope(calls);
      sheet.SendMessage(WM_SYSCOMMAND, IDM_EXPORT_PDF, 0);
    }
    const auto boxes = platform_testing::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, FileErrorMessage(path, std::error_code(ENOSPC, std::system_category()),
                                              FileAction::kExport));
    EXPECT_NE(boxes[0].text.find(Sjis("書き出せませんでした")), std::string::npos);
    EXPECT_TRUE(Listing().isEmpty()) << Listing().join(' ').toStdString();
    platform_testing::TakeShownFileDialogs();
  }
}

}  // namespace
