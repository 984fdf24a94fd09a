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

// Writes `bytes` whole to a temporary file `.name.XXXXXX` in the folder of `path`, locked while
// it is written, flushes it, renames it over `path` and flushes the folder. `old` is the status
// of the file replaced, whose permissions (and, where allowed, owner) the new one keeps; null for
// a new file, which gets 0666 less the umask. An existing file that is not writable fails with
// EACCES. A failure before the rename is reported, the old file untouched and the temporary file
// removed. Once the rename is done the file holds the new content and the result is success: a
// folder that cannot be flushed then only means the rename may not yet survive a power cut.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes,
                            const struct stat* old);

// Removes the temporary files that earlier saves to `path` left when they were killed: the names
// ReplaceFile gives its temporary files for this path, regular files, and only those that no
// writer holds locked. Whatever cannot be removed stays; nothing is reported.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace storage
