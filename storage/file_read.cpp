#include "storage/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/storage_error.h"

namespace storage {
namespace {

std::error_code LastError() { return {errno, std::system_category()}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);  // read-only: nothing to lose when close fails
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::error_code ReadRegularFile(const std::string& path, std::string& bytes, struct stat* status) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; O_NOCTTY: a terminal must not become
  // the controlling one. Neither changes how a regular file reads.
  int raw;
  do {
    raw = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (raw < 0 && errno == EINTR);
  if (raw < 0) return LastError();
  const FileDescriptor fd(raw);

  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return LastError();
  if (!S_ISREG(info.st_mode)) return Error::kNotRegularFile;
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
    return Error::kTooLarge;
  }

  // The size is a hint: the file may grow or shrink while it is read. One byte more than the cap
  // tells a file that grew too large.
  constexpr std::size_t kLimit = kMaxFileSize + 1;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled >= kLimit) return Error::kTooLarge;
      bytes.resize(std::min(filled * 2 + 4096, kLimit));
    }
    const ssize_t got = read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > kMaxFileSize) return Error::kTooLarge;
  bytes.resize(filled);
  if (status != nullptr) *status = info;
  return {};
}

bool IsMissingFile(std::error_code error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace storage
