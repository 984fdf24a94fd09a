#include "ui/windows/export_file.h"

#include "cp932/bytes.h"
#include "cp932/codec.h"
#include "storage/whole_file.h"
#include "ui/platform/app.h"
#include "ui/windows/file_error_message.h"

namespace {

// The longest file name most Linux file systems take, in the bytes of its UTF-8 form.
constexpr std::size_t kMaxFileNameBytes = 255;

// Characters no Windows file name holds; '/' holds none here either.
bool IsForbidden(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F ||
         std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

std::string ExportFileName(std::string_view characterName, std::string_view extension) {
  if (characterName.empty()) characterName = "character";
  const std::size_t room = kMaxFileNameBytes - std::min(kMaxFileNameBytes, extension.size());
  std::string name;
  std::size_t utf8Bytes = 0;
  for (std::size_t at = 0; at < characterName.size();) {
    const std::size_t length = cp932::CharLength(characterName, at);
    std::string_view character = characterName.substr(at, length);
    at += length;
    // A double-byte character's second byte may be '\\' or '|': only single bytes are replaced.
    if (length == 1 && (IsForbidden(character[0]) || (name.empty() && character[0] == '.'))) {
      character = "_";
    }
    utf8Bytes += cp932::ToUtf8(character).size();
    if (utf8Bytes > room) break;
    name.append(character);
  }
  return name.append(extension);
}

bool SaveExportFile(std::string_view characterName, std::string_view extension,
                    std::string_view filter,
                    const std::function<std::error_code(std::string& bytes)>& make) {
  std::string_view defaultExtension = extension;
  if (defaultExtension.starts_with('.')) defaultExtension.remove_prefix(1);
  CFileDialog dialog(false, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     ExportFileName(characterName, extension), filter, defaultExtension);
  if (dialog.DoModal() != IDOK) return false;
  std::string bytes;
  std::error_code error = make(bytes);
  if (!error) error = storage::WriteWholeFile(dialog.GetPathName(), bytes);
  if (error) {
    AfxMessageBox(FileErrorMessage(dialog.GetPathName(), error, FileAction::kExport),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}
