#include "rules/character.h"

#include "rules/battle_skill.h"
#include "rules/wrapping.h"

namespace {

constexpr int kBonusDivisor = 6;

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

  // A battle skill without a level counts as none; its terms are then those of no skill.
  const CombatValues terms = BattleSkillTerms(*this, skillPath ? battleSkill : kNone);
  // Without a battle skill neither the weapon's nor the shield's attack counts, nor the
  // weapon's extra damage.
  combat.attack = skillPath ? WrapAdd(terms.attack, w.attack, s.attack) : 0;
  combat.impact = w.impact;
  combat.critical = CriticalBeforeMagic(weapon, terms.critical);
  combat.extraDamage = skillPath ? WrapAdd(terms.extraDamage, w.extraDamage) : 0;
  combat.evasion = WrapAdd(terms.evasion, s.evasion, a.evasion);
  combat.defense = a.defense;
  combat.damageReduction = WrapAdd(terms.damageReduction, a.damageReduction);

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
