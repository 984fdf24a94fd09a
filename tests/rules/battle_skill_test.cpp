// The battle skill's own terms: the base critical and the skill row of the equipment window.

#include <gtest/gtest.h>

#include <climits>

#include "rules/battle_skill.h"
#include "tests/rules/character_a.h"

namespace {

TEST(BattleSkill, BaseCriticalIsNineForTheThiefOnly) {
  const std::pair<int, int> cases[] = {{kThief, 9}, {kFighter, 10}, {kRanger, 10}, {kNone, 10},
                                       {kSage, 10}, {-2, 10},       {INT_MAX, 10}, {INT_MIN, 10}};
  for (const auto& [code, base] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(BaseCritical(code), base);
  }
}

// Character A: dexterity, agility and strength bonuses 2, 2, 3; Fighter 3, Thief 2, Ranger 1;
// adventurer level 3.
TEST(BattleSkill, TermsFromTheCodeAloneWhateverTheLevel) {
  struct Case {
    const char* name;
    int battleSkill;
    int levelSkill;  // this skill's level is set to `level` before the terms are read
    int level;
    Totals terms;  // attack, impact, critical, extraDamage, evasion, defense, damageReduction
  };
  const Case cases[] = {
      {"Fighter", kFighter, kFighter, 3, {{5, 0, 10, 6, 5, 0, 3}}},
      {"Thief", kThief, kThief, 2, {{4, 0, 9, 5, 4, 0, 3}}},
      {"Ranger: no evasion term", kRanger, kRanger, 1, {{3, 0, 10, 4, 0, 0, 3}}},
      {"none", kNone, kFighter, 3, {{0, 0, 10, 0, 0, 0, 3}}},
      {"code 3 counts as none", 3, kFighter, 3, {{0, 0, 10, 0, 0, 0, 3}}},
      {"code INT_MIN counts as none", INT_MIN, kFighter, 3, {{0, 0, 10, 0, 0, 0, 3}}},
      {"Fighter at level 0: its bases", kFighter, kFighter, 0, {{2, 0, 10, 3, 2, 0, 2}}},
      {"Thief at level 0: still 9", kThief, kThief, 0, {{2, 0, 9, 3, 2, 0, 3}}},
      {"Thief at level -3", kThief, kThief, -3, {{-1, 0, 9, 0, -1, 0, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CCharacter c;
    MakeCharacterA(c, k.battleSkill);
    c.skillLevels[static_cast<std::size_t>(k.levelSkill)] = k.level;
    c.Recalculate();
    EXPECT_EQ(TotalsOf(BattleSkillTerms(c, k.battleSkill)), k.terms);
  }
}

TEST(BattleSkill, TermsReadTheBonusesAndLevelAsTheyStand) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  c.abilityBonus = {INT_MAX, 0, 0, -7, 0, 0};  // not recalculated
  c.adventurerLevel = 12;
  EXPECT_EQ(TotalsOf(BattleSkillTerms(c, kFighter)),
            (Totals{{INT_MIN + 2, 0, 10, -4, 3, 0, 12}}));  // wraps
}

}  // namespace
