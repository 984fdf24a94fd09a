#pragma once
// Writing a whole file that the program makes from scratch (an export), as safely as a character
// file is saved: a crash or a failure leaves the old file or none, never part of the new one.

#include <string_view>
#include <system_error>

namespace storage {

// Writes `bytes` as the whole content of the file at `path`: links followed to the file they
// name, a temporary file beside it, flushed, renamed over it, the folder flushed, the replaced
// file's permissions kept and the temporary files of killed writes removed. Fails with
// std::errc::invalid_argument for an empty path or one holding a zero byte, EISDIR for a folder,
// Error::kNotRegularFile for another file that is not a regular one, or the errno value of the
// failing call; the old file, if any, is then untouched and no temporary file is left.
std::error_code WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace storage
