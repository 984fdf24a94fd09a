#pragma once
// The character file's 22 sections and 110 keys in the order of writing, each with the form of
// its value. VisitKeys walks them for Load, Save and the tests alike.

#include <array>
#include <cstddef>
#include <string_view>

#include "cp932/literal.h"
#include "rules/character.h"

namespace storage {

// The forms of the values.
struct AsQuotedText {};   // a text written between one pair of double quotes
struct AsText {};         // a text written unchanged
struct AsSex {};          // kMaleText or kFemaleText
struct AsBattleSkill {};  // the skill name of a battle skill, kNoBattleSkill for none
struct AsInteger {        // "%d"
  int fallback;
};
struct AsSlot {};      // "%d"; -1 when missing, and a number outside -1..4 loads as -1
struct AsCritical {};  // a weapon's critical value: "%d", or "+%d" when relative and not negative

namespace keys {
using namespace cp932::literals;

inline constexpr std::string_view kNoBattleSkill = "なし"_sj;

inline constexpr std::string_view kGeneral = "General";
inline constexpr std::string_view kStatus = "Status";
inline constexpr std::string_view kAbility = "Ability";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kBattle = "Battle";
inline constexpr std::string_view kCurrentEquipment = "CurrentEquipment";
inline constexpr std::array<std::string_view, kSlotCount> kWeaponSections = {
    "Wepon0", "Wepon1", "Wepon2", "Wepon3", "Wepon4"};
inline constexpr std::array<std::string_view, kSlotCount> kShieldSections = {
    "Shield0", "Shield1", "Shield2", "Shield3", "Shield4"};
inline constexpr std::array<std::string_view, kSlotCount> kArmorSections = {
    "Armor0", "Armor1", "Armor2", "Armor3", "Armor4"};
inline constexpr std::string_view kMagicalAdjust = "MagicalAdjust";

inline constexpr std::string_view kName = "名前"_sj;
inline constexpr std::string_view kRace = "種族"_sj;
inline constexpr std::string_view kOrigin = "出身"_sj;
inline constexpr std::string_view kSex = "性別"_sj;
inline constexpr std::string_view kAge = "年齢"_sj;
inline constexpr std::string_view kLifeDamage = "生命力ダメージ"_sj;
inline constexpr std::string_view kSpiritDamage = "精神力ダメージ"_sj;
inline constexpr std::string_view kExperience = "経験点"_sj;
inline constexpr std::string_view kBattleSkill = "使用技能"_sj;
inline constexpr std::string_view kCurrentWeapon = "武器"_sj;
inline constexpr std::string_view kCurrentShield = "盾"_sj;
inline constexpr std::string_view kCurrentArmor = "鎧"_sj;
inline constexpr std::string_view kWeaponName = "武器名"_sj;
inline constexpr std::string_view kShieldName = "盾名"_sj;
inline constexpr std::string_view kArmorName = "鎧名"_sj;
inline constexpr std::string_view kRequiredStrength = "必要筋力"_sj;
// The keys of the seven combat numbers, in the order of kCombatFields; a weapon, shield or armour
// uses some of them.
inline constexpr std::array<std::string_view, kCombatFields.size()> kCombatKeys = {
    "攻撃力修正"_sj, "打撃力"_sj, "クリティカル値"_sj, "追加ダメージ"_sj,
    "回避力修正"_sj, "防御力"_sj, "ダメージ減少"_sj};
inline constexpr std::string_view kAttack = kCombatKeys[0];
inline constexpr std::string_view kImpact = kCombatKeys[1];
inline constexpr std::string_view kCritical = kCombatKeys[2];
inline constexpr std::string_view kExtraDamage = kCombatKeys[3];
inline constexpr std::string_view kEvasion = kCombatKeys[4];
inline constexpr std::string_view kDefense = kCombatKeys[5];
inline constexpr std::string_view kDamageReduction = kCombatKeys[6];

// Calls visit(section, key, form, field) for each key in the order of writing; `Character` is
// CCharacter or const CCharacter, and field is the character's field (the weapon for a critical
// value).
template <typename Character, typename Visit>
void VisitKeys(Character& c, Visit&& visit) {
  visit(kGeneral, kName, AsQuotedText{}, c.name);
  visit(kGeneral, kRace, AsText{}, c.race);
  visit(kGeneral, kOrigin, AsText{}, c.origin);
  visit(kGeneral, kSex, AsSex{}, c.isMale);
  visit(kGeneral, kAge, AsInteger{0}, c.age);

  visit(kStatus, kLifeDamage, AsInteger{0}, c.lifeDamage);
  visit(kStatus, kSpiritDamage, AsInteger{0}, c.spiritDamage);
  visit(kStatus, kExperience, AsInteger{0}, c.experience);

  for (std::size_t i = 0; i < c.abilities.size(); ++i) {
    visit(kAbility, NameText(abilityNames[i]), AsInteger{0}, c.abilities[i]);
  }
  for (std::size_t i = 0; i < c.skillLevels.size(); ++i) {
    visit(kLevel, NameText(skillNames[i]), AsInteger{0}, c.skillLevels[i]);
  }

  visit(kBattle, kBattleSkill, AsBattleSkill{}, c.battleSkill);

  visit(kCurrentEquipment, kCurrentWeapon, AsSlot{}, c.currentWeapon);
  visit(kCurrentEquipment, kCurrentShield, AsSlot{}, c.currentShield);
  visit(kCurrentEquipment, kCurrentArmor, AsSlot{}, c.currentArmor);

  for (std::size_t n = 0; n < kSlotCount; ++n) {
    auto& w = c.weapons[n];
    const std::string_view section = kWeaponSections[n];
    visit(section, kWeaponName, AsText{}, w.name);
    visit(section, kRequiredStrength, AsInteger{0}, w.requiredStrength);
    visit(section, kAttack, AsInteger{0}, w.attack);
    visit(section, kImpact, AsInteger{0}, w.impact);
    visit(section, kCritical, AsCritical{}, w);
    visit(section, kExtraDamage, AsInteger{0}, w.extraDamage);
  }
  for (std::size_t n = 0; n < kSlotCount; ++n) {
    auto& s = c.shields[n];
    const std::string_view section = kShieldSections[n];
    visit(section, kShieldName, AsText{}, s.name);
    visit(section, kRequiredStrength, AsInteger{0}, s.requiredStrength);
    visit(section, kAttack, AsInteger{0}, s.attack);
    visit(section, kEvasion, AsInteger{0}, s.evasion);
  }
  for (std::size_t n = 0; n < kSlotCount; ++n) {
    auto& a = c.armors[n];
    const std::string_view section = kArmorSections[n];
    visit(section, kArmorName, AsText{}, a.name);
    visit(section, kRequiredStrength, AsInteger{0}, a.requiredStrength);
    visit(section, kEvasion, AsInteger{0}, a.evasion);
    visit(section, kDefense, AsInteger{0}, a.defense);
    visit(section, kDamageReduction, AsInteger{0}, a.damageReduction);
  }

  for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
    visit(kMagicalAdjust, kCombatKeys[i], AsInteger{0}, c.magicAdjust.*kCombatFields[i]);
  }
}

}  // namespace keys
}  // namespace storage
