#pragma once
// The files that the random UI run loads and saves through its scripted file dialogs: a pool of
// paths of every kind a player could pick (character files in each encoding and line-end style,
// mangled ones, random bytes, huge lines, a folder, a FIFO, a device, a missing folder, links,
// odd names...), each with what a load and a save of it must do; and the checks of what a load
// or a save did.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/character.h"
#include "tests/support/scratch_folder.h"

namespace monkey {

enum class Outcome { kSucceeds, kFails, kEither };

struct PoolEntry {
  std::string path;
  std::string kind;  // for the report
  Outcome load;
  Outcome save;
  Outcome exported;  // a window-menu item's file written over it (an online room's piece)
  // How Mutate gives the file new content: by kind; none for the entries that must stay as made.
  enum class Content { kFixed, kCharacter, kMangled, kRandomBytes, kHugeLine, kRemovable } content;
};

// A fresh folder under $TMPDIR (or /tmp) with the pool's files; removed with the object.
class FilePool {
 public:
  explicit FilePool(std::mt19937_64& random);
  ~FilePool();
  FilePool(const FilePool&) = delete;
  FilePool& operator=(const FilePool&) = delete;

  const std::vector<PoolEntry>& Entries() const { return entries_; }
  const PoolEntry& Pick();
  // Another program changes one of the files: new content of its kind, or the file removed.
  void Mutate();
  // After an export replaced the file: makes it again where the entry's outcomes rest on what
  // it holds (the file over the size limit); other files keep the export.
  void RemakeAfterExport(const PoolEntry& entry);
  // Files named as the save's temporary files (".name.XXXXXX") in the pool's folders.
  std::vector<std::string> StaleTemporaries() const;
  const std::string& Folder() const { return folder_; }
  void Keep() {  // leave the folder for a look after a finding
    keep_ = true;
    scratch_.Keep();
  }

 private:
  void Add(std::string name, std::string kind, Outcome load, Outcome save,
           PoolEntry::Content content, std::optional<Outcome> exported = {});
  void MakeTooLarge() const;
  void Fill(const PoolEntry& entry);

  std::mt19937_64& random_;
  test_support::ScratchFolder scratch_;
  std::string folder_;
  std::vector<std::string> folders_;  // where a save may leave a temporary file
  std::vector<PoolEntry> entries_;
  bool keep_ = false;
};

// The stored fields of a character, as the bytes of a new file that holds it.
std::string StoredForm(const CCharacter& c);

// A random character: texts of every kind code page 932 holds, numbers up to the extremes,
// slots and battle skill in and out of range.
void MakeRandomCharacter(CCharacter& c, std::mt19937_64& random);

// Enough of a path's state to tell whether anything wrote to it or replaced it.
struct FileState {
  bool exists = false;
  struct stat status {};
  std::optional<std::string> bytes;  // of a small regular file
};
FileState StateOf(const std::string& path);
bool SameState(const FileState& a, const FileState& b);

// What is wrong with the file an export wrote, if anything: it must be the whole file of its
// kind (for "zip", an archive from its first local header to its end record).
std::optional<std::string> CheckExported(const std::string& path, const std::string& extension);

// After a save that reported success: the file loads back as the character saved to a new file
// of the same encoding does, whatever else the file held. A fault, or nothing.
std::optional<std::string> CheckSaved(const std::string& path, const CCharacter& saved);
// After a load that reported success: the character is what a fresh load of the file gives.
std::optional<std::string> CheckLoaded(const std::string& path, const CCharacter& loaded);

}  // namespace monkey
