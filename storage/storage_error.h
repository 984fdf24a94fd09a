#pragma once
// Errors of the character file that are no errno value. Load and Save report through
// std::error_code:
//   std::errc::invalid_argument      the path is empty or holds a zero byte
//   Error::kNotRegularFile           the path names a folder, FIFO, device or socket
//   Error::kTooLarge                 the file is larger than kMaxFileSize
//   Error::kNoConverter              the system cannot convert code page 932, so texts could not
//                                    be kept (cp932::ConverterError); nothing is read or written
//   any errno value (system_category) of the failing call, such as EACCES, EROFS, ENOENT (Save:
//   folder missing), ENOTDIR, ELOOP, ENAMETOOLONG, ENOSPC, EDQUOT, EFBIG or EIO.

#include <system_error>
#include <type_traits>

namespace storage {

enum class Error {
  kNotRegularFile = 1,
  kTooLarge = 2,
  kNoConverter = 3,
};

const std::error_category& ErrorCategory();

std::error_code make_error_code(Error error);

}  // namespace storage

template <>
struct std::is_error_code_enum<storage::Error> : std::true_type {};
