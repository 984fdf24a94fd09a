/*
 * Copies the fields of CombatValues into an array by position and prints them with their names.
 */
#include "tests/support/totals.h"

#include <cstddef>

namespace test_support {

Totals TotalsOf(const CombatValues& v) {
  Totals t;
  // Index i must mean the same field here as in kNames below, or values print under wrong names.
  for (std::size_t i = 0; i < kCombatFields.size(); ++i) t.values[i] = v.*kCombatFields[i];
  return t;
}

std::ostream& operator<<(std::ostream& out, const Totals& t) {
  constexpr const char* kNames[] = {"attack",  "impact",  "critical",       "extraDamage",
                                    "evasion", "defense", "damageReduction"};
  for (std::size_t i = 0; i < t.values.size(); ++i) {
    out << (i ? ", " : "") << kNames[i] << ' ' << t.values[i];
  }
  return out;
}

}  // namespace test_support
