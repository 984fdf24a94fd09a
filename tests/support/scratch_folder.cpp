/*
 * Creates a uniquely named folder in the constructor and deletes its whole tree in the destructor,
 * widening the permissions first, unless Keep was called.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace test_support {

ScratchFolder::ScratchFolder(std::string_view prefix) {
  const char* base = getenv("TMPDIR");
  path_ = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" +
          std::string(prefix) + ".XXXXXX";
  if (mkdtemp(path_.data()) == nullptr) {
    std::perror(("mkdtemp " + path_).c_str());
    std::abort();
  }
}

ScratchFolder::~ScratchFolder() {
  if (keep_) return;
  namespace fs = std::filesystem;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    // Setting permissions follows a symlink, so links are skipped to leave targets outside the
    // folder as they were.
    if (!entry.is_symlink()) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

}  // namespace test_support
