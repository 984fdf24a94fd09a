#pragma once
// Saving the character into a file for elsewhere (an online room's piece, a printable sheet):
// the save-file dialog, then the file written as safely as a character file, and a failure said
// to the player.

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// The name a save-file dialog suggests for an export: the character's name (CP932) with each
// character that a file name cannot hold here or on Windows replaced by '_', a leading dot too
// (no hidden file), cut on a character boundary to fit a file name, then `extension` (".zip").
// "character" stands for an empty name. CP932.
std::string ExportFileName(std::string_view characterName, std::string_view extension);

// Asks where to save with the save-file dialog, starting with ExportFileName(characterName,
// extension) and `filter` ("ZIPファイル (*.zip)|*.zip||", CP932); makes the file's bytes with
// `make` and writes them with storage::WriteWholeFile. A failure of either is said in a message
// box naming the file and the reason, and leaves no file behind. True when the file was written;
// false when the player cancelled or it failed.
bool SaveExportFile(std::string_view characterName, std::string_view extension,
                    std::string_view filter,
                    const std::function<std::error_code(std::string& bytes)>& make);
