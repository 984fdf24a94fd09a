/*
 * Forwards the SystemCalls members to the system and picks the object that callers get.
 * CurrentSystemCalls returns the one that the latest living ScopedSystemCalls installed, or else a
 * shared real one. The choice sits in one global pointer without a lock, so nested scopes must end
 * in the reverse of the order in which they began.
 */
#include "storage/system_calls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace storage {
namespace {

SystemCalls& RealCalls() {
  static SystemCalls real;
  return real;
}

SystemCalls* current = nullptr;

}  // namespace

int SystemCalls::MakeTemporary(char* pattern) { return mkostemp(pattern, O_CLOEXEC); }
// LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
int SystemCalls::LockExclusive(int fd) { return flock(fd, LOCK_EX | LOCK_NB); }
int SystemCalls::ChangeOwner(int fd, uid_t owner, gid_t group) { return fchown(fd, owner, group); }
int SystemCalls::ChangeMode(int fd, mode_t mode) { return fchmod(fd, mode); }
ssize_t SystemCalls::Write(int fd, const void* bytes, std::size_t count) {
  return write(fd, bytes, count);
}
int SystemCalls::Sync(int fd) { return fsync(fd); }
int SystemCalls::Close(int fd) { return close(fd); }
int SystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemCalls::Unlink(const char* path) { return unlink(path); }
int SystemCalls::OpenFolder(const char* path) {
  return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SystemCalls& CurrentSystemCalls() { return current != nullptr ? *current : RealCalls(); }

ScopedSystemCalls::ScopedSystemCalls(SystemCalls& calls) : previous_(current) { current = &calls; }
ScopedSystemCalls::~ScopedSystemCalls() { current = previous_; }

}  // namespace storage
