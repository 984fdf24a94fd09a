#pragma once
// The battle skill's own part of the combat totals: its base critical value, and the terms it
// adds before equipment and magic. Recalculate builds the totals on them, and the equipment
// window shows them as its skill row.

#include "rules/combat_values.h"
#include "rules/names.h"

class CCharacter;

inline constexpr int kBaseCritical = 10;  // Fighter, Ranger and no battle skill
inline constexpr int kThiefBaseCritical = 9;

// The base critical value of a battle-skill code: 9 for the Thief, 10 for any other code.
constexpr int BaseCritical(int battleSkill) {
  return battleSkill == kThief ? kThiefBaseCritical : kBaseCritical;
}

// The terms of `battleSkill` for character `c`, from the code alone (its level is not tested):
// for Fighter, Thief and Ranger, attack = dexterity bonus + level, extraDamage = strength bonus
// + level, evasion = agility bonus + level (0 for the Ranger); for any other code 0 each. The
// critical is BaseCritical, damageReduction the adventurer level, impact and defense 0. Reads
// abilityBonus, skillLevels and adventurerLevel as they stand.
CombatValues BattleSkillTerms(const CCharacter& c, int battleSkill);
