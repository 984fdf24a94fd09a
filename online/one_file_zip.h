#pragma once
// A zip archive of one file, made in memory (libzip), for a file that a room reads as a zip.

#include <string>
#include <string_view>
#include <system_error>

// The archive holding `content` as the entry `entryName` (UTF-8), deflated, dated now. On
// failure `bytes` is left empty and the error tells why (not_enough_memory, or the system's).
std::error_code OneFileZip(std::string_view entryName, std::string_view content,
                           std::string& bytes);
