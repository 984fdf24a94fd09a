#pragma once
// The seven combat numbers, in the order of the file's keys and the windows' columns.

#include <array>

struct CombatValues {
  int attack = 0;           // added to a two-dice hit roll
  int impact = 0;           // power (row) of the rating table for damage
  int critical = 0;         // a damage roll that reaches it rolls again
  int extraDamage = 0;      // added to the damage from the table
  int evasion = 0;          // added to a two-dice evasion roll
  int defense = 0;          // power of the rating table for damage reduction
  int damageReduction = 0;  // added to the reduction from the table
};

// The fields of CombatValues in their order, for code that walks all seven.
inline constexpr std::array<int CombatValues::*, 7> kCombatFields = {
    &CombatValues::attack,         &CombatValues::impact,  &CombatValues::critical,
    &CombatValues::extraDamage,    &CombatValues::evasion, &CombatValues::defense,
    &CombatValues::damageReduction};
