// Load: the example file, the value rules of each key, defaults, and a missing file.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "rules/character.h"
#include "tests/storage/storage_test_support.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

class Load : public StorageTest {
 protected:
  // Loads the CP932 text into a character that was edited before.
  void LoadText(std::string_view text, CCharacter& c) {
    WriteBytes(PathOf("c.ini"), text);
    // The character is filled before the load, so a field that Load forgets to reset shows up as a
    // leftover of the example.
    MakeExampleCharacter(c);
    c.name = "edited";
    // The error starts out set, which proves that a successful Load clears it and does not merely
    // leave it alone.
    std::error_code error = std::make_error_code(std::errc::io_error);
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_EQ(c.Load(PathOf("c.ini"), &error), 0);
    EXPECT_FALSE(error) << error.message();
  }
};

TEST_F(Load, TheExampleFileWithCrlfOrLfLoadsToItsCharacter) {
  const std::string crlf = Fixture("example.ini");
  // Guards the fixture itself: without blank CRLF lines in it, the loop below would test less than
  // it claims.
  ASSERT_NE(crlf.find("\r\n\r\n"), std::string::npos);  // blank lines between the sections
  for (const std::string& file : {crlf, ToLf(crlf)}) {
    SCOPED_TRACE(file.find('\r') == std::string::npos ? "LF" : "CRLF");
    CCharacter c;
    LoadText(file, c);
    ExpectLoadedExample(c);
  }
}

TEST_F(Load, SexIsMaleOnlyForExactlyOtoko) {
  // Quotes and outer blanks are gone before the comparison, which then needs the whole value: 男性
  // starts with 男 and is still not male. An empty or missing value gives false as well.
  const std::pair<std::string_view, bool> cases[] = {
      {"性別=男"_sj, true},   {"性別=女"_sj, false},   {"性別=\"男\""_sj, true},
      {"性別= 男 "_sj, true}, {"性別=男性"_sj, false}, {"性別=M"_sj, false},
      {"性別="_sj, false},    {"x=1", false},
  };
  for (const auto& [line, male] : cases) {
    SCOPED_TRACE(line);
    CCharacter c;
    LoadText(Cat({"[General]\r\n", line, "\r\n"}), c);
    EXPECT_EQ(c.isMale, male);
  }
}

TEST_F(Load, BattleSkillIsOneOfTheThreeNamesOrNone) {
  // The names are matched whole, so an added X is enough to give kNone, and the digit 0 is not
  // taken as a skill code.
  const std::pair<std::string_view, int> cases[] = {
      {"ファイター"_sj, kFighter}, {"シーフ"_sj, kThief}, {"レンジャー"_sj, kRanger},
      {"なし"_sj, kNone},          {"セージ"_sj, kNone},  {"ダークプリースト"_sj, kNone},
      {"ファイターX"_sj, kNone},   {"0", kNone},          {"", kNone},
  };
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(text);
    CCharacter c;
    LoadText(Cat({"[Battle]\r\n使用技能="_sj, text, "\r\n"}), c);
    EXPECT_EQ(c.battleSkill, code);
  }
  CCharacter c;
  LoadText("[General]\r\n", c);
  EXPECT_EQ(c.battleSkill, kNone);
}

TEST_F(Load, CriticalValueIsAbsoluteUnlessSignedOrZero) {
  struct Case {
    const char* stored;  // nullptr: no key
    int value;
    bool absolute;
  };
  // The sign in the stored text decides: 9 is absolute, +2 is relative, and zero is relative with
  // or without a sign. An integer lookup could not tell +2 from 2. It would also wrap 2147483648
  // to INT_MIN, where this key gives INT_MAX.
  const Case cases[] = {
      {"9", 9, true},
      {"+2", 2, false},
      {"-1", -1, false},
      {"0", 0, false},
      {"+0", 0, false},
      {"-0", 0, false},
      {"", 0, false},
      {nullptr, 0, false},
      {"abc", 0, false},
      {"+", 0, false},
      {"12x", 12, true},
      {"\" 7\"", 7, true},
      {"\"+3\"", 3, false},
      // Beyond 32 bits the value saturates, as the Windows C library's atoi does.
      {"2147483648", INT_MAX, true},
      {"+4294967297", INT_MAX, false},
      {"-99999999999999999999", INT_MIN, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored == nullptr ? "missing" : k.stored);
    // The number in the section name is the index of the weapon, so this file fills weapons[3].
    // For the missing key the section stays empty.
    std::string file = "[Wepon3]\r\n";
    if (k.stored != nullptr) {
      file += "クリティカル値="_sj;
      file += k.stored;
      file += "\r\n";
    }
    CCharacter c;
    LoadText(file, c);
    EXPECT_EQ(c.weapons[3].critical, k.value);
    EXPECT_EQ(c.weapons[3].criticalIsAbsolute, k.absolute);
  }
}

TEST_F(Load, SlotsOutsideTheirRangeLoadAsNone) {
  // Valid slots run from 0 to 4, and a number outside them becomes -1, not the nearest slot. An
  // empty value also gives -1, while x counts as a number without digits and selects slot 0.
  const std::pair<const char*, int> cases[] = {
      {"0", 0},   {"4", 4},           {"-1", -1}, {"5", -1},
      {"-2", -1}, {"2147483647", -1}, {"", -1},   {"x", 0},  // no number reads as 0, a valid slot
  };
  for (const auto& [stored, slot] : cases) {
    SCOPED_TRACE(stored);
    CCharacter c;
    LoadText(Cat({"[CurrentEquipment]\r\n武器="_sj, stored, "\r\n盾="_sj, stored, "\r\n鎧="_sj,
                  stored, "\r\n"}),
             c);
    EXPECT_EQ(c.currentWeapon, slot);
    EXPECT_EQ(c.currentShield, slot);
    EXPECT_EQ(c.currentArmor, slot);
  }
}

// What a missing file, and a file without any key, leave: the reset character with the file's
// defaults (female, every weapon's critical relative 0), recalculated.
void ExpectFileDefaults(const CCharacter& c) {
  // A new character already holds the reset values; only the fields where a file's defaults differ
  // are changed here.
  CCharacter expected;
  expected.isMale = false;
  for (CWeapon& w : expected.weapons) w.criticalIsAbsolute = false;
  ExpectSameStoredFields(c, expected);
  EXPECT_EQ(c.combat.critical, 10);  // recalculated: Reset alone leaves 0
  // Shields are checked apart from the weapons because their flag stays true where the weapons'
  // flag turns false.
  for (const CShield& s : c.shields) EXPECT_TRUE(s.criticalIsAbsolute);
}

TEST_F(Load, AMissingFileOrAFileWithoutKeysGivesTheDefaults) {
  for (const std::string& path : {PathOf("none.ini"), PathOf("none/deeper.ini")}) {
    SCOPED_TRACE(path);
    CCharacter c;
    MakeExampleCharacter(c);
    std::error_code error = std::make_error_code(std::errc::io_error);
    // A missing file counts as success: the edits made above are replaced by the defaults and the
    // error is cleared.
    EXPECT_EQ(c.Load(path, &error), 0);
    EXPECT_FALSE(error);
    ExpectFileDefaults(c);
  }
  WriteBytes(PathOf("file"), "x");
  CCharacter c;
  EXPECT_EQ(c.Load(PathOf("file/below.ini")), 0);  // ENOTDIR names no file either
  ExpectFileDefaults(c);

  for (const std::string_view text : {"", "[Other]\r\nname=1\r\n", "\x89\x50\x4E\x47\r\n\x1A\n"}) {
    CCharacter d;
    LoadText(text, d);
    ExpectFileDefaults(d);
  }
}

TEST_F(Load, MissingKeysTakeTheirDefaultsAndForeignOnesAreIgnored) {
  CCharacter c;
  // The nickname key is no match for any name that Load looks up. The experience of -30 is taken
  // as it is, with no lower limit at 0.
  LoadText(
      "[General]\r\n名前=\"ミナ\"\r\nnickname=x\r\n[Status]\r\n経験点=-30\r\n[Wepon1]\r\n"
      "打撃力=20\r\n[CurrentEquipment]\r\n盾=2\r\n[Shield2]\r\n打撃力=5\r\n"_sj,
      c);
  CCharacter expected;
  expected.name = "ミナ"_sj;
  expected.isMale = false;
  expected.experience = -30;
  expected.weapons[1].impact = 20;
  for (CWeapon& w : expected.weapons) w.criticalIsAbsolute = false;
  expected.currentShield = 2;
  // Since LoadText filled the character beforehand, this also shows that keys missing from the
  // file were reset.
  ExpectSameStoredFields(c, expected);
  EXPECT_EQ(c.shields[2].impact, 0);  // not a shield's key
}

TEST_F(Load, AnEmptyPathLeavesTheCharacterAsItWas) {
  CCharacter c;
  MakeExampleCharacter(c);  // edited, not recalculated, not saved
  std::error_code error;
  // Unlike a missing file, a path that can't name a file is refused before the character is
  // touched.
  EXPECT_EQ(c.Load("", &error), -1);
  EXPECT_EQ(error, std::errc::invalid_argument);
  EXPECT_EQ(c.Load(std::string_view("a\0b", 3), &error), -1);  // would name the file "a"
  EXPECT_EQ(error, std::errc::invalid_argument);
  CCharacter expected;
  MakeExampleCharacter(expected);
  ExpectSameStoredFields(c, expected);
  // Still 0, where a load that went through would have recalculated it, to 10 for the defaults.
  EXPECT_EQ(c.combat.critical, 0);
}

}  // namespace
