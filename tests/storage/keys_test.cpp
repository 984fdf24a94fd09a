// Every CP932 constant of the character file against glibc's codec: the 22 sections and 110
// keys in the order of writing, and the value texts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cp932/codec.h"
#include "storage/character_keys.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;  // section and key

// Runs VisitKeys on a default-constructed character and records what it passes, dropping the last
// two arguments of each call. Nothing is sorted or merged, so the list keeps the visiting order
// and would show a repeated key.
Keys Visited() {
  Keys keys;
  const CCharacter c;
  storage::keys::VisitKeys(c, [&keys](std::string_view section, std::string_view key, auto,
                                      const auto&) { keys.emplace_back(section, key); });
  return keys;
}

// The table of the file format, spelled in UTF-8.
Keys ExpectedInUtf8() {
  // A vector of pairs and not a map, because a map would sort the sections and lose the order
  // under test.
  const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
      {"General", {"名前", "種族", "出身", "性別", "年齢"}},
      {"Status", {"生命力ダメージ", "精神力ダメージ", "経験点"}},
      {"Ability", {"器用度", "敏捷度", "知力", "筋力", "生命力", "精神力"}},
      {"Level",
       {"ファイター", "シーフ", "レンジャー", "セージ", "バード", "ソーサラー", "シャーマン",
        "プリースト", "ドラゴンプリースト", "ダークプリースト"}},
      {"Battle", {"使用技能"}},
      {"CurrentEquipment", {"武器", "盾", "鎧"}},
  };
  const std::vector<std::string> weapon = {"武器名", "必要筋力",       "攻撃力修正",
                                           "打撃力", "クリティカル値", "追加ダメージ"};
  const std::vector<std::string> shield = {"盾名", "必要筋力", "攻撃力修正", "回避力修正"};
  const std::vector<std::string> armor = {"鎧名", "必要筋力", "回避力修正", "防御力",
                                          "ダメージ減少"};
  const std::vector<std::string> magic = {"攻撃力修正", "打撃力", "クリティカル値", "追加ダメージ",
                                          "回避力修正", "防御力", "ダメージ減少"};
  Keys keys;
  const auto add = [&keys](const std::string& section, const std::vector<std::string>& names) {
    for (const std::string& name : names) keys.emplace_back(section, name);
  };
  for (const auto& [section, names] : sections) add(section, names);
  // All five weapon sections come before the first shield section, and all shields before the
  // first armour. The count is 6 + 3 * 5 + 1 = 22 sections, with 28 + 30 + 20 + 25 + 7 = 110 keys.
  for (int n = 0; n < 5; ++n) add("Wepon" + std::to_string(n), weapon);
  for (int n = 0; n < 5; ++n) add("Shield" + std::to_string(n), shield);
  for (int n = 0; n < 5; ++n) add("Armor" + std::to_string(n), armor);
  add("MagicalAdjust", magic);
  return keys;
}

TEST(FileKeys, AreTheTableInItsOrderInCp932) {
  const Keys visited = Visited();
  const Keys expected = ExpectedInUtf8();
  // Has to stop the test on a mismatch: front() needs a non-empty list, and the loop below indexes
  // both lists with one counter.
  ASSERT_EQ(visited.size(), expected.size());
  // Compared with literal bytes, so this one key is checked without going through FromUtf8.
  EXPECT_EQ(visited.front().second, "\x96\xBC\x91\x4F");  // 名前, the anchor
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first + " " + expected[i].second);
    // The expected side is converted to CP932 and the visited side is left alone, so the
    // comparison is byte for byte.
    EXPECT_EQ(cp932::FromUtf8(expected[i].first), visited[i].first);
    EXPECT_EQ(cp932::FromUtf8(expected[i].second), visited[i].second);
  }
}

TEST(FileKeys, ValueTextsAreCp932) {
  const std::pair<std::string_view, const char*> texts[] = {
      {storage::keys::kNoBattleSkill, "なし"},
  };
  for (const auto& [text, utf8] : texts) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(cp932::FromUtf8(utf8), std::string(text));
  }
}

}  // namespace
