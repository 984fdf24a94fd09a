#include "rules/character.h"

#include "rules/wrapping.h"

namespace {

constexpr int kBonusDivisor = 6;
constexpr int kBaseCritical = 10;  // Fighter, Ranger and no battle skill
constexpr int kThiefBaseCritical = 9;

// The critical total before magic: the weapon's own value when absolute, else the base plus it.
int CriticalBeforeMagic(const CWeapon* weapon, int base) {
  if (weapon == nullptr) return base;
  return weapon->criticalIsAbsolute ? weapon->critical : WrapAdd(base, weapon->critical);
}

}  // namespace

CCharacter::CCharacter() { Reset(); }

CCharacter::~CCharacter() = default;

void CCharacter::Reset() {
  abilityBonus.fill(0);
  lifeResistance = 0;
  spiritResistance = 0;
  adventurerLevel = 0;
  combat = CombatValues{};
  name.clear();
  origin.clear();
  race.clear();
  age = 0;
  isMale = true;
  lifeDamage = 0;
  spiritDamage = 0;
  experience = 0;
  abilities.fill(0);
  skillLevels.fill(0);
  battleSkill = kNone;
  weapons.fill(CWeapon{});
  shields.fill(CShield{});
  armors.fill(CArmor{});
  magicAdjust = CombatValues{};
  currentWeapon = kNone;
  currentShield = kNone;
  currentArmor = kNone;
}

void CCharacter::Recalculate() {
  for (std::size_t i = 0; i < abilityBonus.size(); ++i) {
    abilityBonus[i] = abilities[i] / kBonusDivisor;  // truncates toward zero
  }

  adventurerLevel = 0;
  for (const int level : skillLevels) {
    if (level > adventurerLevel) adventurerLevel = level;
  }

  lifeResistance = WrapAdd(abilityBonus[kLife], adventurerLevel);
  spiritResistance = WrapAdd(abilityBonus[kSpirit], adventurerLevel);

  const bool skillPath = battleSkill >= kFighter && battleSkill <= kRanger &&
                         skillLevels[static_cast<std::size_t>(battleSkill)] > 0;

  const CWeapon* weapon = SelectedSlot(weapons, currentWeapon);
  const CShield* shield = SelectedSlot(shields, currentShield);
  const CArmor* armor = SelectedSlot(armors, currentArmor);
  // A kind of which nothing is selected contributes 0 to every term.
  const CEquipment nothing;
  const auto entry = [&nothing](const CEquipment* e) -> const CEquipment& {
    return e != nullptr ? *e : nothing;
  };
  const CEquipment& w = entry(weapon);
  const CEquipment& s = entry(shield);
  const CEquipment& a = entry(armor);

  combat.impact = w.impact;
  combat.defense = a.defense;
  combat.damageReduction = WrapAdd(adventurerLevel, a.damageReduction);

  if (skillPath) {
    const int level = skillLevels[static_cast<std::size_t>(battleSkill)];
    const int base = battleSkill == kThief ? kThiefBaseCritical : kBaseCritical;
    combat.attack = WrapAdd(abilityBonus[kDexterity], level, w.attack, s.attack);
    combat.critical = CriticalBeforeMagic(weapon, base);
    combat.extraDamage = WrapAdd(abilityBonus[kStrength], level, w.extraDamage);
    combat.evasion = battleSkill == kRanger
                         ? WrapAdd(s.evasion, a.evasion)
                         : WrapAdd(abilityBonus[kAgility], level, s.evasion, a.evasion);
  } else {
    combat.attack = 0;
    combat.critical = CriticalBeforeMagic(weapon, kBaseCritical);
    combat.extraDamage = 0;
    combat.evasion = WrapAdd(s.evasion, a.evasion);
  }

  for (const auto field : kCombatFields) {
    combat.*field = WrapAdd(combat.*field, magicAdjust.*field);
  }
}

int CCharacter::GetBaseValue(int ability, int skill) const {
  if (ability >= kAbilityCount) return -1;
  const int bonus = ability < 0 ? 0 : abilityBonus[static_cast<std::size_t>(ability)];
  if (skill < 0) return bonus;
  if (skill < kSkillCount) {
    const int level = skillLevels[static_cast<std::size_t>(skill)];
    return level < 1 ? 0 : WrapAdd(bonus, level);
  }
  if (skill == kAdventurerLevelSkill) return WrapAdd(bonus, adventurerLevel);
  return -1;
}
