#pragma once
// The Japanese message that tells a player why a character file could not be saved or loaded.

#include <string>
#include <string_view>
#include <system_error>

// Loading or saving a character file, or writing an export of the character.
enum class FileAction { kLoad, kSave, kExport };

// CP932 text naming the file (its path, as far as code page 932 can show it) and the reason.
// A failed save adds that the character is not saved yet.
std::string FileErrorMessage(std::string_view path, const std::error_code& error,
                             FileAction action);

// CP932 text naming a file that holds none of the character file's keys, and saying that the
// character was kept.
std::string NotACharacterFileMessage(std::string_view path);

// CP932 text for the start when the system cannot convert code page 932: loading and saving are
// refused then, and the player must know before typing a character in.
std::string NoConverterMessage();
