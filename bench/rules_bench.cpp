// Recalculate and GetBaseValue on a fully equipped character.

#include <benchmark/benchmark.h>

#include "rules/character.h"

namespace {

void Equip(CCharacter& c) {
  c.abilities = {15, 14, 9, 18, 20, 7};
  c.skillLevels = {3, 2, 1, 1, 0, 0, 0, 0, 0, 0};
  c.battleSkill = kFighter;
  c.weapons[0].attack = 1;
  c.weapons[0].impact = 15;
  c.weapons[0].critical = -1;
  c.weapons[0].criticalIsAbsolute = false;
  c.shields[0].attack = 1;
  c.shields[0].evasion = 1;
  c.armors[0].evasion = -1;
  c.armors[0].defense = 12;
  c.magicAdjust.attack = 1;
  c.currentWeapon = c.currentShield = c.currentArmor = 0;
}

void BM_Recalculate(benchmark::State& state) {
  CCharacter c;
  Equip(c);
  int skill = 0;
  for (auto _ : state) {
    c.battleSkill = skill;  // walk all four paths
    // After kRanger the index returns to kNone, so each later lap also times a character with no
    // battle skill.
    skill = skill == kRanger ? kNone : skill + 1;
    c.Recalculate();
    // Nothing reads the result, so this keeps the compiler from dropping the work being timed.
    benchmark::DoNotOptimize(c.combat);
  }
}
BENCHMARK(BM_Recalculate);

void BM_GetBaseValue(benchmark::State& state) {
  CCharacter c;
  Equip(c);
  // Done once before the loop, so its cost stays out of the timing.
  c.Recalculate();
  int ability = -1;
  int skill = -1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.GetBaseValue(ability, skill));
    // The skill is the inner counter: once past kAdventurerLevelSkill it restarts at -1 and the
    // ability moves on by one.
    if (++skill > kAdventurerLevelSkill) {
      skill = -1;
      ability = ability == kSpirit ? kNone : ability + 1;
    }
  }
}
BENCHMARK(BM_GetBaseValue);

}  // namespace
