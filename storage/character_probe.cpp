#include "storage/character_probe.h"

#include <string>
#include <utility>

#include "cp932/codec.h"
#include "storage/character_keys.h"
#include "storage/file_read.h"

namespace storage {

bool HoldsCharacterKeys(const IniDocument& document) {
  // No value read from a file holds a line end, so this fallback marks a missing key.
  constexpr std::string_view kMissing = "\n";
  bool found = false;
  const CCharacter layout;
  keys::VisitKeys(layout,
                  [&](std::string_view section, std::string_view key, const auto&, const auto&) {
                    if (!found) found = document.GetString(section, key, kMissing) != kMissing;
                  });
  return found;
}

std::optional<bool> FileHoldsCharacterKeys(std::string_view path) {
  // Without the converter a file's texts cannot be read; Load says so.
  if (cp932::ConverterError()) return std::nullopt;
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string bytes;
  if (ReadRegularFile(std::string(path), bytes)) return std::nullopt;
  return HoldsCharacterKeys(IniDocument(std::move(bytes)));
}

}  // namespace storage
