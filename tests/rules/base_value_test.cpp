// GetBaseValue, the base value of a success roll, over its whole table.

#include <gtest/gtest.h>

#include <climits>

#include "rules/character.h"
#include "tests/rules/character_a.h"

namespace {

TEST(GetBaseValue, CharacterA) {
  CCharacter c;
  MakeCharacterA(c, kFighter);  // bonuses 2 2 1 3 3 1, Sage 1, Bard 0, adventurer level 3
  struct Case {
    int ability;
    int skill;
    int expected;
  };
  // Rows combine bonus and level: kDexterity with kFighter is 2 + 3 = 5. A level 0 skill gives 0
  // even with an ability, so kIntelligence with kBard is 0 and not the bonus 1.
  const Case cases[] = {
      {kIntelligence, kSage, 2},
      {kNone, kSage, 1},
      {kIntelligence, kBard, 0},
      {kIntelligence, kNone, 1},
      {kNone, kNone, 0},
      {kDexterity, kAdventurerLevelSkill, 5},
      {kNone, kAdventurerLevelSkill, 3},
      {6, kNone, -1},
      {6, kAdventurerLevelSkill, -1},
      {kDexterity, 11, -1},
      {kDexterity, kFighter, 5},
  };
  for (const Case& k : cases) {
    // The expectation is shared by all rows, so the trace is what tells a failing row apart.
    SCOPED_TRACE(testing::Message() << k.ability << ", " << k.skill);
    EXPECT_EQ(c.GetBaseValue(k.ability, k.skill), k.expected);
  }
}

// One row per cell of the rule's table, with arguments at both ends of each range.
TEST(GetBaseValue, EveryCellOfTheTable) {
  CCharacter c;
  // Bonuses are a sixth of the score, truncated toward zero: -13 gives -2, where rounding down
  // would give -3.
  c.abilities = {-13, 6, 12, 18, 24, 30};  // bonuses -2 1 2 3 4 5
  // The highest level sits in the last slot, so the adventurer level is 9 only if the search for
  // the maximum reaches the end.
  c.skillLevels = {4, 1, 0, -2, 0, 0, 0, 0, 0, 9};
  c.Recalculate();  // adventurer level 9
  struct Case {
    const char* cell;
    int ability;
    int skill;
    int expected;
  };
  // Any negative argument counts as none, not just kNone. An ability of 6 or a skill of 11 yields
  // -1, and that check wins over the 0 for an unlearned skill. A negative result can also be a
  // plain bonus, as in the -2 row.
  const Case cases[] = {
      {"no skill, no ability", kNone, kNone, 0},
      {"no skill, most negative arguments", INT_MIN, INT_MIN, 0},
      {"no skill, ability 0", 0, -1, -2},
      {"no skill, ability 5", 5, -5, 5},
      {"no skill, ability 6", 6, -1, -1},
      {"learned skill, no ability", kNone, kFighter, 4},
      {"learned skill 9, no ability", -7, kDarkPriest, 9},
      {"learned skill, ability", kSpirit, kThief, 6},
      {"learned skill, negative bonus", kDexterity, kFighter, 2},
      {"learned skill, ability 6", 6, kFighter, -1},
      {"unlearned skill, no ability", kNone, kRanger, 0},
      {"unlearned skill, ability", kSpirit, kRanger, 0},
      {"negative level, ability", kSpirit, kSage, 0},
      {"unlearned skill, ability 6", INT_MAX, kRanger, -1},
      {"adventurer level, no ability", kNone, kAdventurerLevelSkill, 9},
      {"adventurer level, ability", kStrength, kAdventurerLevelSkill, 12},
      {"adventurer level, ability 6", 6, kAdventurerLevelSkill, -1},
      {"skill 11, no ability", kNone, 11, -1},
      {"skill 11, ability", 0, 11, -1},
      {"skill INT_MAX, ability 6", 6, INT_MAX, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cell);
    EXPECT_EQ(c.GetBaseValue(k.ability, k.skill), k.expected);
  }
}

TEST(GetBaseValue, AdventurerLevelAfterResetIsZeroForEveryAbility) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  c.Reset();
  // Starts at -1 to include the case without an ability.
  for (int ability = -1; ability <= 5; ++ability) {
    SCOPED_TRACE(ability);
    EXPECT_EQ(c.GetBaseValue(ability, kAdventurerLevelSkill), 0);
  }
}

TEST(GetBaseValue, ReadsTheBonusesAsTheLastRecalculateLeftThem) {
  CCharacter c;
  c.abilities[kDexterity] = 18;
  c.skillLevels[kFighter] = 2;
  // The level is read directly from skillLevels, while the bonus is still 0, so 0 + 2 = 2.
  // Recalculate then derives 18 / 6 = 3, giving 5.
  EXPECT_EQ(c.GetBaseValue(kDexterity, kFighter), 2);  // bonus not derived yet
  c.Recalculate();
  EXPECT_EQ(c.GetBaseValue(kDexterity, kFighter), 5);
}

TEST(GetBaseValue, ExtremeBonusPlusLevelWraps) {
  CCharacter c;
  c.abilities[kDexterity] = INT_MAX;
  c.skillLevels[kFighter] = INT_MAX;
  c.Recalculate();
  // INT_MAX / 6 is 357913941. The sum is written in unsigned arithmetic because signed overflow is
  // undefined; converted back to int it is -1789569708.
  EXPECT_EQ(c.GetBaseValue(kDexterity, kFighter), static_cast<int>(357913941u + 2147483647u));
  // The adventurer level is the highest skill level, here also INT_MAX, so the same sum results.
  EXPECT_EQ(c.GetBaseValue(kDexterity, kAdventurerLevelSkill),
            static_cast<int>(357913941u + 2147483647u));
}

}  // namespace
