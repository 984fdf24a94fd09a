#include "online/ccfolia_piece.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cp932/codec.h"
#include "online/chat_palette.h"
#include "rules/character.h"
#include "rules/wrapping.h"

namespace {

using Json = nlohmann::ordered_json;  // the fields in the order a reader expects them

// Short labels of the parameters, from the sheet's and the combat window's words. Each is
// unique among the parameters and the two status bars, so a {label} in the room finds one
// value: the life and spirit scores are 生命 and 精神, since 生命力 and 精神力 are the bars.
constexpr std::array<std::string_view, kAbilityCount> kAbilityLabels = {"器用", "敏捷", "知力",
                                                                        "筋力", "生命", "精神"};
constexpr std::array<std::string_view, kAbilityCount> kBonusLabels = {"器用B", "敏捷B", "知力B",
                                                                      "筋力B", "生命B", "精神B"};
constexpr std::array<std::string_view, kSkillCount> kSkillLabels = {  // the sheet's headings
    "戦", "盗", "野", "賢", "吟", "魔", "精", "神", "竜", "暗"};
constexpr std::string_view kAdventurerLevelLabel = "冒険者";
constexpr std::string_view kLifeResistanceLabel = "生命抵抗";
constexpr std::string_view kSpiritResistanceLabel = "精神抵抗";
constexpr std::array<std::string_view, 7> kCombatLabels = {  // in kCombatFields order
    "攻修", "打撃", "クリ", "追ダ", "回修", "防御", "ダ減"};

Json Bar(std::string_view label, int score, int damage) {
  return Json{{"label", label}, {"value", WrapSubtract(score, damage)}, {"max", score}};
}

Json Param(std::string_view label, int value) {
  return Json{{"label", label}, {"value", std::to_string(value)}};
}

// Race, origin, age, sex and experience, a line each, labelled as on the sheet. An empty text
// has no line.
std::string Memo(const CCharacter& c) {
  std::string memo;
  const auto line = [&memo](std::string_view label, const std::string& value) {
    if (!memo.empty()) memo += '\n';
    memo.append(label).append("：").append(value);
  };
  if (!c.race.empty()) line("種族", cp932::ToUtf8(c.race));
  if (!c.origin.empty()) line("出身", cp932::ToUtf8(c.origin));
  line("年齢", std::to_string(c.age));
  line("性別", cp932::ToUtf8(c.isMale ? kMaleText : kFemaleText));
  line("経験点", std::to_string(c.experience));
  return memo;
}

Json Params(const CCharacter& c) {
  Json params = Json::array();
  for (std::size_t i = 0; i < kAbilityCount; ++i) {
    params.push_back(Param(kAbilityLabels[i], c.abilities[i]));
    params.push_back(Param(kBonusLabels[i], c.abilityBonus[i]));
  }
  for (std::size_t i = 0; i < kSkillCount; ++i) {
    if (c.skillLevels[i] < 1) continue;  // not learned
    params.push_back(Param(kSkillLabels[i], c.skillLevels[i]));
  }
  params.push_back(Param(kAdventurerLevelLabel, c.adventurerLevel));
  params.push_back(Param(kLifeResistanceLabel, c.lifeResistance));
  params.push_back(Param(kSpiritResistanceLabel, c.spiritResistance));
  for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
    params.push_back(Param(kCombatLabels[i], c.combat.*kCombatFields[i]));
  }
  return params;
}

}  // namespace

std::string CcfoliaPiece(const CCharacter& c) {
  Json data = Json::object();
  if (!c.name.empty()) data["name"] = cp932::ToUtf8(c.name);
  data["memo"] = Memo(c);
  data["status"] = Json::array({Bar("生命力", c.abilities[kLife], c.lifeDamage),
                                Bar("精神力", c.abilities[kSpirit], c.spiritDamage)});
  data["params"] = Params(c);
  data["commands"] = ChatPalette(c);
  const Json piece = {{"kind", "character"}, {"data", std::move(data)}};
  // The codec hands out valid UTF-8; should a byte ever slip through, it becomes U+FFFD rather
  // than an exception out of a menu command.
  return piece.dump(-1, ' ', false, Json::error_handler_t::replace);
}
