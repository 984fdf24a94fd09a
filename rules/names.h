#pragma once
// The ability and skill orders and their name tables, and the texts of the sex. Each name is a
// fixed 32-byte field holding the CP932 name followed by zero bytes; the character file uses
// them as keys.

#include <array>
#include <cstddef>
#include <string_view>

#include "cp932/literal.h"

inline constexpr int kAbilityCount = 6;
inline constexpr int kSkillCount = 10;

// Ability indices.
inline constexpr int kDexterity = 0;
inline constexpr int kAgility = 1;
inline constexpr int kIntelligence = 2;
inline constexpr int kStrength = 3;
inline constexpr int kLife = 4;
inline constexpr int kSpirit = 5;

// Skill indices; Fighter, Thief and Ranger are also the battle-skill codes.
inline constexpr int kFighter = 0;
inline constexpr int kThief = 1;
inline constexpr int kRanger = 2;
inline constexpr int kSage = 3;
inline constexpr int kBard = 4;
inline constexpr int kSorcerer = 5;
inline constexpr int kShaman = 6;
inline constexpr int kPriest = 7;
inline constexpr int kDragonPriest = 8;
inline constexpr int kDarkPriest = 9;

// -1 is "none" for the battle skill, the selected slots and the choices of a success roll.
inline constexpr int kNone = -1;

inline constexpr std::size_t kNameFieldSize = 32;
using NameField = std::array<char, kNameFieldSize>;

// The field of a CP932 name; a name that does not fit with its terminating zero fails the build.
consteval NameField MakeNameField(std::string_view name) {
  if (name.size() >= kNameFieldSize) throw "name longer than its field";
  NameField field{};
  for (std::size_t i = 0; i < name.size(); ++i) field[i] = name[i];
  return field;
}

// The name held in a field: its bytes up to the first zero.
constexpr std::string_view NameText(const NameField& field) {
  std::size_t length = 0;
  while (length < field.size() && field[length] != '\0') ++length;
  return {field.data(), length};
}

namespace names_detail {
using namespace cp932::literals;
inline constexpr std::array<NameField, kAbilityCount> kAbilityNames = {
    MakeNameField("器用度"_sj), MakeNameField("敏捷度"_sj), MakeNameField("知力"_sj),
    MakeNameField("筋力"_sj),   MakeNameField("生命力"_sj), MakeNameField("精神力"_sj)};
inline constexpr std::array<NameField, kSkillCount> kSkillNames = {
    MakeNameField("ファイター"_sj),
    MakeNameField("シーフ"_sj),
    MakeNameField("レンジャー"_sj),
    MakeNameField("セージ"_sj),
    MakeNameField("バード"_sj),
    MakeNameField("ソーサラー"_sj),
    MakeNameField("シャーマン"_sj),
    MakeNameField("プリースト"_sj),
    MakeNameField("ドラゴンプリースト"_sj),
    MakeNameField("ダークプリースト"_sj)};
inline constexpr std::string_view kMale = "男"_sj;
inline constexpr std::string_view kFemale = "女"_sj;
}  // namespace names_detail

// Indexed by ability index and skill index. Never written.
inline constexpr const std::array<NameField, kAbilityCount>& abilityNames =
    names_detail::kAbilityNames;
inline constexpr const std::array<NameField, kSkillCount>& skillNames = names_detail::kSkillNames;

// The texts of the sex (isMale true and false), as the sheet shows them and the file stores
// them.
inline constexpr std::string_view kMaleText = names_detail::kMale;
inline constexpr std::string_view kFemaleText = names_detail::kFemale;
