#include "storage/atomic_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "storage/file_read.h"

namespace storage {
namespace {

constexpr int kMaxLinks = 40;                  // as the kernel's own limit
constexpr std::size_t kMaxTempNameStem = 200;  // leaves room in NAME_MAX for the dot and suffix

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

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Writes, flushes and closes the temporary file.
std::error_code FillTemporary(int fd, std::string_view bytes, const struct stat* old) {
  if (old != nullptr && (old->st_uid != geteuid() || old->st_gid != getegid())) {
    // Keeping the owner needs privileges that a user mostly lacks; the file is theirs then.
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
    }
  }
  const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666 & ~CurrentUmask();
  if (fchmod(fd, mode) != 0) return LastError();
  if (const std::error_code error = WriteAll(fd, bytes)) return error;
  if (fsync(fd) != 0) return LastError();
  return {};
}

std::error_code FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // Some file systems cannot flush a folder and say so; that is no failure of the save.
  const int result = fsync(fd);
  const int error = errno;
  close(fd);
  if (result != 0 && error != EINVAL && error != ENOTSUP) return ErrorOf(error);
  return {};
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
  const std::string folder = FolderOf(path);
  std::string temp =
      folder + (folder.back() == '/' ? "." : "/.") + name.substr(0, kMaxTempNameStem) + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return LastError();

  std::error_code error = FillTemporary(fd, bytes, old);
  if (close(fd) != 0 && !error) error = LastError();
  if (!error && rename(temp.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    unlink(temp.c_str());
    return error;
  }
  return FlushFolder(folder);
}

}  // namespace storage
