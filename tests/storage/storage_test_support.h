#pragma once
// Shared by the storage tests: a scratch folder per test, whole-file access, the example character
// and a field-by-field comparison of everything the character file stores.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cp932/literal.h"
#include "rules/character.h"
#include "tests/support/scratch_folder.h"

namespace storage_test {

// The parts joined.
std::string Cat(std::initializer_list<std::string_view> parts);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
std::string Fixture(std::string_view name);  // the bytes of tests/storage/fixtures/<name>
std::string ToLf(std::string_view crlf);
std::string WithoutBlankLines(std::string_view text);
// The text without the named sections (a section runs to the next header).
std::string WithoutSections(std::string_view text, std::initializer_list<std::string_view> names);
// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& folder);
struct stat StatOf(const std::string& path);
bool RunningAsRoot();

// A fresh folder for each test, removed afterwards (permissions restored first).
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }
  const std::string& folder() const { return folder_; }

 private:
  std::optional<test_support::ScratchFolder> scratch_;
  std::string folder_;
};

// The character of the example file, typed in and never loaded: the criticals of the slots that
// were never filled are absolute 0. Not recalculated.
void MakeExampleCharacter(CCharacter& c);

// The fields of the example file after loading it, derived values included.
void ExpectLoadedExample(const CCharacter& c);

// Every field that the file stores, compared one by one.
void ExpectSameStoredFields(const CCharacter& actual, const CCharacter& expected);

}  // namespace storage_test
