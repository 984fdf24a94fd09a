#pragma once
// The one record of the player character: personal data, abilities, skills, equipment, the
// modifications by magic, and the values derived from them by the game's rules.

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "rules/combat_values.h"
#include "rules/equipment.h"
#include "rules/names.h"

inline constexpr int kSlotCount = 5;
// The skill argument of GetBaseValue that stands for the adventurer level.
inline constexpr int kAdventurerLevelSkill = 10;

class CCharacter {
 public:
  // The start state; the same as after Reset.
  CCharacter();
  CCharacter(const CCharacter&) = delete;
  CCharacter& operator=(const CCharacter&) = delete;
  virtual ~CCharacter();

  // Every field, all fifteen equipment entries included, back to its start value. Does not
  // recalculate: the derived fields become 0 (so combat.critical is 0, not 10).
  void Reset();

  // Derives abilityBonus, adventurerLevel, the resistances and the combat totals from the
  // inputs, and writes nothing else. A battle skill or slot out of range counts as none.
  void Recalculate();

  // The base value of a success roll: ability -1 (none) or 0..5, skill -1 (none), 0..9 or
  // kAdventurerLevelSkill; -1 when an argument is out of range.
  int GetBaseValue(int ability, int skill) const;

  // Reads a character file: Reset, every key with its default, Recalculate. Returns -1 for an
  // empty path, or for a file that exists but cannot be read (the character is then unchanged,
  // and *error tells why); 0 otherwise, a missing file included, with *error cleared.
  // Defined by the storage library; storage/storage_error.h lists the error codes.
  int Load(std::string_view path, std::error_code* error = nullptr);

  // Writes the character file atomically; changes only the lines of the keys it owns in an
  // existing file. Returns -1 for an empty path or when the file cannot be written (the old
  // file is then untouched, and *error tells why); 0 otherwise, with *error cleared.
  int Save(std::string_view path, std::error_code* error = nullptr) const;

  // Derived; never typed, never stored in the file.
  std::array<int, kAbilityCount> abilityBonus{};
  int lifeResistance = 0;
  int spiritResistance = 0;
  int adventurerLevel = 0;
  CombatValues combat;  // the totals

  // Inputs. Texts are CP932 bytes. Nothing checks a range.
  std::string name;
  std::string origin;
  std::string race;
  int age = 0;
  bool isMale = true;
  int lifeDamage = 0;
  int spiritDamage = 0;
  int experience = 0;
  std::array<int, kAbilityCount> abilities{};
  std::array<int, kSkillCount> skillLevels{};  // 0 or less: not learned
  int battleSkill = kNone;                     // kNone, kFighter, kThief or kRanger
  std::array<CWeapon, kSlotCount> weapons;
  std::array<CShield, kSlotCount> shields;
  std::array<CArmor, kSlotCount> armors;
  CombatValues magicAdjust;   // typed by the user, added to every total
  int currentWeapon = kNone;  // selected slot 0..4, or kNone
  int currentShield = kNone;
  int currentArmor = kNone;
};

// The entry of `entries` selected by `index`, or null when the index is outside 0..4.
template <typename Entry>
const Entry* SelectedSlot(const std::array<Entry, kSlotCount>& entries, int index) {
  return index >= 0 && index < kSlotCount ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

template <typename Entry>
Entry* SelectedSlot(std::array<Entry, kSlotCount>& entries, int index) {
  return index >= 0 && index < kSlotCount ? &entries[static_cast<std::size_t>(index)] : nullptr;
}
