#pragma once
// Reads a whole file, refusing anything but a regular file of at most kMaxFileSize bytes, so that
// a folder, FIFO or device chosen by mistake neither blocks nor exhausts memory.

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <system_error>

namespace storage {

// A character file takes a few kilobytes; anything beyond this is no character file.
inline constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

// The file's bytes into `bytes` and its status into `*status` (when not null). Fails with the
// errno value of open, fstat or read (ENOENT and ENOTDIR when no file exists), or with
// Error::kNotRegularFile or Error::kTooLarge; `bytes` is then unspecified.
std::error_code ReadRegularFile(const std::string& path, std::string& bytes,
                                struct stat* status = nullptr);

// True for the errors that mean the path names no file at all.
bool IsMissingFile(std::error_code error);

}  // namespace storage
