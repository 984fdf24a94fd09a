#include "online/chat_palette.h"

#include <string_view>
#include <vector>

#include "cp932/codec.h"
#include "rules/character.h"

namespace {

// The skill choices of the success-roll window, in its list's order: the adventurer level
// first, then the ten skills.
std::vector<int> SkillChoices() {
  std::vector<int> choices{kAdventurerLevelSkill};
  for (int skill = 0; skill < kSkillCount; ++skill) choices.push_back(skill);
  return choices;
}

int LevelOf(const CCharacter& c, int skill) {
  return skill == kAdventurerLevelSkill ? c.adventurerLevel
                                        : c.skillLevels[static_cast<std::size_t>(skill)];
}

std::string SkillName(int skill) {
  if (skill == kAdventurerLevelSkill) return "冒険者";
  return cp932::ToUtf8(NameText(skillNames[static_cast<std::size_t>(skill)]));
}

std::string AbilityName(int ability) {
  return cp932::ToUtf8(NameText(abilityNames[static_cast<std::size_t>(ability)]));
}

// A modifier as the dice bot reads it: "+5", "+0", "-2".
std::string Modifier(int value) { return (value < 0 ? "" : "+") + std::to_string(value); }

void AddLine(std::string& palette, std::string_view command, std::string_view comment) {
  if (!palette.empty()) palette += '\n';
  palette.append(command).append(" ").append(comment);
}

void AddSuccessRoll(std::string& palette, int baseValue, std::string_view comment) {
  AddLine(palette, "2D6" + Modifier(baseValue), comment);
}

}  // namespace

std::string ChatPalette(const CCharacter& c) {
  std::string palette;

  // Success rolls: a skill without a level gives no base value, so it has no line.
  for (const int skill : SkillChoices()) {
    if (LevelOf(c, skill) < 1) continue;
    const std::string skillName = SkillName(skill);
    AddSuccessRoll(palette, c.GetBaseValue(kNone, skill), skillName);
    for (int ability = 0; ability < kAbilityCount; ++ability) {
      AddSuccessRoll(palette, c.GetBaseValue(ability, skill),
                     skillName + "＋" + AbilityName(ability));
    }
  }
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    AddSuccessRoll(palette, c.GetBaseValue(ability, kNone), AbilityName(ability));
  }

  // Weapon combat, with the totals the combat window's rolls read.
  const CombatValues& t = c.combat;
  AddLine(palette, "2D6" + Modifier(t.attack), "命中判定");
  AddLine(
      palette,
      "K" + std::to_string(t.impact) + Modifier(t.extraDamage) + "@" + std::to_string(t.critical),
      "ダメージ計算");
  AddLine(palette, "2D6" + Modifier(t.evasion), "回避判定");
  // A critical value of 13 is never reached, so the reduction roll has no chain, as in the
  // combat window.
  AddLine(palette, "K" + std::to_string(t.defense) + Modifier(t.damageReduction) + "@13",
          "ダメージ減少");
  return palette;
}
