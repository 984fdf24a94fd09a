#pragma once
// The seven combat totals (or any seven CombatValues) compared as one value, so that a failing
// comparison prints all seven by name.

#include <array>
#include <ostream>

#include "rules/character.h"

namespace test_support {

struct Totals {
  // In the order of kCombatFields: attack, impact, critical, extraDamage, evasion, defense,
  // damageReduction.
  std::array<int, 7> values{};
  bool operator==(const Totals&) const = default;
};

Totals TotalsOf(const CombatValues& v);
inline Totals TotalsOf(const CCharacter& c) { return TotalsOf(c.combat); }

// "attack 8, impact 15, critical 9, ...".
std::ostream& operator<<(std::ostream& out, const Totals& t);

}  // namespace test_support
