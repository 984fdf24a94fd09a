/*
 * Builds the characters that exports are tried on, each aimed at one difficulty: missing
 * equipment, negative numbers, escaping, the ends of int, long texts. Most start from a shared
 * character and change a few fields; ExportCharacters runs every builder and labels the result. A
 * builder that changes numbers used by the rules must recalculate afterwards, because the
 * character it started from already holds derived values.
 */
#include "tests/support/export_characters.h"

#include <limits>
#include <string>

#include "cp932/literal.h"
#include "tests/support/characters.h"

using namespace cp932::literals;

namespace test_support {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// `unit` written `count` times.
std::string Repeated(std::string_view unit, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += unit;
  return text;
}

}  // namespace

void MakeFighterA(CCharacter& c) {
  MakeCharacterA(c, kFighter);
  c.name = "レイラ"_sj;
  c.race = "ドワーフ"_sj;
  c.origin = "傭兵"_sj;
  c.age = 18;
  c.isMale = false;
  c.lifeDamage = 3;
  c.experience = 1200;
}

void MakeThief(CCharacter& c) {
  c.Reset();
  c.name = "ギル"_sj;
  c.race = "グラスランナー"_sj;
  c.age = 25;
  c.experience = 3000;
  // A negative score, and a negative level below, take the rules under zero, where dividing and
  // rounding behave differently.
  c.abilities = {18, 19, 12, 9, 13, -7};
  c.skillLevels = {0, 3, -1, 0, 0, 0, 0, 0, 0, 2};
  c.lifeDamage = 15;
  c.spiritDamage = 2;
  c.battleSkill = kThief;
  CWeapon& dagger = c.weapons[2];
  dagger.impact = 10;
  dagger.critical = 0;
  dagger.criticalIsAbsolute = false;
  dagger.extraDamage = -6;
  c.armors[4].evasion = 1;
  c.armors[4].defense = 3;
  c.armors[4].damageReduction = -5;
  c.magicAdjust.evasion = -8;
  // Slots 2 and 4, so an export that took slot 0 instead of the chosen one would show empty
  // equipment.
  c.currentWeapon = 2;
  c.currentArmor = 4;
  c.Recalculate();
}

void MakeUnarmedA(CCharacter& c) {
  MakeCharacterA(c, kFighter);
  c.currentWeapon = kNone;
  c.currentShield = kNone;
  // MakeCharacterA has already worked out totals with its weapon and shield; without a second pass
  // they would stay.
  c.Recalculate();
}

void MakeEscapingTexts(CCharacter& c) {
  MakeCharacterA(c, kFighter);
  // 0x83 0x5C is ソ: its trail byte is a backslash's, which byte-wise escaping would break.
  c.name = std::string("\"") + std::string("ソ"_sj) + "\\\r" + std::string("ン"_sj) + "\"";
  c.race = "\tx\x83";  // a lead byte with nothing after it
  // Holds a CRLF, a tag, text that already looks escaped, a backslash before a letter, a slash and
  // a control byte.
  c.origin = "a\r\n<b> &amp; \\c/\x01";
  c.age = -1;
  c.experience = -5;
  c.weapons[0].critical = -8;  // relative: 10 - 8
  c.Recalculate();
}

void MakeMarkupTexts(CCharacter& c) {
  MakeCharacterA(c, kFighter);
  c.name = "<b>\"騎士\" & 'ダン'</b>"_sj;
  c.race = "人間 & <エルフ>"_sj;
  // Looks escaped but is plain text. Its ampersands need escaping again, or a reader would see "&"
  // and "<村> A" instead of what was typed.
  c.origin = "&amp; &lt;村&gt; &#x41;"_sj;
  c.weapons[0].name = "<剣> & \"盾\""_sj;
  c.shields[0].name = "盾&"_sj;
  // Only names change after MakeCharacterA, so the derived values still hold.
  c.armors[0].name = "<鎧/>"_sj;
}

void MakeExtremeNumbers(CCharacter& c) {
  c.Reset();
  c.name = "極端"_sj;
  c.age = kMin;
  c.isMale = false;
  c.experience = kMax;
  c.lifeDamage = kMin;
  c.spiritDamage = kMax;
  c.abilities = {kMax, kMin, kMax, kMin, kMax, kMin};
  c.skillLevels = {kMax, kMax, kMin, kMax, kMin, kMax, kMin, kMax, kMin, kMax};
  c.battleSkill = kFighter;
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Even slots get the minimum and odd ones the maximum. With the flag below, slot 0 is a
    // relative minimum, slot 2 an absolute minimum and slot 3 an absolute maximum.
    const int extreme = n % 2 == 0 ? kMin : kMax;
    CWeapon& w = c.weapons[i];
    w.requiredStrength = extreme;
    w.attack = extreme;
    w.impact = extreme;
    w.critical = extreme;
    w.criticalIsAbsolute = n >= 2;  // slot 1: relative +2147483647, the widest text
    w.extraDamage = extreme;
    c.shields[i].requiredStrength = extreme;
    c.shields[i].attack = extreme;
    c.shields[i].evasion = extreme;
    c.armors[i].requiredStrength = extreme;
    c.armors[i].evasion = extreme;
    c.armors[i].defense = extreme;
    c.armors[i].damageReduction = extreme;
  }
  for (const auto field : kCombatFields) c.magicAdjust.*field = kMax;
  // Weapon and armour come from a slot of maxima and the shield from one of minima, so Recalculate
  // works with both ends of the range at once.
  c.currentWeapon = 1;
  c.currentShield = 0;
  c.currentArmor = 1;
  c.Recalculate();
}

void MakeLongTexts(CCharacter& c) {
  // Supplies the numbers and derived values; only texts are replaced below, so no further
  // Recalculate is needed.
  MakeFilledCharacterTwo(c);
  // 18 characters of two bytes, three times, make 108 bytes: long for a layout, yet below the 253
  // that a saved name may have.
  c.name = Repeated("ゴルド・ヴァンデンブルク＝エストレア"_sj, 3);
  c.race = Repeated("ハーフエルフ（エルフ）"_sj, 4);
  c.origin = Repeated("ドワーフの鍛冶の村のはずれの坑道"_sj, 4);
  const std::string_view items[] = {"ミスリルのグレートアックス"_sj, "竜鱗の大盾"_sj,
                                    "魔法銀のプレートアーマー"_sj};
  for (std::size_t i = 0; i < c.weapons.size(); ++i) {
    // The number ends each name, so the slots stay distinct and a text that was cut short lacks
    // it.
    const std::string slot = std::to_string(i + 1);
    c.weapons[i].name = Repeated(items[0], 3) + slot;
    c.shields[i].name = Repeated(items[1], 6) + slot;
    c.armors[i].name = Repeated(items[2], 3) + slot;
  }
}

std::vector<ExportCharacter> ExportCharacters() {
  std::vector<ExportCharacter> all;
  const auto add = [&all](const char* what, void (*make)(CCharacter&)) {
    // Each character has its own allocation, so its address stays the same while the vector grows
    // and when the list is returned.
    auto c = std::make_unique<CCharacter>();
    // With no builder the character stays as its constructor left it.
    if (make != nullptr) make(*c);
    all.push_back({what, std::move(c)});
  };
  add("character A, Fighter", MakeFighterA);
  add("a thief", MakeThief);
  add("character A, Fighter, no weapon and no shield, no texts", MakeUnarmedA);
  add("a character fresh from Reset", nullptr);
  add("texts that need escaping, critical 2", MakeEscapingTexts);
  add("markup in the texts", MakeMarkupTexts);
  add("the ends of the 32-bit range", MakeExtremeNumbers);
  add("long texts, every slot filled", MakeLongTexts);
  return all;
}

}  // namespace test_support
