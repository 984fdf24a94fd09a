#pragma once
// The system calls by which a save replaces a file, behind one interface, so that a test can make
// any of them fail and see the order in which they come. Each member does what the POSIX call of
// its name does and reports alike (-1 and errno on failure); the base class makes the real calls.

#include <sys/types.h>

#include <cstddef>

namespace storage {

class SystemCalls {
 public:
  SystemCalls() = default;
  SystemCalls(const SystemCalls&) = delete;
  SystemCalls& operator=(const SystemCalls&) = delete;
  virtual ~SystemCalls() = default;

  virtual int MakeTemporary(char* pattern);  // mkostemp(pattern, O_CLOEXEC)
  virtual int LockExclusive(int fd);         // flock(fd, LOCK_EX | LOCK_NB)
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
  virtual int ChangeMode(int fd, mode_t mode);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t count);
  virtual int Sync(int fd);  // fsync
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int OpenFolder(const char* path);  // open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)
};

// The calls that saves make now: the real ones unless a ScopedSystemCalls is alive.
SystemCalls& CurrentSystemCalls();

// Makes saves use `calls` for its lifetime. Not for use while another thread saves.
class ScopedSystemCalls {
 public:
  explicit ScopedSystemCalls(SystemCalls& calls);
  ScopedSystemCalls(const ScopedSystemCalls&) = delete;
  ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;
  ~ScopedSystemCalls();

 private:
  SystemCalls* previous_;
};

}  // namespace storage
