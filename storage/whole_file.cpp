/*
 * Checks the path, follows its links, examines what lies there and only then hands the bytes to
 * ReplaceFile, clearing stale temporary files once that has succeeded.
 */
#include "storage/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "storage/atomic_write.h"
#include "storage/storage_error.h"

namespace storage {

std::error_code WriteWholeFile(std::string_view path, std::string_view bytes) {
  // A zero byte would cut the path short and name another file.
  if (path.empty() || path.find('\0') != std::string_view::npos) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  std::string target;
  if (const std::error_code error = ResolveLinks(std::string(path), target)) return error;
  struct stat status {};
  const bool exists = stat(target.c_str(), &status) == 0;
  // ENOENT just means that a new file will be made; any other failure, such as EACCES, leaves
  // unknown what is there, so nothing is written.
  if (!exists && errno != ENOENT) return {errno, std::system_category()};
  if (exists && S_ISDIR(status.st_mode)) return {EISDIR, std::system_category()};
  if (exists && !S_ISREG(status.st_mode)) return Error::kNotRegularFile;
  if (const std::error_code error = ReplaceFile(target, bytes, exists ? &status : nullptr)) {
    return error;
  }
  RemoveStaleTemporaries(target);
  return {};
}

}  // namespace storage
