/*
 * Builds the ready-made characters that tests and tools share. Fill derives every number from one
 * base, so the two filled characters come from the same formulas with bases 1 and 4, while their
 * texts are passed in. Character A is set by hand and leaves its texts empty. Each builder resets
 * first and recalculates last, so earlier contents do not matter and the derived values fit the
 * fields.
 */
#include "tests/support/characters.h"

#include <string>

#include "cp932/literal.h"

using namespace cp932::literals;

namespace test_support {
namespace {

// Fills every stored field from `base`; the bases 1 and 4 give characters that differ in each.
void Fill(CCharacter& c, int base, int battleSkill, std::string_view name, std::string_view origin,
          std::string_view race, std::string_view itemPrefix) {
  c.Reset();
  c.name = name;
  c.origin = origin;
  c.race = race;
  c.age = 16 + base;
  c.isMale = base % 2 == 0;
  c.lifeDamage = base + 1;
  c.spiritDamage = base + 2;
  c.experience = 1000 * base + 300;
  c.battleSkill = battleSkill;
  for (int i = 0; i < kAbilityCount; ++i) c.abilities[static_cast<std::size_t>(i)] = 6 + base + i;
  for (int i = 0; i < kSkillCount; ++i) {
    // Stays within 1 to 5. Base 1 starts 2, 3, 4 and base 4 starts 5, 1, 2; the bases differ by 3,
    // no multiple of 5, so no skill gets the same level in both.
    c.skillLevels[static_cast<std::size_t>(i)] = (base + i) % 5 + 1;
  }
  for (int n = 0; n < kSlotCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const std::string slot = std::string(itemPrefix) + std::to_string(n + 1);
    CWeapon& w = c.weapons[i];
    w.name = slot + std::string("剣"_sj);
    w.requiredStrength = base + n + 1;
    w.attack = base - n;
    w.impact = 5 * (base + n);
    // An even sum gives an absolute 8 to 10, an odd one a relative -1 to -3. In slot 0, base 1
    // gives relative -1 and base 4 absolute 8. An absolute value is never 0 or negative, since
    // that would load as relative.
    w.critical = (base + n) % 2 == 0 ? 8 + n % 3 : -(n % 3) - 1;
    w.criticalIsAbsolute = (base + n) % 2 == 0;
    w.extraDamage = base + 2 * n;
    CShield& s = c.shields[i];
    s.name = slot + std::string("盾"_sj);
    s.requiredStrength = base + n + 3;
    s.attack = n - base;
    s.evasion = base + n + 1;
    CArmor& a = c.armors[i];
    a.name = slot + std::string("鎧"_sj);
    a.requiredStrength = base + n + 5;
    a.evasion = -base - n;
    a.defense = 3 * (base + n) + 1;
    a.damageReduction = base + n;
  }
  for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
    c.magicAdjust.*kCombatFields[i] = base * 10 + static_cast<int>(i) + 1;
  }
  // Base 1 chooses slots 1, 2 and 3; base 4 wraps round to 4, 0 and 1.
  c.currentWeapon = base % kSlotCount;
  c.currentShield = (base + 1) % kSlotCount;
  c.currentArmor = (base + 2) % kSlotCount;
  c.Recalculate();
}

}  // namespace

void MakeCharacterA(CCharacter& c, int battleSkill) {
  c.Reset();
  c.abilities = {15, 14, 9, 18, 20, 7};
  c.skillLevels = {3, 2, 1, 1, 0, 0, 0, 0, 0, 0};
  c.battleSkill = battleSkill;
  CWeapon& weapon = c.weapons[0];
  weapon.attack = 1;
  weapon.impact = 15;
  weapon.critical = -1;
  weapon.criticalIsAbsolute = false;
  weapon.extraDamage = 0;
  c.shields[0].attack = 1;
  c.shields[0].evasion = 1;
  c.armors[0].evasion = -1;
  c.armors[0].defense = 12;
  c.armors[0].damageReduction = 0;
  c.magicAdjust.attack = 1;
  c.currentWeapon = 0;
  c.currentShield = 0;
  c.currentArmor = 0;
  c.Recalculate();
}

void MakeFilledCharacterOne(CCharacter& c) {
  Fill(c, 1, kThief, "レイラ・アーデン"_sj, "傭兵"_sj, "人間"_sj, "ブロード"_sj);
}

void MakeFilledCharacterTwo(CCharacter& c) {
  Fill(c, 4, kRanger, "ゴルド・ヴァンデンブルク＝エストレア"_sj,
       "ドワーフの鍛冶の村のはずれの坑道"_sj, "ドワーフ"_sj, "ミスリルのグレートアックス"_sj);
}

}  // namespace test_support
