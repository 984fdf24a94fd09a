// Save: the bytes of a new file, round trips through Load, and saving over a file that holds
// more than the character.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cp932/codec.h"
#include "rules/character.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/totals.h"

using namespace cp932::literals;
using namespace storage_test;

namespace {

using Save = StorageTest;

// Every stored field with a value of its own, and values in fields the file does not store.
void MakeFullCharacter(CCharacter& c) {
  // Reset comes first because the assignments below skip some fields, and those must not keep what
  // the caller's object held before.
  c.Reset();
  c.name = "ジョン・\"スミス\"　２世"_sj;
  c.race = "ハーフエルフ（人間）"_sj;
  c.origin = "ソゾ表"_sj;  // trail bytes 5C and 5D
  c.isMale = true;
  c.age = INT_MIN;
  c.lifeDamage = -3;
  c.spiritDamage = INT_MAX;
  c.experience = 123456;
  c.abilities = {1, -2, 3, 4, 5, 6};
  // Ten different levels, one of them negative, so two skills exchanged on the way through the
  // file cannot compare equal.
  c.skillLevels = {10, 9, 8, 7, 6, 5, 4, 3, 2, -1};
  c.battleSkill = kRanger;
  // The last, the first and a middle slot: three different choices, so one written under another's
  // key shows.
  c.currentWeapon = 4;
  c.currentShield = 0;
  c.currentArmor = 2;
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Runs from 100 to 500, and each stored number adds its own offset from 1 to 11. Slot 2 has
    // base 300, so its weapon's attack is 302 and its shield's evasion is -307; no two of these
    // numbers agree, within a slot or across slots.
    const int base = 100 * (n + 1);
    CWeapon& w = c.weapons[i];
    w.name = std::string("剣"_sj) + std::to_string(n);
    w.requiredStrength = base + 1;
    w.attack = base + 2;
    w.impact = base + 3;
    // Forms that come back as they went; the others are the next test's.
    constexpr int kCriticals[kSlotCount] = {8, -1, 12, 3, 0};
    w.critical = kCriticals[n];
    // Slots 0 and 2 are absolute (8 and 12); 1, 3 and 4 are relative (-1, 3 and 0). Slot 4 is left
    // out because an absolute 0 is written as "0" and loads as relative, so it would not compare
    // equal.
    w.criticalIsAbsolute = n % 2 == 0 && n != 4;
    w.extraDamage = base + 4;
    w.defense = 99;  // not a weapon's key
    CShield& s = c.shields[i];
    s.name = std::string("盾"_sj) + std::to_string(n);
    s.requiredStrength = base + 5;
    s.attack = base + 6;
    s.evasion = -(base + 7);
    // This 99 and the false below differ from the 0 and true that the round trip expects after
    // loading, so a value that leaked into the file would show.
    s.impact = 99;
    s.criticalIsAbsolute = false;
    CArmor& a = c.armors[i];
    a.name = std::string("鎧"_sj) + std::to_string(n);
    a.requiredStrength = base + 8;
    a.evasion = base + 9;
    a.defense = base + 10;
    a.damageReduction = base + 11;
    a.attack = 99;
  }
  c.magicAdjust = {-1, 2, -3, 4, -5, 6, -7};
}

TEST_F(Save, ANewFileIsTheExampleWithoutBlankLines) {
  CCharacter typed;
  MakeExampleCharacter(typed);
  ASSERT_EQ(typed.Save(PathOf("typed.ini")), 0);
  EXPECT_EQ(ReadBytes(PathOf("typed.ini")), WithoutBlankLines(Fixture("example.ini")));

  // Once loaded, the never-filled slots hold relative 0 and are written "+0".
  CCharacter loaded;
  ASSERT_EQ(loaded.Load(std::string(STORAGE_FIXTURES) + "/example.ini"), 0);
  // Starts as an error on purpose: the check after the save then proves that a successful Save
  // clears it, not merely that it left it alone.
  std::error_code error = std::make_error_code(std::errc::io_error);
  ASSERT_EQ(loaded.Save(PathOf("loaded.ini"), &error), 0);
  EXPECT_FALSE(error);
  EXPECT_EQ(ReadBytes(PathOf("loaded.ini")), Fixture("example-saved.ini"));
}

TEST_F(Save, EveryStoredFieldComesBack) {
  CCharacter saved;
  MakeFullCharacter(saved);
  ASSERT_EQ(saved.Save(PathOf("c.ini")), 0);
  CCharacter loaded;
  // Fills the target with other values first, so a field that Load skipped would keep the
  // example's value and fail the comparison.
  MakeExampleCharacter(loaded);  // overwritten whole
  ASSERT_EQ(loaded.Load(PathOf("c.ini")), 0);
  ExpectSameStoredFields(loaded, saved);
  EXPECT_EQ(loaded.weapons[0].defense, 0);  // what the file does not store keeps Reset's value
  EXPECT_EQ(loaded.shields[0].impact, 0);
  EXPECT_TRUE(loaded.shields[0].criticalIsAbsolute);
  EXPECT_EQ(loaded.armors[0].attack, 0);
  // MakeFullCharacter sets raw fields only, while a loaded character already has its derived
  // values. Without this call the comparisons below would set fresh values against stale ones.
  saved.Recalculate();
  EXPECT_EQ(loaded.abilityBonus, saved.abilityBonus);
  EXPECT_EQ(loaded.adventurerLevel, saved.adventurerLevel);
  EXPECT_EQ(test_support::TotalsOf(loaded), test_support::TotalsOf(saved));
}

TEST_F(Save, TextsComeBackAsTheFileFormAllows) {
  const std::string a253(253, 'a');
  const std::string a255(255, 'b');
  struct Case {
    const char* what;
    std::string name;
    std::string race;
    std::string nameBack;
    std::string raceBack;
  };
  // A name comes back with at most 253 bytes, a race with 255. A two-byte character across the
  // limit goes whole: 252 letters and ソ make 254 bytes, and 252 come back, not 253 with a lone
  // lead byte. The name keeps its own quotes, whereas the race loses an enclosing pair and the
  // blanks around it. CR and LF each become a space, so "a\r\nb" gets two, and the race's final
  // CR, turned into a blank, disappears.
  const Case cases[] = {
      {"at the limits", a253, a255, a253, a255},
      {"past them", a253 + "xyz", a255 + "xyz", a253, a255},
      {"no half character", std::string(252, 'a') + std::string("ソ"_sj),
       std::string(254, 'b') + std::string("ゾ"_sj), std::string(252, 'a'), std::string(254, 'b')},
      {"quotes and blanks", "\"in quotes\"", " spaced ", "\"in quotes\"", "spaced"},
      {"a pair of quotes is the file's", "x", "\"r\"", "x", "r"},
      {"empty", "", "", "", ""},
      {"line ends become spaces", "a\r\nb", "c\nd\r", "a  b", "c d"},
  };
  int file = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string path = PathOf("t" + std::to_string(++file) + ".ini");  // a new file each
    CCharacter c;
    c.name = k.name;
    c.race = k.race;
    ASSERT_EQ(c.Save(path), 0);
    CCharacter back;
    ASSERT_EQ(back.Load(path), 0);
    EXPECT_EQ(back.name, k.nameBack);
    EXPECT_EQ(back.race, k.raceBack);
  }
}

TEST_F(Save, CriticalValuesAreWrittenInTheirForms) {
  struct Case {
    int value;
    bool absolute;
    const char* written;
    bool absoluteBack;
  };
  // The sign carries the form: a relative value from 0 up gets a plus, an absolute one is a bare
  // number. A negative number looks the same in both forms and loads as relative, and so does a
  // bare 0.
  const Case cases[] = {
      {9, true, "9", true},
      {2, false, "+2", false},
      {0, false, "+0", false},
      {-1, false, "-1", false},
      {-1, true, "-1", false},
      {0, true, "0", false},
      {INT_MIN, true, "-2147483648", false},
      {INT_MAX, false, "+2147483647", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.written);
    CCharacter c;
    c.weapons[2].critical = k.value;
    c.weapons[2].criticalIsAbsolute = k.absolute;
    // The magic adjustment takes the same number but has no absolute form, so it is written
    // without a plus: for 2, the weapon's line ends in "+2" and this one in "2".
    c.magicAdjust.critical = k.value;
    ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
    const std::string file = ReadBytes(PathOf("c.ini"));
    // Searching from the header keeps the lines of slots 0 and 1 from matching. A missing header
    // makes substr throw, which fails the test as well.
    const std::string section = file.substr(file.find("[Wepon2]"));
    // The line end belongs to the pattern: without it "+2" would also be found in "+2147483647".
    EXPECT_NE(section.find(std::string("クリティカル値="_sj) + k.written + "\r\n"),
              std::string::npos);
    const std::string magic = file.substr(file.find("[MagicalAdjust]"));
    EXPECT_NE(magic.find(std::string("クリティカル値="_sj) + std::to_string(k.value) + "\r\n"),
              std::string::npos);
    CCharacter back;
    ASSERT_EQ(back.Load(PathOf("c.ini")), 0);
    EXPECT_EQ(back.weapons[2].critical, k.value);
    EXPECT_EQ(back.weapons[2].criticalIsAbsolute, k.absoluteBack);
  }
}

TEST_F(Save, SexAndBattleSkillAreWrittenAsTheirTexts) {
  // The last three have no text of their own: none, a skill that is not written as a battle skill,
  // and a code outside the range all become なし.
  const std::pair<int, std::string_view> skills[] = {
      {kFighter, "ファイター"_sj}, {kThief, "シーフ"_sj}, {kRanger, "レンジャー"_sj},
      {kNone, "なし"_sj},          {kSage, "なし"_sj},    {-7, "なし"_sj}};
  for (const auto& [code, text] : skills) {
    SCOPED_TRACE(code);
    CCharacter c;
    c.battleSkill = code;
    // True for one code only, so the loop sees both texts for the sex.
    c.isMale = code == kThief;
    ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
    const std::string file = ReadBytes(PathOf("c.ini"));
    EXPECT_NE(file.find(std::string("[Battle]\r\n使用技能="_sj) + std::string(text) + "\r\n"),
              std::string::npos);
    EXPECT_NE(file.find(std::string(code == kThief ? "性別=男\r\n"_sj : "性別=女\r\n"_sj)),
              std::string::npos);
  }
}

TEST_F(Save, OverAFileWithFighterTheBattleSkillBecomesNone) {
  CCharacter fighter;
  MakeExampleCharacter(fighter);
  ASSERT_EQ(fighter.Save(PathOf("c.ini")), 0);
  CCharacter c;
  ASSERT_EQ(c.Load(PathOf("c.ini")), 0);
  // Makes sure the old file really held Fighter; otherwise the change to none would prove nothing.
  ASSERT_EQ(c.battleSkill, kFighter);
  c.battleSkill = kNone;
  ASSERT_EQ(c.Save(PathOf("c.ini")), 0);
  const std::string file = ReadBytes(PathOf("c.ini"));
  // The pattern runs from one header to the next, so it also rules out a second key or a blank
  // line left in the section.
  EXPECT_NE(file.find("[Battle]\r\n使用技能=なし\r\n[CurrentEquipment]"_sj), std::string::npos);
  EXPECT_EQ(file.find("使用技能=ファイター"_sj), std::string::npos);
  CCharacter back;
  ASSERT_EQ(back.Load(PathOf("c.ini")), 0);
  EXPECT_EQ(back.battleSkill, kNone);
}

}  // namespace
