#pragma once
// Character A, the worked example of the rules: scores 15 14 9 18 20 7; Fighter 3, Thief 2,
// Ranger 1, Sage 1; weapon, shield and armour in slot 0; a magic attack of 1.

#include "rules/character.h"

inline void MakeCharacterA(CCharacter& c, int battleSkill) {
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

// The totals in the order attack, impact, critical, extraDamage, evasion, defense,
// damageReduction.
struct Totals {
  int values[7];
};

inline Totals TotalsOf(const CCharacter& c) {
  const CombatValues& v = c.combat;
  return {{v.attack, v.impact, v.critical, v.extraDamage, v.evasion, v.defense, v.damageReduction}};
}

inline bool operator==(const Totals& a, const Totals& b) {
  for (int i = 0; i < 7; ++i) {
    if (a.values[i] != b.values[i]) return false;
  }
  return true;
}

inline std::ostream& operator<<(std::ostream& out, const Totals& t) {
  for (int i = 0; i < 7; ++i) out << (i ? ", " : "") << t.values[i];
  return out;
}
