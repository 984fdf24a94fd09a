#pragma once
// The labels under which the pieces of every online room hold the character's values, from the
// sheet's and the combat window's words. UTF-8. Each is unique within a piece, so a {label} in a
// room's chat line finds one value: the life and spirit scores are 生命 and 精神, since 生命力 and
// 精神力 are the two bars (current and maximum).

#include <array>
#include <string_view>

#include "rules/combat_values.h"
#include "rules/names.h"

namespace piece_labels {

inline constexpr std::string_view kLifeBar = "生命力";
inline constexpr std::string_view kSpiritBar = "精神力";

inline constexpr std::string_view kRace = "種族";
inline constexpr std::string_view kOrigin = "出身";
inline constexpr std::string_view kAge = "年齢";
inline constexpr std::string_view kSex = "性別";
inline constexpr std::string_view kExperience = "経験点";

inline constexpr std::array<std::string_view, kAbilityCount> kAbilities = {"器用", "敏捷", "知力",
                                                                           "筋力", "生命", "精神"};
inline constexpr std::array<std::string_view, kAbilityCount> kBonuses = {"器用B", "敏捷B", "知力B",
                                                                         "筋力B", "生命B", "精神B"};
inline constexpr std::array<std::string_view, kSkillCount> kSkills = {  // the sheet's headings
    "戦", "盗", "野", "賢", "吟", "魔", "精", "神", "竜", "暗"};
inline constexpr std::string_view kAdventurerLevel = "冒険者";
inline constexpr std::string_view kLifeResistance = "生命抵抗";
inline constexpr std::string_view kSpiritResistance = "精神抵抗";
inline constexpr std::array<std::string_view, kCombatFields.size()> kCombatTotals = {
    "攻修", "打撃", "クリ", "追ダ", "回修", "防御", "ダ減"};  // in kCombatFields order

}  // namespace piece_labels
