// CCharacter::Load and CCharacter::Save: the character file on disk.

#include <sys/stat.h>

#include <string>
#include <system_error>
#include <utility>

#include "cp932/codec.h"
#include "rules/character.h"
#include "storage/atomic_write.h"
#include "storage/character_document.h"
#include "storage/file_read.h"
#include "storage/ini_document.h"
#include "storage/storage_error.h"

namespace {

// 0 on success, -1 with the reason in *error.
int Report(std::error_code* error, std::error_code result) {
  if (error != nullptr) *error = result;
  return result ? -1 : 0;
}

// The path as the file system takes it; a zero byte would cut it short and name another file.
std::error_code FilePath(std::string_view path, std::string& file) {
  if (path.empty() || path.find('\0') != std::string_view::npos) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  file.assign(path);
  // Without the converter a file's texts could come back as '?' or be shown wrongly: neither
  // read nor write.
  if (cp932::ConverterError()) return storage::Error::kNoConverter;
  return {};
}

std::error_code SaveTo(const CCharacter& character, const std::string& path) {
  std::string target;
  if (const std::error_code error = storage::ResolveLinks(path, target)) return error;
  std::string bytes;
  struct stat status {};
  std::error_code error = storage::ReadRegularFile(target, bytes, &status);
  const bool exists = !error;
  if (error == std::errc::no_such_file_or_directory) {
    bytes.clear();
  } else if (error) {
    return error;  // bytes that cannot be read cannot be kept
  }

  storage::IniDocument document(std::move(bytes));
  storage::WriteCharacter(character, document);
  const std::string content = document.Serialise();
  if (!exists || content != document.bytes()) {  // else the file already holds it
    if (const std::error_code replaced =
            storage::ReplaceFile(target, content, exists ? &status : nullptr)) {
      return replaced;
    }
  }
  storage::RemoveStaleTemporaries(target);
  return {};
}

}  // namespace

int CCharacter::Load(std::string_view path, std::error_code* error) {
  std::string file;
  std::string bytes;
  std::error_code result = FilePath(path, file);
  if (!result) {
    result = storage::ReadRegularFile(file, bytes);
    if (storage::IsMissingFile(result)) {
      result.clear();  // no file: every key takes its default
      bytes.clear();
    }
  }
  if (result) return Report(error, result);  // the character stays as it was
  storage::ReadCharacter(storage::IniDocument(std::move(bytes)), *this);
  return Report(error, {});
}

int CCharacter::Save(std::string_view path, std::error_code* error) const {
  std::string file;
  std::error_code result = FilePath(path, file);
  if (!result) result = SaveTo(*this, file);
  return Report(error, result);
}
