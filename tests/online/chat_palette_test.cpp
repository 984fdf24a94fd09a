// The chat palette: every success roll the success-roll window can make with a base value, and
// the four combat rolls, each with the numbers the program's own rolls use.

#include "online/chat_palette.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/online/test_characters.h"

using online_test::TestCharacter;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Modifier(int value) { return (value < 0 ? "" : "+") + std::to_string(value); }

// The success-roll window's skill list without なし, and its ability list without なし.
const std::pair<int, const char*> kSkillItems[] = {
    {10, "冒険者"},         {0, "ファイター"},
    {1, "シーフ"},          {2, "レンジャー"},
    {3, "セージ"},          {4, "バード"},
    {5, "ソーサラー"},      {6, "シャーマン"},
    {7, "プリースト"},      {8, "ドラゴンプリースト"},
    {9, "ダークプリースト"}};
const char* const kAbilityItems[] = {"器用度", "敏捷度", "知力", "筋力", "生命力", "精神力"};

int LevelOf(const CCharacter& c, int skill) {
  return skill == 10 ? c.adventurerLevel : c.skillLevels[static_cast<std::size_t>(skill)];
}

// What the palette must hold: each learned skill (and the adventurer level once it is 1 or
// more) alone and with each ability, then each ability alone, then the four combat rolls.
std::vector<std::string> ExpectedLines(const TestCharacter& t) {
  const CCharacter& c = *t.character;
  std::vector<std::string> lines;
  for (const auto& [skill, name] : kSkillItems) {
    if (LevelOf(c, skill) < 1) continue;
    lines.push_back("2D6" + Modifier(c.GetBaseValue(-1, skill)) + " " + name);
    for (int a = 0; a < 6; ++a) {
      lines.push_back("2D6" + Modifier(c.GetBaseValue(a, skill)) + " " + name + "＋" +
                      kAbilityItems[a]);
    }
  }
  for (int a = 0; a < 6; ++a) {
    lines.push_back("2D6" + Modifier(c.GetBaseValue(a, -1)) + " " + kAbilityItems[a]);
  }
  for (const std::string& line : t.combatLines) lines.push_back(line);
  return lines;
}

TEST(ChatPalette, EveryLineCarriesTheNumbersOfTheProgramsOwnRolls) {
  for (const TestCharacter& t : online_test::TestCharacters()) {
    SCOPED_TRACE(t.what);
    const std::string palette = ChatPalette(*t.character);
    EXPECT_NE(palette.back(), '\n');
    const std::vector<std::string> lines = Lines(palette);
    const std::vector<std::string> expected = ExpectedLines(t);
    ASSERT_EQ(lines.size(), expected.size()) << palette;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  }
}

// The same lines written out by hand, so that the test's own reading of the rules is checked
// too: character A's levels and bonuses, and the thief's negative bonus and Dark Priest.
TEST(ChatPalette, WorkedExamples) {
  const std::vector<TestCharacter> characters = online_test::TestCharacters();
  const std::vector<std::string> a = Lines(ChatPalette(*characters[0].character));
  ASSERT_EQ(a.size(), 5u * 7u + 6u + 4u);
  EXPECT_EQ(a[0], "2D6+3 冒険者");
  EXPECT_EQ(a[1], "2D6+5 冒険者＋器用度");
  EXPECT_EQ(a[7], "2D6+3 ファイター");
  EXPECT_EQ(a[8], "2D6+5 ファイター＋器用度");
  EXPECT_EQ(a[14], "2D6+2 シーフ");
  EXPECT_EQ(a[21], "2D6+1 レンジャー");
  EXPECT_EQ(a[31], "2D6+2 セージ＋知力");
  EXPECT_EQ(a[34], "2D6+2 セージ＋精神力");
  EXPECT_EQ(a[35], "2D6+2 器用度");
  EXPECT_EQ(a[37], "2D6+1 知力");
  EXPECT_EQ(a[40], "2D6+1 精神力");

  const std::vector<std::string> thief = Lines(ChatPalette(*characters[1].character));
  const std::vector<std::string> expected = {"2D6+3 冒険者",
                                             "2D6+6 冒険者＋器用度",
                                             "2D6+6 冒険者＋敏捷度",
                                             "2D6+5 冒険者＋知力",
                                             "2D6+4 冒険者＋筋力",
                                             "2D6+5 冒険者＋生命力",
                                             "2D6+2 冒険者＋精神力",
                                             "2D6+3 シーフ",
                                             "2D6+6 シーフ＋器用度",
                                             "2D6+6 シーフ＋敏捷度",
                                             "2D6+5 シーフ＋知力",
                                             "2D6+4 シーフ＋筋力",
                                             "2D6+5 シーフ＋生命力",
                                             "2D6+2 シーフ＋精神力",
                                             "2D6+2 ダークプリースト",
                                             "2D6+5 ダークプリースト＋器用度",
                                             "2D6+5 ダークプリースト＋敏捷度",
                                             "2D6+4 ダークプリースト＋知力",
                                             "2D6+3 ダークプリースト＋筋力",
                                             "2D6+4 ダークプリースト＋生命力",
                                             "2D6+1 ダークプリースト＋精神力",
                                             "2D6+3 器用度",
                                             "2D6+3 敏捷度",
                                             "2D6+2 知力",
                                             "2D6+1 筋力",
                                             "2D6+2 生命力",
                                             "2D6-1 精神力",
                                             "2D6+6 命中判定",
                                             "K10-2@9 ダメージ計算",
                                             "2D6-1 回避判定",
                                             "K3-2@13 ダメージ減少"};
  EXPECT_EQ(thief, expected);
}

// The damage line writes any critical total as it stands, also one the bot treats specially.
TEST(ChatPalette, CriticalTotalsAreWrittenAsTheyStand) {
  for (const int critical : {13, 3, 2, 1, 0, -1}) {
    SCOPED_TRACE(critical);
    CCharacter c;
    c.combat.impact = 20;
    c.combat.critical = critical;
    c.combat.extraDamage = -3;
    const std::vector<std::string> lines = Lines(ChatPalette(c));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "K20-3@" + std::to_string(critical) + " ダメージ計算");
  }
}

}  // namespace
