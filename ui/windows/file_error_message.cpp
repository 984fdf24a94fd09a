#include "ui/windows/file_error_message.h"

#include <cerrno>

#include "cp932/codec.h"
#include "cp932/literal.h"
#include "storage/storage_error.h"

using namespace cp932::literals;

namespace {

constexpr std::string_view kNoConverter =
    "このシステムには文字コードCP932（シフトJIS）の変換機能がありません。"_sj;

std::string Reason(const std::error_code& error, FileAction action) {
  if (error == storage::Error::kNotRegularFile) {
    return std::string("通常のファイルではありません（フォルダや装置などです）。"_sj);
  }
  if (error == storage::Error::kTooLarge) {
    return std::string("キャラクタファイルとしては大きすぎます。"_sj);
  }
  if (error == storage::Error::kNoConverter) return std::string(kNoConverter);
  if (error == std::errc::invalid_argument) return std::string("ファイル名が正しくありません。"_sj);
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    switch (error.value()) {
      case ENOENT:
      case ENOTDIR:
        return std::string(action == FileAction::kLoad ? "ファイルが見つかりません。"_sj
                                                       : "保存先のフォルダが見つかりません。"_sj);
      case EACCES:
      case EPERM:
        return std::string("アクセスが許可されていません。"_sj);
      case EROFS:
        return std::string("読み取り専用の場所です。"_sj);
      case ENOSPC:
      case EDQUOT:
        return std::string("ディスクの空き容量が足りません。"_sj);
      case EISDIR:
        return std::string("ファイルではなくフォルダです。"_sj);
      case ENAMETOOLONG:
        return std::string("ファイル名が長すぎます。"_sj);
      case EIO:
        return std::string("読み書き中にエラーが発生しました。"_sj);
      default:
        break;
    }
  }
  // Anything else: the system's own words and number, which at least can be looked up.
  return std::string("エラーが発生しました："_sj) + cp932::FromUtf8Lossy(error.message()) + " (" +
         std::to_string(error.value()) + ")";
}

}  // namespace

std::string FileErrorMessage(std::string_view path, const std::error_code& error,
                             FileAction action) {
  std::string text = std::string("「"_sj) + cp932::FromUtf8Lossy(path);
  switch (action) {
    case FileAction::kLoad:
      text += "」を読み込めませんでした。"_sj;
      break;
    case FileAction::kSave:
      text += "」に保存できませんでした。"_sj;
      break;
    case FileAction::kExport:
      text += "」に書き出せませんでした。"_sj;
      break;
  }
  text += "\n";
  text += Reason(error, action);
  if (action == FileAction::kSave) text += "\nキャラクタはまだ保存されていません。"_sj;
  return text;
}

std::string NotACharacterFileMessage(std::string_view path) {
  std::string text = std::string("「"_sj) + cp932::FromUtf8Lossy(path);
  text += "」はキャラクタファイルではありません。\n"_sj;
  text += "キャラクタの項目がひとつもないため、読み込みませんでした。"_sj;
  text += "\nキャラクタは読み込む前のままです。"_sj;
  return text;
}

std::string NoConverterMessage() {
  return std::string(kNoConverter) + "\n" +
         std::string("キャラクタファイルの読み込みと保存はできません。"_sj);
}
