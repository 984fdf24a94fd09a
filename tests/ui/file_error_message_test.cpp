// The message of a failed save, load or export: the file, what failed, the reason in the player's
// words, and for a save that the character is not saved yet.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "storage/storage_error.h"
#include "tests/ui/ui_test_support.h"
#include "ui/windows/file_error_message.h"

using namespace ui_test;

namespace {

// Each row is checked against three messages. The two reasons differ only for ENOENT and ENOTDIR:
// a save that finds no path lacks its folder, while a load lacks the file itself. The export check
// reuses the save reason.
TEST(FileErrorMessage, EachReasonInThePlayersWordsForSaveAndLoad) {
  struct Case {
    const char* what;
    std::error_code error;
    const char* saveReason;
    const char* loadReason;
  };
  const auto errc = [](int value) { return std::error_code(value, std::generic_category()); };
  // EPERM comes in both the generic and the system category and must give the same words, so a
  // lookup that compares the category strictly would fail here. ENOSPC and EDQUOT share one
  // reason, since both mean there is no room left. The last three rows use the storage code's own
  // errors, which have no errno value here.
  const Case cases[] = {
      {"no such file", errc(ENOENT), "保存先のフォルダが見つかりません。",
       "ファイルが見つかりません。"},
      {"a file in the path", errc(ENOTDIR), "保存先のフォルダが見つかりません。",
       "ファイルが見つかりません。"},
      {"access", errc(EACCES), "アクセスが許可されていません。", "アクセスが許可されていません。"},
      {"permission", errc(EPERM), "アクセスが許可されていません。",
       "アクセスが許可されていません。"},
      {"system errno", std::error_code(EPERM, std::system_category()),
       "アクセスが許可されていません。", "アクセスが許可されていません。"},
      {"read-only", errc(EROFS), "読み取り専用の場所です。", "読み取り専用の場所です。"},
      {"disk full", errc(ENOSPC), "ディスクの空き容量が足りません。",
       "ディスクの空き容量が足りません。"},
      {"quota", errc(EDQUOT), "ディスクの空き容量が足りません。",
       "ディスクの空き容量が足りません。"},
      {"a folder", errc(EISDIR), "ファイルではなくフォルダです。",
       "ファイルではなくフォルダです。"},
      {"long name", errc(ENAMETOOLONG), "ファイル名が長すぎます。", "ファイル名が長すぎます。"},
      {"input/output", errc(EIO), "読み書き中にエラーが発生しました。",
       "読み書き中にエラーが発生しました。"},
      {"bad name", errc(EINVAL), "ファイル名が正しくありません。",
       "ファイル名が正しくありません。"},
      {"not a regular file", storage::make_error_code(storage::Error::kNotRegularFile),
       "通常のファイルではありません（フォルダや装置などです）。",
       "通常のファイルではありません（フォルダや装置などです）。"},
      {"too large", storage::make_error_code(storage::Error::kTooLarge),
       "キャラクタファイルとしては大きすぎます。", "キャラクタファイルとしては大きすぎます。"},
      {"no converter", storage::make_error_code(storage::Error::kNoConverter),
       "このシステムには文字コードCP932（シフトJIS）の変換機能がありません。",
       "このシステムには文字コードCP932（シフトJIS）の変換機能がありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole text is compared, line breaks included: the file and the action, then the reason,
    // then a third line that only a save has.
    EXPECT_EQ(FileErrorMessage("/tmp/leila.ini", c.error, FileAction::kSave),
              Sjis(std::string("「/tmp/leila.ini」に保存できませんでした。\n") + c.saveReason +
                   "\nキャラクタはまだ保存されていません。"));
    EXPECT_EQ(FileErrorMessage("/tmp/leila.ini", c.error, FileAction::kLoad),
              Sjis(std::string("「/tmp/leila.ini」を読み込めませんでした。\n") + c.loadReason));
    // An export is written as a save is, and leaves the character as it was.
    EXPECT_EQ(FileErrorMessage("/tmp/leila.zip", c.error, FileAction::kExport),
              Sjis(std::string("「/tmp/leila.zip」に書き出せませんでした。\n") + c.saveReason));
  }
}

// EMLINK stands for the codes without a row in the table above.
TEST(FileErrorMessage, AnyOtherErrorGivesTheSystemsWordsAndNumber) {
  // The expected text takes the wording and the number from the error itself, so the test does not
  // depend on how a platform words or numbers it.
  const std::error_code error(EMLINK, std::generic_category());
  EXPECT_EQ(FileErrorMessage("leila.ini", error, FileAction::kLoad),
            Sjis("「leila.ini」を読み込めませんでした。\nエラーが発生しました：" + error.message() +
                 " (" + std::to_string(EMLINK) + ")"));
}

}  // namespace
