#pragma once
// Character A, the worked example of the rules, and its combat totals compared as one.

#include <ostream>

#include "rules/character.h"
#include "support/characters.h"

using test_support::MakeCharacterA;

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
