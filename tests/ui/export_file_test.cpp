// Saving an export: the name the save dialog suggests, the file written, and every failure said
// in a message box with nothing left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <string>

#include "storage/system_calls.h"
#include "tests/storage/recording_calls.h"
#include "tests/ui/window_driver.h"
#include "ui/platform/testing.h"
#include "ui/platform/types.h"
#include "ui/windows/export_file.h"
#include "ui/windows/file_error_message.h"

using namespace ui_test;

namespace {

// Held as UTF-8, so the tests convert it with Sjis before passing it or comparing it. Each bar
// ends a part, description then pattern, and the doubled bar ends the list.
constexpr const char* kFilter = "ZIPファイル (*.zip)|*.zip||";

// Names go in and come out as CP932, but the length limit counts the UTF-8 bytes the file name
// takes on disk. The long cases below are therefore built around that count.
TEST(ExportFileName, TheNameMadeFitForAFileName) {
  struct Case {
    const char* what;
    std::string name;  // CP932
    std::string expected;
  };
  // One hundred characters are 300 bytes in UTF-8 but only 200 in CP932. With ".zip" the CP932
  // form would fit in 255, so this case fails if the wrong encoding is measured.
  const std::string hundred = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += Sjis("あ");
    return s;
  }();
  std::string eightyThree;
  for (int i = 0; i < 83; ++i) eightyThree += Sjis("あ");  // 249 bytes of UTF-8, and ".zip"
  const std::string exactly = eightyThree + "ab";          // 251 bytes and ".zip": 255
  // In CP932 the second byte of ソ and 表 is 5C and that of ポ is 7C, the codes of the backslash and
  // the bar, so a replacement going byte by byte would break them. For the cut, 83 characters and
  // ".zip" make 253 bytes, while an 84th would make 256. In the last case 249 + 3 + 4 is also 256,
  // so only the "c" goes.
  const Case cases[] = {
      {"a name", Sjis("レイラ"), Sjis("レイラ.zip")},
      {"no name", "", "character.zip"},
      {"what Windows refuses", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.zip"},
      {"control characters", "a\tb\rc\x7f", "a_b_c_.zip"},
      {"a leading dot hides no file", "..", "_..zip"},
      {"second bytes 5C and 7C stay", Sjis("ソ表ポ"), Sjis("ソ表ポ.zip")},
      {"halfwidth katakana", Sjis("ﾚｲﾗ"), Sjis("ﾚｲﾗ.zip")},
      {"cut on a character to fit 255 bytes", hundred, eightyThree + ".zip"},
      {"255 bytes with the extension kept whole", exactly, exactly + ".zip"},
      {"one byte more cut by one character", exactly + "c", exactly + ".zip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExportFileName(c.name, ".zip"), c.expected);
  }
}

// UiTest forgets the folder the dialog remembers, so later tests start where the first does.
class SaveExportFileTest : public UiTest {
 protected:
  // Gives the path in the bytes the file system uses, from a UTF-8 name.
  std::string Path(const char* name) const {
    return QFile::encodeName(folder.filePath(QString::fromUtf8(name))).toStdString();
  }
  // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
  // seen.
  QStringList Listing() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
};

TEST_F(SaveExportFileTest, TheDialogSuggestsTheNameAndTheFileGetsTheBytes) {
  // The answer has to be scripted before the save, which asks for the path while it runs.
  platform_testing::ScriptFileDialog(Path("レイラ.zip"));
  EXPECT_TRUE(SaveExportFile(Sjis("レイラ"), ".zip", Sjis(kFilter), [](std::string& bytes) {
    // The length is given because the zero byte would otherwise end the literal after "PK". The
    // carriage return and line feed show that no line ending is translated.
    bytes = std::string("PK\0\r\n", 5);
    return std::error_code();
  }));
  const auto shown = platform_testing::TakeShownFileDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].open);
  EXPECT_EQ(shown[0].flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(shown[0].fileName, Sjis("レイラ.zip"));
  EXPECT_EQ(shown[0].filter, Sjis(kFilter));
  // The dialog takes the extension without the dot that SaveExportFile is given.
  EXPECT_EQ(shown[0].defaultExtension, "zip");
  QFile file(folder.filePath(Q("レイラ.zip")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("PK\0\r\n", 5));
  EXPECT_TRUE(platform_testing::TakeShownMessageBoxes().empty());
}

TEST_F(SaveExportFileTest, ACancelMakesNothing) {
  platform_testing::ScriptFileDialog(std::nullopt);
  bool made = false;
  // The flag shows that the bytes are made only after a path is chosen, so a cancel costs no work.
  EXPECT_FALSE(SaveExportFile("", ".pdf", "", [&made](std::string&) {
    made = true;
    return std::error_code();
  }));
  EXPECT_FALSE(made);
  EXPECT_TRUE(Listing().isEmpty());
}

TEST_F(SaveExportFileTest, EachFailureIsSaidAndLeavesNoFile) {
  struct Case {
    const char* what;
    std::error_code made;     // what making the bytes gives
    const char* failingCall;  // of the write, or ""
    std::error_code reported;
  };
  const std::error_code full(ENOSPC, std::system_category());
  const std::error_code memory(ENOMEM, std::generic_category());
  const Case cases[] = {
      {"the bytes cannot be made", memory, "", memory},
      {"the disk is full", {}, "write temp", full},
      {"the rename fails", {}, "rename temp", full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("piece.zip");
    platform_testing::ScriptFileDialog(path);
    platform_testing::ScriptMessageBox(IDOK);
    storage_testing::RecordingCalls calls;
    calls.failing = c.failingCall;
    calls.error = ENOSPC;
    // Starts as true so that the false expected below can only come from the call.
    bool saved = true;
    {
      // The failing calls are in place only for the save and are gone before the results are
      // checked.
      const storage::ScopedSystemCalls scope(calls);
      // Bytes are filled in even when an error is returned, so the first case also shows that they
      // are not written then.
      saved = SaveExportFile("piece", ".zip", Sjis(kFilter), [&c](std::string& bytes) {
        bytes = "PK";
        return c.made;
      });
    }
    EXPECT_FALSE(saved);
    const auto boxes = platform_testing::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, FileErrorMessage(path, c.reported, FileAction::kExport));
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Listing().isEmpty()) << Listing().join(' ').toStdString();
  }
  // A folder where the file would go is said too, and stays.
  ASSERT_TRUE(QDir(folder.path()).mkdir("piece.zip"));
  platform_testing::ScriptFileDialog(Path("piece.zip"));
  platform_testing::ScriptMessageBox(IDOK);
  EXPECT_FALSE(SaveExportFile("piece", ".zip", "", [](std::string&) { return std::error_code(); }));
  const auto boxes = platform_testing::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // Only the reason is looked for, which leaves the error code behind it open.
  EXPECT_NE(boxes[0].text.find(Sjis("ファイルではなくフォルダです。")), std::string::npos);
  EXPECT_EQ(Listing(), QStringList{"piece.zip"});
}

}  // namespace
