#include "storage/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "storage/file_read.h"
#include "storage/system_calls.h"

namespace storage {
namespace {

constexpr int kMaxLinks = 40;                  // as the kernel's own limit
constexpr std::size_t kMaxTempNameStem = 200;  // leaves room in NAME_MAX for the dot and suffix
constexpr int kMaxTempAttempts = 3;            // temporary files lost to another save's clean-up

std::error_code ErrorOf(int value) { return {value, std::system_category()}; }
std::error_code LastError() { return ErrorOf(errno); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// umask() can only be read by setting it, which races with threads that create files meanwhile;
// the kernel also shows it in /proc/self/status.
mode_t CurrentUmask() {
  std::string status;
  if (!ReadRegularFile("/proc/self/status", status)) {
    const std::size_t at = status.find("\nUmask:");
    if (at != std::string::npos) {
      mode_t mask = 0;
      std::size_t digit = at + 7;
      while (digit < status.size() && (status[digit] == '\t' || status[digit] == ' ')) ++digit;
      const std::size_t first = digit;
      while (digit < status.size() && status[digit] >= '0' && status[digit] <= '7') {
        mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(status[digit] - '0'));
        ++digit;
      }
      if (digit > first) return mask & 0777;
    }
  }
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

std::error_code WriteAll(SystemCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Writes and flushes the temporary file.
std::error_code FillTemporary(SystemCalls& calls, int fd, std::string_view bytes,
                              const struct stat* old) {
  if (old != nullptr && (old->st_uid != geteuid() || old->st_gid != getegid())) {
    // Keeping the owner needs privileges that a user mostly lacks; without them the file is
    // theirs, and the save goes on.
    static_cast<void>(calls.ChangeOwner(fd, old->st_uid, old->st_gid));
  }
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666 & ~CurrentUmask();
  if (calls.ChangeMode(fd, mode) != 0) return LastError();
  if (const std::error_code error = WriteAll(calls, fd, bytes)) return error;
  if (calls.Sync(fd) != 0) return LastError();
  return {};
}

// Flushes the folder's entries, so that the rename survives a power cut. A failure here is none
// of the save's: the file already holds the new content (and some file systems cannot flush a
// folder at all).
void FlushFolder(SystemCalls& calls, const std::string& folder) {
  const int fd = calls.OpenFolder(folder.c_str());
  if (fd < 0) return;
  static_cast<void>(calls.Sync(fd));
  calls.Close(fd);
}

// True when `path` is still the name of the open file `fd`.
bool StillNamed(const std::string& path, int fd) {
  struct stat opened {};
  struct stat named {};
  return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

std::string TemporaryStem(const std::string& name) {
  return "." + name.substr(0, kMaxTempNameStem) + ".";
}

// True for the six characters that mkstemp puts in place of XXXXXX.
bool IsTemporarySuffix(std::string_view suffix) {
  if (suffix.size() != 6) return false;
  for (const char c : suffix) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

// Removes the temporary file at `path` when no writer holds its lock. The lock taken here is held
// until the name is gone, and the name must still be the file that was locked.
void RemoveIfUnlocked(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      StillNamed(path, fd)) {
    unlink(path.c_str());
  }
  close(fd);
}

}  // namespace

std::error_code ResolveLinks(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return LastError();
      target = current;  // a new file, or a folder that is missing: the write will tell
      return {};
    }
    if (!S_ISLNK(info.st_mode)) {
      target = current;
      return {};
    }
    std::string link(256, '\0');
    for (;;) {
      const ssize_t length = readlink(current.c_str(), link.data(), link.size());
      if (length < 0) return LastError();
      if (static_cast<std::size_t>(length) < link.size()) {
        link.resize(static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);
    }
    if (link.empty()) return ErrorOf(ENOENT);
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return ErrorOf(ELOOP);
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes,
                            const struct stat* old) {
  const std::string name = NameOf(path);
  if (name.empty()) return ErrorOf(EISDIR);
  // rename() replaces even a read-only file; its protection must hold as with a direct write.
  if (old != nullptr && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    return LastError();
  }
  SystemCalls& calls = CurrentSystemCalls();
  const std::string folder = FolderOf(path);
  const std::string pattern =
      folder + (folder.back() == '/' ? "" : "/") + TemporaryStem(name) + "XXXXXX";
  std::string temp;
  int fd = -1;
  for (int attempt = 1;; ++attempt) {
    temp = pattern;
    fd = calls.MakeTemporary(temp.data());
    if (fd < 0) return LastError();
    // The lock tells RemoveStaleTemporaries of another save that this file is being written.
    // Between the file's creation and the lock, that save may have taken the file for stale:
    // then it holds the lock, or has removed the name already, and this save takes a new file.
    // Where the file system has no locks, nobody can take one, and no file counts as stale.
    const bool lost = calls.LockExclusive(fd) != 0 ? errno == EWOULDBLOCK : !StillNamed(temp, fd);
    if (!lost || attempt == kMaxTempAttempts) break;
    calls.Close(fd);
  }

  std::error_code error = FillTemporary(calls, fd, bytes, old);
  if (!error && calls.Rename(temp.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    calls.Unlink(temp.c_str());  // while still locked: nobody else takes it for stale
    calls.Close(fd);
    return error;
  }
  // The content is flushed and in place: what follows cannot undo the save.
  calls.Close(fd);
  FlushFolder(calls, folder);
  return {};
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string name = NameOf(path);
  if (name.empty()) return;
  const std::string folder = FolderOf(path);
  const std::string stem = TemporaryStem(name);
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view entryName = entry->d_name;
    if (entryName.starts_with(stem) && IsTemporarySuffix(entryName.substr(stem.size()))) {
      stale.emplace_back(entryName);
    }
  }
  closedir(listing);
  for (const std::string& entryName : stale) {
    RemoveIfUnlocked(folder + (folder.back() == '/' ? "" : "/") + entryName);
  }
}

}  // namespace storage
