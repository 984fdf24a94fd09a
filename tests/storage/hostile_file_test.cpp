// Files that no writer of character files made: Load must neither crash, hang nor read out of
// bounds, and must still find what can be found.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/character.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

using HostileFile = StorageTest;

// Most cases place the age line next to the damage, so an age of 7 shows that the broken bytes did
// not take a line end or the following line with them. The case with the cut header expects 0
// instead: 5D there is the second byte of ゾ, not a closing bracket, so no section opens and
// neither key is found.
TEST_F(HostileFile, BrokenBytesNeverSwallowALineOrSplitACharacter) {
  const std::string header = "[General]\r\n";
  const std::string age("年齢=7\r\n"_sj);
  struct Case {
    const char* what;
    std::string file;
    // The NUL case gives its length, 3, because a string built from a bare char pointer would end
    // at the a.
    std::string race;  // what 種族 loads as
    int age;
  };
  const Case cases[] = {
      {"lines without =", header + "garbage\r\n=\r\n  =x\r\n" + age, "", 7},
      {"a lone lead byte before a line end", Cat({header, "x\x83\r\n", age}), "", 7},
      {"a lone lead byte before =", Cat({header, "\x83=1\r\n", age}), "", 7},
      {"a lone lead byte as the value", Cat({header, "種族="_sj, "\x83\r\n", age}), "\x83", 7},
      {"a lone lead byte at the end", Cat({header, age, "種族=ab"_sj, "\x83"}), "ab\x83", 7},
      {"NUL bytes", Cat({header, std::string("\0\r\n種族=a\0b\r\n"_sj), age}),
       std::string("a\0b", 3), 7},
      {"a 1 MB line", Cat({header, "種族="_sj, std::string(1 << 20, 'x'), "\r\n", age}),
       std::string(255, 'x'), 7},
      {"trail bytes 5C 5B 5D in a value", Cat({header, "種族=ソ[ゼ]ゾ\\\r\n"_sj, age}),
       std::string("ソ[ゼ]ゾ\\"_sj), 7},
      {"trail bytes in a section name", Cat({"[ゾ]\r\n種族=x\r\n"_sj, header, age}), "", 7},
      {"a header cut by a trail byte", Cat({"[General", "ゾ"_sj, "\r\n種族=y\r\n"_sj, age}), "", 0},
      {"CR only", std::string("[General]\r種族=z\r年齢=7\r"_sj), "z", 7},
      {"only line ends", std::string(10000, '\n'), "", 0},
      {"only a byte-order mark", "\xEF\xBB\xBF", "", 0},
      {"a byte-order mark and broken UTF-8",
       Cat({"\xEF\xBB\xBF[General]\n", "\xE5\xB9\xB4\xE9\xBD\xA2=7\n",
            "\xE7\xA8\xAE\xE6\x97\x8F=\xE3\x81\xFF\n"}),
       "??", 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WriteBytes(PathOf("h.ini"), k.file);
    CCharacter c;
    // Damaged content is no failure: Load returns 0 and whatever can't be found keeps its default.
    ASSERT_EQ(c.Load(PathOf("h.ini")), 0);
    EXPECT_EQ(c.race, k.race);
    EXPECT_EQ(c.age, k.age);
  }
}

TEST_F(HostileFile, RandomBytesLoadIntoAUsableCharacter) {
  std::mt19937 random(20240601);  // fixed: the same bytes every run
  // The distribution works on int because the standard does not define it for char types. Both
  // bounds are inclusive, so each byte value can occur.
  std::uniform_int_distribution<int> byte(0, 255);
  const std::string_view alphabet = "[]=\r\n \"'\x83\x5C\x5D\x81\xEF\xBB\xBF";
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::string file(64 << 10, '\0');
    for (char& b : file) {
      const int r = byte(random);
      // About half the bytes come from the 15 characters that matter to a parser, since uniform
      // bytes would seldom form a header or key. A draw of 17 gives index 2, the equals sign; a
      // draw of 128 or more is replaced by a second, uniform draw.
      b = r < 128 ? alphabet[static_cast<std::size_t>(r) % alphabet.size()]
                  : static_cast<char>(byte(random));
    }
    // Odd rounds start inside a section that Load reads; even rounds have only the headers that
    // chance makes.
    if (round % 2 == 1) file = "[General]\r\n[CurrentEquipment]\r\n" + file;
    WriteBytes(PathOf("h.ini"), file);
    CCharacter c;
    ASSERT_EQ(c.Load(PathOf("h.ini")), 0);
    // The value -1 means none and is allowed. Slots end below kSlotCount, while kRanger is itself
    // a valid code, hence the inclusive check on battleSkill.
    EXPECT_GE(c.currentWeapon, -1);
    EXPECT_LT(c.currentWeapon, kSlotCount);
    EXPECT_GE(c.currentShield, -1);
    EXPECT_LT(c.currentShield, kSlotCount);
    EXPECT_GE(c.currentArmor, -1);
    EXPECT_LT(c.currentArmor, kSlotCount);
    EXPECT_GE(c.battleSkill, -1);
    EXPECT_LE(c.battleSkill, kRanger);
    for (const CWeapon& w : c.weapons) EXPECT_LE(w.name.size(), 255u);
    // Saving over the file and loading it again gives what was saved.
    ASSERT_EQ(c.Save(PathOf("h.ini")), 0);
    CCharacter back;
    ASSERT_EQ(back.Load(PathOf("h.ini")), 0);
    CCharacter again;
    // No bytes but those of Save ever reach fresh.ini, while h.ini still holds the random bytes
    // around the saved keys. Equal results show that those leftovers do not change what is read.
    ASSERT_EQ(c.Save(PathOf("fresh.ini")), 0);
    ASSERT_EQ(again.Load(PathOf("fresh.ini")), 0);
    ExpectSameStoredFields(back, again);
  }
}

}  // namespace
