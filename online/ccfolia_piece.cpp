#include "online/ccfolia_piece.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "cp932/codec.h"
#include "online/chat_palette.h"
#include "online/piece_labels.h"
#include "rules/character.h"
#include "rules/wrapping.h"

namespace {

using Json = nlohmann::ordered_json;  // the fields in the order a reader expects them
namespace labels = piece_labels;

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
  if (!c.race.empty()) line(labels::kRace, cp932::ToUtf8(c.race));
  if (!c.origin.empty()) line(labels::kOrigin, cp932::ToUtf8(c.origin));
  line(labels::kAge, std::to_string(c.age));
  line(labels::kSex, cp932::ToUtf8(c.isMale ? kMaleText : kFemaleText));
  line(labels::kExperience, std::to_string(c.experience));
  return memo;
}

Json Params(const CCharacter& c) {
  Json params = Json::array();
  for (std::size_t i = 0; i < kAbilityCount; ++i) {
    params.push_back(Param(labels::kAbilities[i], c.abilities[i]));
    params.push_back(Param(labels::kBonuses[i], c.abilityBonus[i]));
  }
  for (std::size_t i = 0; i < kSkillCount; ++i) {
    if (c.skillLevels[i] < 1) continue;  // not learned
    params.push_back(Param(labels::kSkills[i], c.skillLevels[i]));
  }
  params.push_back(Param(labels::kAdventurerLevel, c.adventurerLevel));
  params.push_back(Param(labels::kLifeResistance, c.lifeResistance));
  params.push_back(Param(labels::kSpiritResistance, c.spiritResistance));
  for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
    params.push_back(Param(labels::kCombatTotals[i], c.combat.*kCombatFields[i]));
  }
  return params;
}

}  // namespace

std::string CcfoliaPiece(const CCharacter& c) {
  Json data = Json::object();
  if (!c.name.empty()) data["name"] = cp932::ToUtf8(c.name);
  data["memo"] = Memo(c);
  data["status"] = Json::array({Bar(labels::kLifeBar, c.abilities[kLife], c.lifeDamage),
                                Bar(labels::kSpiritBar, c.abilities[kSpirit], c.spiritDamage)});
  data["params"] = Params(c);
  data["commands"] = ChatPalette(c);
  const Json piece = {{"kind", "character"}, {"data", std::move(data)}};
  // The codec hands out valid UTF-8; should a byte ever slip through, it becomes U+FFFD rather
  // than an exception out of a menu command.
  return piece.dump(-1, ' ', false, Json::error_handler_t::replace);
}
