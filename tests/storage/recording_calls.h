#pragma once
// A test seam for every write that goes through storage::SystemCalls (a character save, an
// export): the real calls, each recorded by name, and any one of them failing on demand.
// Install it with storage::ScopedSystemCalls.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "storage/system_calls.h"

namespace storage_testing {

// The real calls, each recorded by name and the file it acts on ("temp" or "folder"), and the
// one named in `failing` failing with `error` instead of being made.
class RecordingCalls : public storage::SystemCalls {
 public:
  std::vector<std::string> calls;
  std::string failing;
  int error = EIO;
  int failures = 1000;            // how many times `failing` fails
  bool unlinkBeforeLock = false;  // another save's clean-up takes the first file before the lock
  bool lockedWhileWritten = false;
  std::size_t writeLimit = 0;  // when not 0, the most bytes one write takes, as on a pipe or NFS
  int interruptions = 0;       // writes that fail with EINTR before any goes through

  int MakeTemporary(char* pattern) override {
    if (Fails("create temp")) return -1;
    temp_ = SystemCalls::MakeTemporary(pattern);
    tempPath_ = pattern;
    return temp_;
  }
  int LockExclusive(int fd) override {
    if (Fails("lock " + Of(fd))) return -1;
    if (unlinkBeforeLock) {
      unlinkBeforeLock = false;
      SystemCalls::Unlink(tempPath_.c_str());
    }
    return SystemCalls::LockExclusive(fd);
  }
  int ChangeMode(int fd, mode_t mode) override {
    return Fails("chmod " + Of(fd)) ? -1 : SystemCalls::ChangeMode(fd, mode);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t count) override {
    if (Fails("write " + Of(fd))) return -1;
    lockedWhileWritten = IsLockedByOthers(tempPath_);
    if (interruptions > 0) {
      --interruptions;
      errno = EINTR;
      return -1;
    }
    return SystemCalls::Write(fd, bytes, writeLimit != 0 ? std::min(count, writeLimit) : count);
  }
  int Sync(int fd) override { return Fails("sync " + Of(fd)) ? -1 : SystemCalls::Sync(fd); }
  int Close(int fd) override {
    const std::string name = "close " + Of(fd);
    if (fd == temp_) temp_ = -2;
    if (fd == folder_) folder_ = -2;
    return Fails(name) ? -1 : SystemCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    return Fails(from == tempPath_ ? "rename temp" : "rename ?") ? -1
                                                                 : SystemCalls::Rename(from, to);
  }
  int Unlink(const char* path) override {
    return Fails(path == tempPath_ ? "unlink temp" : "unlink ?") ? -1 : SystemCalls::Unlink(path);
  }
  int OpenFolder(const char* path) override {
    if (Fails("open folder")) return -1;
    folder_ = SystemCalls::OpenFolder(path);
    return folder_;
  }

 private:
  std::string Of(int fd) const { return fd == temp_ ? "temp" : fd == folder_ ? "folder" : "?"; }

  bool Fails(const std::string& name) {
    calls.push_back(name);
    if (name != failing || failures == 0) return false;
    --failures;
    errno = error;
    return true;
  }

  static bool IsLockedByOthers(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return locked;
  }

  int temp_ = -2;
  int folder_ = -2;
  std::string tempPath_;
};
}  // namespace storage_testing
