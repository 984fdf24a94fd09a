// Whether a file is a character file at all: any one of its keys, in its section, makes it one.

#include <gtest/gtest.h>

#include <string>

#include "cp932/literal.h"
#include "storage/character_probe.h"
#include "storage/ini_document.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

// Section and key must match together: a known key under [Other] fails, and so does the unknown
// key "name" under [General]. The value plays no part, so an empty one is enough.
TEST(CharacterProbe, AnyKeyOfTheCharacterFileInItsSectionMakesACharacterFile) {
  struct Case {
    const char* name;
    std::string bytes;
    bool holds;
  };
  // The random bytes contain NULs, so their length of 18 is passed explicitly; without it the
  // string would end at the first NUL.
  const Case cases[] = {
      {"an empty file", "", false},
      {"random bytes", std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18), false},
      {"a README", "# Notes\r\n\r\nName = Leila\r\nSee [General] below.\r\n", false},
      {"an INI file of another program", "[Window]\r\nwidth=640\r\n[General]\r\nname=x\r\n", false},
      {"a character key in another section", Cat({"[Other]\r\n", "名前"_sj, "=x\r\n"}), false},
      {"the section alone", "[General]\r\n", false},
      {"one key with an empty value", Cat({"[General]\r\n", "名前"_sj, "=\r\n"}), true},
      {"one key deep in the file", Cat({"[Armor4]\r\n", "ダメージ減少"_sj, "=0\r\n"}), true},
      {"a key in a UTF-8 file", "\xEF\xBB\xBF[Ability]\n\xE7\xAD\x8B\xE5\x8A\x9B=14\n", true},
      {"a whole character file", Fixture("example.ini"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(storage::HoldsCharacterKeys(storage::IniDocument(c.bytes)), c.holds);
  }
}

using CharacterProbeFile = StorageTest;

// The answer has three states. An empty optional means the file could not be read, and it compares
// unequal to false, so these checks keep "unreadable" apart from "read, but no character file".
TEST_F(CharacterProbeFile, AnsweredOnlyForAFileThatCanBeRead) {
  WriteBytes(PathOf("readme.txt"), "Nothing here.\n");
  WriteBytes(PathOf("leila.ini"), Fixture("example.ini"));
  EXPECT_EQ(storage::FileHoldsCharacterKeys(PathOf("readme.txt")), false);
  EXPECT_EQ(storage::FileHoldsCharacterKeys(PathOf("leila.ini")), true);
  EXPECT_EQ(storage::FileHoldsCharacterKeys(PathOf("missing.ini")), std::nullopt);
  EXPECT_EQ(storage::FileHoldsCharacterKeys(folder()), std::nullopt);
  EXPECT_EQ(storage::FileHoldsCharacterKeys(""), std::nullopt);
  // A name with a NUL names no file, not the file its first part names; Load says why.
  using namespace std::string_literals;
  // The s suffix keeps the NUL and what follows it in the string. If the path were cut at the NUL,
  // leila.ini would be read and the answer would be true; for readme.txt below it would be false.
  EXPECT_EQ(storage::FileHoldsCharacterKeys(PathOf("leila.ini") + "\0.txt"s), std::nullopt);
  EXPECT_EQ(storage::FileHoldsCharacterKeys(PathOf("readme.txt") + "\0"s), std::nullopt);
}

}  // namespace
