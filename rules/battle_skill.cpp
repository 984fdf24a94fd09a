/*
 * Computes a battle skill's share of the combat totals from the character's current derived
 * fields, so Recalculate must refresh the bonuses and adventurer level before calling it.
 */
#include "rules/battle_skill.h"

#include "rules/character.h"
#include "rules/wrapping.h"

CombatValues BattleSkillTerms(const CCharacter& c, int battleSkill) {
  CombatValues terms;
  terms.critical = BaseCritical(battleSkill);
  terms.damageReduction = c.adventurerLevel;
  // Keeps kNone (-1) from indexing skillLevels.
  if (battleSkill < kFighter || battleSkill > kRanger) return terms;
  const int level = c.skillLevels[static_cast<std::size_t>(battleSkill)];
  terms.attack = WrapAdd(c.abilityBonus[kDexterity], level);
  terms.extraDamage = WrapAdd(c.abilityBonus[kStrength], level);
  terms.evasion = battleSkill == kRanger ? 0 : WrapAdd(c.abilityBonus[kAgility], level);
  return terms;
}
