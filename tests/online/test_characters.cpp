/*
 * Builds five characters and pairs each with the results the online-room tests expect of it. The
 * expected values are literals, not read back from the character, so they stay an independent
 * check on the program's arithmetic. Each builder fills a TestCharacter in member order, with Made
 * supplying the character and MakeParams turning bare numbers into labelled texts. TestCharacters
 * gathers them in a fixed order and builds new ones on each call, so a test may change or extend
 * its list freely.
 */
#include "tests/online/test_characters.h"

#include "tests/support/export_characters.h"

namespace online_test {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// The parameters in the piece's order, from the numbers the sheet and the combat window show.
Params MakeParams(std::array<int, 6> scores, std::array<int, 6> bonuses,
                  std::vector<std::pair<const char*, int>> learnedSkills, int adventurerLevel,
                  int lifeResistance, int spiritResistance, std::array<int, 7> totals) {
  // The position in these arrays ties a label to its number, so they must keep the order of the
  // scores and totals passed in.
  const char* abilityLabels[] = {"器用", "敏捷", "知力", "筋力", "生命", "精神"};
  const char* totalLabels[] = {"攻修", "打撃", "クリ", "追ダ", "回修", "防御", "ダ減"};
  Params params;
  for (std::size_t i = 0; i < 6; ++i) {
    params.emplace_back(abilityLabels[i], std::to_string(scores[i]));
    params.emplace_back(std::string(abilityLabels[i]) + "B", std::to_string(bonuses[i]));
  }
  // Nothing is filtered here: the caller lists just the skills of level 1 or more, in the piece's
  // order. Fighter A has four, which makes 12 + 4 + 3 + 7 = 26 parameters.
  for (const auto& [label, level] : learnedSkills)
    params.emplace_back(label, std::to_string(level));
  params.emplace_back("冒険者", std::to_string(adventurerLevel));
  params.emplace_back("生命抵抗", std::to_string(lifeResistance));
  params.emplace_back("精神抵抗", std::to_string(spiritResistance));
  for (std::size_t i = 0; i < 7; ++i)
    params.emplace_back(totalLabels[i], std::to_string(totals[i]));
  return params;
}

// Applies the given setup function to a newly constructed character and hands over ownership.
std::unique_ptr<CCharacter> Made(void (*make)(CCharacter&)) {
  auto c = std::make_unique<CCharacter>();
  make(*c);
  return c;
}

TestCharacter FighterA() {
  return {
      "character A, Fighter",
      Made(test_support::MakeFighterA),
      "レイラ",
      "種族：ドワーフ\n出身：傭兵\n年齢：18\n性別：女\n経験点：1200",
      {"レイラ", "ドワーフ", "傭兵"},
      {17, 20},
      {7, 7},
      MakeParams({15, 14, 9, 18, 20, 7}, {2, 2, 1, 3, 3, 1},
                 {{"戦", 3}, {"盗", 2}, {"野", 1}, {"賢", 1}}, 3, 6, 4, {8, 15, 9, 6, 5, 12, 3}),
      {"2D6+8 命中判定", "K15+6@9 ダメージ計算", "2D6+5 回避判定", "K12+3@13 ダメージ減少"}};
}

// Negative modifiers, a negative score, damage beyond the score, a skill below 0 and the last
// skill of the order.
TestCharacter Thief() {
  // Bars are not held at zero: a life score of 13 with -2 left means 15 damage. The origin is
  // empty, so the memo has no 出身 line and the third one-line text is "".
  return {"a thief",
          Made(test_support::MakeThief),
          "ギル",
          "種族：グラスランナー\n年齢：25\n性別：男\n経験点：3000",
          {"ギル", "グラスランナー", ""},
          {-2, 13},
          {-9, -7},
          MakeParams({18, 19, 12, 9, 13, -7}, {3, 3, 2, 1, 2, -1}, {{"盗", 3}, {"暗", 2}}, 3, 5, 2,
                     {6, 10, 9, -2, -1, 3, -2}),
          {"2D6+6 命中判定", "K10-2@9 ダメージ計算", "2D6-1 回避判定", "K3-2@13 ダメージ減少"}};
}

// Without texts the memo drops the lines for race and origin but keeps the age, even at 0. The {}
// for the one-line texts gives three empty strings.
TestCharacter NoWeapon() {
  return {
      "character A, Fighter, no weapon and no shield, no texts",
      Made(test_support::MakeUnarmedA),
      std::nullopt,
      "年齢：0\n性別：男\n経験点：0",
      {},
      {20, 20},
      {7, 7},
      MakeParams({15, 14, 9, 18, 20, 7}, {2, 2, 1, 3, 3, 1},
                 {{"戦", 3}, {"盗", 2}, {"野", 1}, {"賢", 1}}, 3, 6, 4, {6, 0, 10, 6, 4, 12, 3}),
      {"2D6+6 命中判定", "K0+6@10 ダメージ計算", "2D6+4 回避判定", "K12+3@13 ダメージ減少"}};
}

// An array passed as {} is all zeros, so the twelve scores and bonuses and the seven totals are
// still listed as "0", while the empty skill list adds nothing.
TestCharacter Fresh() {
  auto c = std::make_unique<CCharacter>();  // never recalculated: the critical total is 0
  return {"a character fresh from Reset",
          std::move(c),
          std::nullopt,
          "年齢：0\n性別：男\n経験点：0",
          {},
          {0, 0},
          {0, 0},
          MakeParams({}, {}, {}, 0, 0, 0, {}),
          {"2D6+0 命中判定", "K0+0@0 ダメージ計算", "2D6+0 回避判定", "K0+0@13 ダメージ減少"}};
}

// The name and memo keep their control characters, while in the one-line texts the CR becomes a
// blank and the trailing 0x01 disappears. The broken byte shows as EF BF BD, the UTF-8 form of
// U+FFFD. The text "&amp;" is meant literally and must read back as those five characters.
TestCharacter Escaping() {
  return {
      "texts that need escaping, critical 2",
      Made(test_support::MakeEscapingTexts),
      "\"ソ\\\rン\"",
      "種族：\tx\xEF\xBF\xBD\n出身：a\r\n<b> &amp; \\c/\x01\n年齢：-1\n性別：男\n経験点：-5",
      {"\"ソ\\ ン\"", "x\xEF\xBF\xBD", "a <b> &amp; \\c/"},
      {20, 20},
      {7, 7},
      MakeParams({15, 14, 9, 18, 20, 7}, {2, 2, 1, 3, 3, 1},
                 {{"戦", 3}, {"盗", 2}, {"野", 1}, {"賢", 1}}, 3, 6, 4, {8, 15, 2, 6, 5, 12, 3}),
      {"2D6+8 命中判定", "K15+6@2 ダメージ計算", "2D6+5 回避判定", "K12+3@13 ダメージ減少"}};
}

}  // namespace

// TestCharacter holds a unique_ptr and can't be copied, which rules out an initializer list; the
// temporaries are moved in one by one. Tests pick characters by index, with Fighter A at 0 and the
// thief at 1, so new ones belong at the end.
std::vector<TestCharacter> TestCharacters() {
  std::vector<TestCharacter> all;
  all.push_back(FighterA());
  all.push_back(Thief());
  all.push_back(NoWeapon());
  all.push_back(Fresh());
  all.push_back(Escaping());
  return all;
}

}  // namespace online_test
