#pragma once
// Whether a file is a character file at all: it holds at least one of the character file's
// keys. Load reads any file (the keys it lacks take their defaults); the sheet asks this first,
// so that a file chosen by mistake does not replace the character with a blank one.

#include <optional>
#include <string_view>

#include "storage/ini_document.h"

namespace storage {

// True when the document holds any of the 110 keys in its section, whatever its value.
bool HoldsCharacterKeys(const IniDocument& document);

// The same for the file at `path`; nothing when it cannot be read, or code page 932 cannot be
// converted (Load then says why).
std::optional<bool> FileHoldsCharacterKeys(std::string_view path);

}  // namespace storage
