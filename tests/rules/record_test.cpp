// The record's start state, Reset, and what Reset leaves for Recalculate.

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "rules/character.h"
#include "tests/rules/character_a.h"

namespace {

// Takes the common base, so weapons, shields and armours are checked alike, including fields that
// their kind does not add to the totals. Critical starts as absolute 0, not as a relative change
// of 0.
void ExpectStartEntry(const CEquipment& e) {
  EXPECT_EQ(e.name, "");
  const int numbers[] = {e.requiredStrength, e.attack,  e.impact,  e.critical,
                         e.extraDamage,      e.evasion, e.defense, e.damageReduction};
  for (const int n : numbers) EXPECT_EQ(n, 0);
  EXPECT_TRUE(e.criticalIsAbsolute);
}

void ExpectStartState(const CCharacter& c) {
  for (const int b : c.abilityBonus) EXPECT_EQ(b, 0);
  EXPECT_EQ(c.lifeResistance, 0);
  EXPECT_EQ(c.spiritResistance, 0);
  EXPECT_EQ(c.adventurerLevel, 0);
  // Critical is 0 here although the rules give 10 without a weapon: the start state is not a
  // recalculated one.
  EXPECT_EQ(TotalsOf(c), (Totals{{0, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(c.name, "");
  EXPECT_EQ(c.origin, "");
  EXPECT_EQ(c.race, "");
  EXPECT_EQ(c.age, 0);
  EXPECT_TRUE(c.isMale);
  EXPECT_EQ(c.lifeDamage, 0);
  EXPECT_EQ(c.spiritDamage, 0);
  EXPECT_EQ(c.experience, 0);
  for (const int a : c.abilities) EXPECT_EQ(a, 0);
  for (const int l : c.skillLevels) EXPECT_EQ(l, 0);
  EXPECT_EQ(c.battleSkill, -1);
  for (const auto& w : c.weapons) ExpectStartEntry(w);
  for (const auto& s : c.shields) ExpectStartEntry(s);
  for (const auto& a : c.armors) ExpectStartEntry(a);
  const CombatValues& m = c.magicAdjust;
  const int magic[] = {m.attack,  m.impact,  m.critical,       m.extraDamage,
                       m.evasion, m.defense, m.damageReduction};
  for (const int n : magic) EXPECT_EQ(n, 0);
  EXPECT_EQ(c.currentWeapon, -1);
  EXPECT_EQ(c.currentShield, -1);
  EXPECT_EQ(c.currentArmor, -1);
}

TEST(Record, StartsInTheStartState) {
  CCharacter c;
  ExpectStartState(c);
}

// Fields that MakeCharacterA may leave at their start value are changed by hand first, since a
// field that Reset forgot would otherwise pass unnoticed.
TEST(Record, ResetRestoresEveryFieldAndEveryEquipmentEntry) {
  CCharacter c;
  MakeCharacterA(c, kFighter);
  c.name = "x";
  c.origin = "y";
  c.race = "z";
  c.age = 30;
  c.isMale = false;
  c.lifeDamage = 4;
  c.spiritDamage = 5;
  c.experience = 3000;
  for (auto& w : c.weapons) {
    w.name = "w";
    w.requiredStrength = 7;
    w.defense = 3;
  }
  // Index 4 is the last entry, so a reset that stops one short is caught.
  c.shields[4].evasion = 2;
  c.armors[4].criticalIsAbsolute = false;
  c.magicAdjust = {1, 2, 3, 4, 5, 6, 7};
  c.Reset();
  ExpectStartState(c);
}

// Reset does not call Recalculate, so a caller that needs valid totals must do so itself. The
// second Reset shows that a computed 10 goes back to 0 as well.
TEST(Record, ResetLeavesTheCriticalAtZeroUntilRecalculated) {
  CCharacter c;
  EXPECT_EQ(c.combat.critical, 0);
  c.Recalculate();
  // Every other derived value of the start state already is what the rules give.
  EXPECT_EQ(TotalsOf(c), (Totals{{0, 0, 10, 0, 0, 0, 0}}));
  for (const int b : c.abilityBonus) EXPECT_EQ(b, 0);
  EXPECT_EQ(c.adventurerLevel, 0);
  EXPECT_EQ(c.lifeResistance, 0);
  EXPECT_EQ(c.spiritResistance, 0);
  c.Reset();
  EXPECT_EQ(c.combat.critical, 0);
}

TEST(Record, SelectedSlotTakesOnlyTheIndicesZeroToFour) {
  CCharacter c;
  for (const int index : {-1, 0, 4, 5, -2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(index);
    const bool inRange = index >= 0 && index <= 4;
    CWeapon* entry = SelectedSlot(c.weapons, index);
    // as_const checks the call on a const array too; both calls must return the address of the
    // same entry, not of a copy.
    const CWeapon* constEntry = SelectedSlot(std::as_const(c).weapons, index);
    // The index is converted and used only when it is in range, as the conditional operator
    // evaluates just the chosen side.
    EXPECT_EQ(entry, inRange ? &c.weapons[static_cast<std::size_t>(index)] : nullptr);
    EXPECT_EQ(constEntry, entry);
  }
}

}  // namespace
