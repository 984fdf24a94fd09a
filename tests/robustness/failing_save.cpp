// Saves a character where the save must fail, and checks that it failed as it must: -1, one of
// the expected errno values, the old file byte for byte as it was (or still missing), and no
// file added to or removed from its folder. scripts/check-failing-saves sets up the failures.
//
//   failing_save --write-a PATH         saves character A: the old file of a check
//   failing_save PATH ERRNO[,ERRNO...]  saves character B, larger than a memory page, to PATH

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/characters.h"

namespace {

struct ErrnoName {
  const char* name;
  int value;
};
constexpr ErrnoName kErrnoNames[] = {
    {"ENOENT", ENOENT}, {"ENOTDIR", ENOTDIR}, {"EACCES", EACCES}, {"EPERM", EPERM},
    {"EROFS", EROFS},   {"ENOSPC", ENOSPC},   {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG},
};

const char* NameOf(int value) {
  for (const ErrnoName& e : kErrnoNames) {
    if (e.value == value) return e.name;
  }
  return "?";
}

std::optional<std::set<int>> ParseErrnos(const std::string& list) {
  std::set<int> values;
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    bool known = false;
    for (const ErrnoName& e : kErrnoNames) {
      if (name == e.name) {
        values.insert(e.value);
        known = true;
      }
    }
    if (!known) return std::nullopt;
  }
  if (values.empty()) return std::nullopt;
  return values;
}

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The names in a folder; empty when it cannot be read (a missing folder).
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
}

// Character B with every text as long as a field holds, so that its file needs more than one
// page of a memory file system and a write can stop part of the way.
void MakeLargeCharacter(CCharacter& c) {
  test_support::MakeFilledCharacterTwo(c);
  c.name.resize(250, 'n');
  c.origin.resize(250, 'o');
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    c.weapons[i].name.resize(250, 'w');
    c.shields[i].name.resize(250, 's');
    c.armors[i].name.resize(250, 'a');
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: failing_save --write-a PATH | failing_save PATH ERRNO[,ERRNO...]\n"
               "  ERRNO: ENOENT ENOTDIR EACCES EPERM EROFS ENOSPC EDQUOT EFBIG\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  if (std::strcmp(argv[1], "--write-a") == 0) {
    CCharacter a;
    test_support::MakeFilledCharacterOne(a);
    std::error_code error;
    if (a.Save(argv[2], &error) == 0) return 0;
    std::fprintf(stderr, "failing_save: cannot write the old file %s: %s\n", argv[2],
                 error.message().c_str());
    return 1;
  }
  const std::string path = argv[1];
  const std::optional<std::set<int>> expected = ParseErrnos(argv[2]);
  if (!expected) return Usage();

  const std::optional<std::string> before = ReadFile(path);
  const std::string folder = FolderOf(path);
  const std::set<std::string> listingBefore = Listing(folder);

  CCharacter b;
  MakeLargeCharacter(b);
  std::error_code error;
  const int result = b.Save(path, &error);

  std::vector<std::string> faults;
  if (result != -1) faults.push_back("Save returned " + std::to_string(result) + ", not -1");
  const bool errnoValue =
      error.category() == std::system_category() || error.category() == std::generic_category();
  if (!errnoValue || expected->count(error.value()) == 0) {
    faults.push_back("error " + std::string(error.category().name()) + ":" +
                     std::to_string(error.value()) + " (" + error.message() + "), expected " +
                     argv[2]);
  }
  const std::optional<std::string> after = ReadFile(path);
  if (before != after) {
    faults.push_back(before ? (after ? "the old file changed" : "the old file is gone")
                            : "a file appeared where there was none");
  }
  const std::set<std::string> listingAfter = Listing(folder);
  for (const std::string& name : listingAfter) {
    if (listingBefore.count(name) == 0) faults.push_back("left in the folder: " + name);
  }
  for (const std::string& name : listingBefore) {
    if (listingAfter.count(name) == 0) faults.push_back("gone from the folder: " + name);
  }

  if (faults.empty()) {
    std::printf("failing_save: %s: -1 %s (%s), %s, nothing left in the folder\n", path.c_str(),
                NameOf(error.value()), error.message().c_str(),
                before ? "old file intact" : "no file made");
    return 0;
  }
  for (const std::string& fault : faults) {
    std::fprintf(stderr, "failing_save: %s: %s\n", path.c_str(), fault.c_str());
  }
  return 1;
}
