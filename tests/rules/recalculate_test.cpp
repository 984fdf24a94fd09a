// The derived values: bonuses, adventurer level, resistances and the combat totals on every path.

#include <gtest/gtest.h>

#include <climits>

#include "rules/character.h"
#include "tests/rules/character_a.h"

namespace {

// A resistance is an ability bonus plus the adventurer level: at level 3, a bonus of 3 gives life
// 6 and a bonus of 1 gives spirit 4. The adventurer level is the highest skill level, Fighter's 3
// here.
TEST(Recalculate, CharacterABonusesLevelAndResistances) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  EXPECT_EQ(c.abilityBonus, (std::array<int, 6>{2, 2, 1, 3, 3, 1}));
  EXPECT_EQ(c.adventurerLevel, 3);
  EXPECT_EQ(c.lifeResistance, 6);
  EXPECT_EQ(c.spiritResistance, 4);
}

// Skill terms come on top of equipment and magic. Fighter attack 8 is level 3 + dexterity bonus 2
// + 2 from weapon and shield + 1 from magic. Evasion 5 is level 3 + agility bonus 2, as the
// shield's +1 and the armour's -1 cancel out. Without a skill, attack keeps only the magic 1,
// while impact, defense and damage reduction stay the same.
TEST(Recalculate, CharacterATotalsOnEachBattleSkillPath) {
  struct Case {
    const char* path;
    int battleSkill;
    Totals totals;
  };
  const Case cases[] = {
      {"Fighter", kFighter, {{8, 15, 9, 6, 5, 12, 3}}},
      {"Thief", kThief, {{7, 15, 8, 5, 4, 12, 3}}},
      {"Ranger", kRanger, {{6, 15, 9, 4, 0, 12, 3}}},
      {"none", kNone, {{1, 15, 9, 0, 0, 12, 3}}},
      {"code 3 counts as none", 3, {{1, 15, 9, 0, 0, 12, 3}}},
      {"code -2 counts as none", -2, {{1, 15, 9, 0, 0, 12, 3}}},
      {"code INT_MAX counts as none", INT_MAX, {{1, 15, 9, 0, 0, 12, 3}}},
      {"code INT_MIN counts as none", INT_MIN, {{1, 15, 9, 0, 0, 12, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    CCharacter c;
    MakeCharacterA(c, k.battleSkill);
    EXPECT_EQ(TotalsOf(c), k.totals);
    EXPECT_EQ(c.battleSkill, k.battleSkill);  // never corrected
  }
}

// BattleSkillTerms still returns the bonuses for a Fighter at level 0, so Recalculate must look at
// the level before it uses them. Damage reduction also drops to 2 because it follows the
// adventurer level, now set by Thief 2.
TEST(Recalculate, BattleSkillWithoutLevelTakesTheNoSkillPath) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  c.skillLevels[kFighter] = 0;
  c.Recalculate();
  EXPECT_EQ(c.adventurerLevel, 2);
  EXPECT_EQ(c.lifeResistance, 5);
  EXPECT_EQ(c.spiritResistance, 3);
  EXPECT_EQ(TotalsOf(c), (Totals{{1, 15, 9, 0, 0, 12, 2}}));
  EXPECT_EQ(c.battleSkill, kFighter);

  c.skillLevels[kFighter] = -4;  // a negative level is no level either
  c.Recalculate();
  EXPECT_EQ(TotalsOf(c), (Totals{{1, 15, 9, 0, 0, 12, 2}}));
}

// The armour stays selected, so defense keeps its 12 and evasion is 5 with the armour's -1. Attack
// 6 is the Fighter's 5 plus magic 1, and critical returns to the base 10 without the weapon's -1.
TEST(Recalculate, NothingSelectedContributesNothing) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  c.currentWeapon = -1;
  c.currentShield = -1;
  c.Recalculate();
  EXPECT_EQ(TotalsOf(c), (Totals{{6, 0, 10, 6, 4, 12, 3}}));
}

TEST(Recalculate, SlotsOutOfRangeCountAsNoneAndKeepTheirValue) {
  CCharacter reference;
  MakeCharacterA(reference, kFighter);
  reference.currentWeapon = reference.currentShield = reference.currentArmor = -1;
  reference.Recalculate();
  // 5 is the first index past the five entries and -2 the first value below the regular "none" of
  // -1. A check for -1 alone would read outside the arrays.
  for (const int slot : {5, -2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(slot);
    CCharacter c;
    MakeCharacterA(c, kFighter);
    c.currentWeapon = c.currentShield = c.currentArmor = slot;
    c.Recalculate();
    EXPECT_EQ(TotalsOf(c), TotalsOf(reference));
    EXPECT_EQ(c.currentWeapon, slot);
    EXPECT_EQ(c.currentShield, slot);
    EXPECT_EQ(c.currentArmor, slot);
  }
}

// An absolute weapon critical replaces the skill's base, a relative one is added to it, and
// without a weapon the base stands alone. Relative -1 on the Thief path ends at 9 - 1 + 2 = 10
// with magic. A Thief without a level gets base 10, not 9, because the no-skill path is taken.
TEST(Recalculate, CriticalAbsoluteRelativeAndWithoutWeapon) {
  struct Case {
    const char* what;
    int battleSkill;
    int thiefLevel;
    int weaponSlot;
    int weaponCritical;
    bool absolute;
    int expected;  // before the magic critical of 2
  };
  const Case cases[] = {
      {"absolute 11, Fighter", kFighter, 2, 0, 11, true, 11},
      {"absolute 11, Thief", kThief, 2, 0, 11, true, 11},
      {"absolute 11, Ranger", kRanger, 2, 0, 11, true, 11},
      {"absolute 11, none", kNone, 2, 0, 11, true, 11},
      {"start values: absolute 0", kFighter, 2, 0, 0, true, 0},
      {"relative -1 on the Thief base 9", kThief, 2, 0, -1, false, 8},
      {"relative +2 on the Fighter base 10", kFighter, 2, 0, 2, false, 12},
      {"no weapon, Thief", kThief, 2, -1, 0, true, 9},
      {"no weapon, Fighter", kFighter, 2, -1, 0, true, 10},
      {"no weapon, Ranger", kRanger, 2, -1, 0, true, 10},
      {"no weapon, none", kNone, 2, -1, 0, true, 10},
      {"no weapon, Thief at level 0", kThief, 0, -1, 0, true, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CCharacter c;
    MakeCharacterA(c, k.battleSkill);
    c.skillLevels[kThief] = k.thiefLevel;
    c.currentWeapon = k.weaponSlot;
    // Entry 0 is filled even when no weapon is selected. Those rows hold an absolute 0 there, so
    // reading the entry by mistake would give 2 instead of 11 or 12.
    c.weapons[0].critical = k.weaponCritical;
    c.weapons[0].criticalIsAbsolute = k.absolute;
    c.magicAdjust.critical = 2;
    c.Recalculate();
    EXPECT_EQ(c.combat.critical, k.expected + 2);
  }
}

TEST(Recalculate, MagicIsAddedOnEveryPath) {
  CCharacter c;
  MakeCharacterA(c, kNone);
  EXPECT_EQ(c.combat.attack, 1);  // from magic alone
  // Seven different values reveal a magic field added to the wrong total. Against the "none"
  // totals above, impact is 15 + 2, critical 9 + 3, defense 12 + 6 and damage reduction 3 + 7.
  c.magicAdjust = {1, 2, 3, 4, 5, 6, 7};
  c.Recalculate();
  EXPECT_EQ(TotalsOf(c), (Totals{{1, 17, 12, 4, 5, 18, 10}}));
}

// A bonus is the score divided by 6 with the fraction dropped, so 11 gives 1 and 12 gives 2. The
// negative rows tell this from rounding down: -5 gives 0 rather than -1, and -7 gives -1 rather
// than -2.
TEST(Recalculate, BonusesTruncateTowardZero) {
  struct Case {
    int score;
    int bonus;
  };
  const Case cases[] = {{11, 1},
                        {12, 2},
                        {5, 0},
                        {0, 0},
                        {-5, 0},
                        {-6, -1},
                        {-7, -1},
                        {INT_MAX, 357913941},
                        {INT_MIN, -357913941}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.score);
    CCharacter c;
    c.abilities.fill(k.score);
    c.Recalculate();
    for (const int b : c.abilityBonus) EXPECT_EQ(b, k.bonus);
  }
}

TEST(Recalculate, AdventurerLevelIsTheHighestOfAllTenSkills) {
  CCharacter c;
  c.skillLevels = {-3, -1, 0, 0, 0, 0, 0, 0, 0, -9};
  c.Recalculate();
  EXPECT_EQ(c.adventurerLevel, 0);  // never negative
  c.skillLevels[kDarkPriest] = 7;   // not a battle skill, still counts
  c.Recalculate();
  EXPECT_EQ(c.adventurerLevel, 7);
  c.skillLevels.fill(-2);  // no level at all above 0
  c.Recalculate();
  EXPECT_EQ(c.adventurerLevel, 0);
}

// The fields each kind uses hold values of their own and the others 5000, so a term that is
// missing, or read from the wrong entry or field, shows in the totals.
TEST(Recalculate, EachEntryCountsItsOwnFieldsOnEachPath) {
  struct Case {
    const char* path;
    int battleSkill;
    Totals totals;
  };
  const Case cases[] = {
      {"Fighter", kFighter, {{111, 200, 13, 401, 51, 40, 51}}},
      {"Thief: base 9", kThief, {{111, 200, 12, 401, 51, 40, 51}}},
      {"Ranger: no evasion term", kRanger, {{111, 200, 13, 401, 50, 40, 51}}},
      {"none: no attack or extra damage at all", kNone, {{0, 200, 13, 0, 50, 40, 51}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    CCharacter c;
    // kNone is negative and cannot index the levels, so Sage takes the level 1 instead. That keeps
    // the adventurer level at 1 on all four paths, and damage reduction at 1 + 50 = 51.
    c.skillLevels[static_cast<std::size_t>(k.battleSkill < 0 ? kSage : k.battleSkill)] = 1;
    c.battleSkill = k.battleSkill;
    c.currentWeapon = 1;
    c.currentShield = 2;
    c.currentArmor = 3;
    CWeapon& w = c.weapons[1];
    CShield& s = c.shields[2];
    CArmor& a = c.armors[3];
    // The casts give the list one element type; pointers to three different classes would not
    // deduce an initializer list.
    for (CEquipment* e : {static_cast<CEquipment*>(&w), static_cast<CEquipment*>(&s),
                          static_cast<CEquipment*>(&a)}) {
      e->attack = e->impact = e->critical = e->extraDamage = 5000;  // unused unless set below
      e->evasion = e->defense = e->damageReduction = 5000;
    }
    // These must follow the loop, which would overwrite them with 5000. All abilities are 0, so
    // the Fighter's attack is 1 + 100 + 10 = 111, and evasion is 1 + 20 + 30 = 51, or 50 without
    // the skill's level.
    w.attack = 100;
    w.impact = 200;
    w.critical = 3;
    w.criticalIsAbsolute = false;
    w.extraDamage = 400;
    s.attack = 10;
    s.evasion = 20;
    a.evasion = 30;
    a.defense = 40;
    a.damageReduction = 50;
    c.Recalculate();
    EXPECT_EQ(c.adventurerLevel, 1);
    EXPECT_EQ(TotalsOf(c), k.totals);
  }
}

// Sums must be formed in unsigned arithmetic, since signed overflow is undefined in C++. The
// expected values are built the same way and converted back to int at the end.
TEST(Recalculate, ExtremeInputsWrapAroundWithoutUndefinedBehaviour) {
  CCharacter c;
  c.abilities.fill(INT_MAX);
  c.skillLevels.fill(INT_MAX);
  c.battleSkill = kFighter;
  c.currentWeapon = c.currentShield = c.currentArmor = 4;
  for (CEquipment* e :
       {static_cast<CEquipment*>(&c.weapons[4]), static_cast<CEquipment*>(&c.shields[4]),
        static_cast<CEquipment*>(&c.armors[4])}) {
    e->attack = e->impact = e->critical = e->extraDamage = INT_MAX;
    e->evasion = e->defense = e->damageReduction = INT_MAX;
  }
  // A relative critical makes the weapon's value part of a sum with the base and magic; an
  // absolute one would leave the base out. The flag also holds for the second half of the test.
  c.weapons[4].criticalIsAbsolute = false;
  c.magicAdjust = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  c.Recalculate();
  // attack: bonus 357913941 + INT_MAX + INT_MAX + INT_MAX + magic INT_MAX, modulo 2^32.
  EXPECT_EQ(c.combat.attack, static_cast<int>(357913941u + 4u * 2147483647u));
  EXPECT_EQ(c.lifeResistance, static_cast<int>(357913941u + 2147483647u));

  for (auto& v : c.abilities) v = INT_MIN;
  c.skillLevels.fill(INT_MIN);
  // One level above 0 is needed to reach the Thief path; with INT_MIN everywhere the base would be
  // 10. It also makes the adventurer level 1.
  c.skillLevels[kThief] = 1;
  c.battleSkill = kThief;
  for (CEquipment* e :
       {static_cast<CEquipment*>(&c.weapons[4]), static_cast<CEquipment*>(&c.shields[4]),
        static_cast<CEquipment*>(&c.armors[4])}) {
    e->attack = e->impact = e->critical = e->extraDamage = INT_MIN;
    e->evasion = e->defense = e->damageReduction = INT_MIN;
  }
  c.magicAdjust = {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  c.Recalculate();
  // The two INT_MIN terms, weapon and magic, add up to 2^32 and vanish, which leaves the base 9.
  // In evasion three of them remain, from shield, armour and magic, so one 2^31 is left over.
  EXPECT_EQ(c.combat.critical, static_cast<int>(9u + 0x80000000u + 0x80000000u));
  EXPECT_EQ(c.combat.evasion,
            static_cast<int>(static_cast<unsigned>(-357913941) + 1u + 3u * 0x80000000u));
}

}  // namespace
