#pragma once
// Replacing a file's content atomically: a crash or kill at any moment leaves either the old file
// or the new one, never a mixture.

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <system_error>

namespace storage {

// The file that a write to `path` must reach: `path` itself or, when that is a symbolic link, the
// file it points to, links followed to the end (ELOOP after 40). The file need not exist.
std::error_code ResolveLinks(const std::string& path, std::string& target);

// Writes `bytes` whole to a temporary file in the folder of `path`, flushes it, renames it over
// `path` and flushes the folder. `old` is the status of the file replaced, whose permissions (and,
// where allowed, owner) the new one keeps; null for a new file, which gets 0666 less the umask. An
// existing file that is not writable fails with EACCES. On a failure before the rename the old
// file is untouched and the temporary file removed; a failing flush of the folder after it is
// reported too, when the new content is in place but may not survive a crash.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes,
                            const struct stat* old);

}  // namespace storage
