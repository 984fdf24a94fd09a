// The piece for a CCFOLIA room, parsed back: every field against what the sheet and the combat
// window show.

#include "online/ccfolia_piece.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "online/chat_palette.h"
#include "tests/online/test_characters.h"

using nlohmann::json;
using online_test::TestCharacter;

namespace {

// The size of 3 together with the three lookups pins the keys to label, value and max. The integer
// checks come before get<int>, which would also convert a fraction or a boolean without complaint.
void ExpectBar(const json& bar, const char* label, online_test::Bar expected) {
  SCOPED_TRACE(label);
  ASSERT_TRUE(bar.is_object());
  EXPECT_EQ(bar.size(), 3u) << bar.dump();
  EXPECT_EQ(bar.at("label"), label);
  ASSERT_TRUE(bar.at("value").is_number_integer());
  ASSERT_TRUE(bar.at("max").is_number_integer());
  EXPECT_EQ(bar.at("value").get<int>(), expected.value);
  EXPECT_EQ(bar.at("max").get<int>(), expected.max);
}

TEST(CcfoliaPiece, HoldsTheCharactersValues) {
  for (const TestCharacter& t : online_test::TestCharacters()) {
    SCOPED_TRACE(t.what);
    const std::string text = CcfoliaPiece(*t.character);
    json piece;
    ASSERT_NO_THROW(piece = json::parse(text)) << text;
    ASSERT_TRUE(piece.is_object());
    EXPECT_EQ(piece.size(), 2u);
    EXPECT_EQ(piece.at("kind"), "character");
    const json& data = piece.at("data");
    ASSERT_TRUE(data.is_object());

    // Comparing whole sets catches an extra key as well as a missing one. A character without a
    // name must have no "name" key at all; an empty one would fail here.
    std::set<std::string> keys;
    for (const auto& [key, value] : data.items()) keys.insert(key);
    std::set<std::string> expectedKeys{"memo", "status", "params", "commands"};
    if (t.name) expectedKeys.insert("name");
    EXPECT_EQ(keys, expectedKeys);

    if (t.name) {
      EXPECT_EQ(data.at("name"), *t.name);
    }
    EXPECT_EQ(data.at("memo"), t.memo);

    const json& status = data.at("status");
    ASSERT_TRUE(status.is_array());
    // Asserted, not expected, since indexing a const array past its end is undefined in this JSON
    // library.
    ASSERT_EQ(status.size(), 2u);
    ExpectBar(status[0], "生命力", t.life);
    ExpectBar(status[1], "精神力", t.spirit);

    const json& params = data.at("params");
    ASSERT_TRUE(params.is_array());
    ASSERT_EQ(params.size(), t.params.size()) << params.dump();
    // Parameters are compared by position, so their order counts too. Their values are strings,
    // unlike the integers of the two bars: Fighter A's first entry is 器用 with "15".
    for (std::size_t i = 0; i < params.size(); ++i) {
      SCOPED_TRACE(t.params[i].first);
      ASSERT_TRUE(params[i].is_object());
      EXPECT_EQ(params[i].size(), 2u);
      EXPECT_EQ(params[i].at("label"), t.params[i].first);
      ASSERT_TRUE(params[i].at("value").is_string());
      EXPECT_EQ(params[i].at("value"), t.params[i].second);
    }

    EXPECT_EQ(data.at("commands"), ChatPalette(*t.character));
  }
}

// A {label} in the room stands for the one status or parameter of that label.
TEST(CcfoliaPiece, EveryLabelIsUnique) {
  for (const TestCharacter& t : online_test::TestCharacters()) {
    SCOPED_TRACE(t.what);
    const json data = json::parse(CcfoliaPiece(*t.character)).at("data");
    // The set drops repeats while count takes every entry of both lists, so a label used twice,
    // even once in each list, makes the set smaller than the count.
    std::set<std::string> labels;
    std::size_t count = 0;
    for (const char* list : {"status", "params"}) {
      for (const json& entry : data.at(list)) {
        labels.insert(entry.at("label").get<std::string>());
        ++count;
      }
    }
    EXPECT_EQ(labels.size(), count);
  }
}

// Scores and damage wrap around as every sum of typed numbers does (the sanitizer build
// reports an overflow).
TEST(CcfoliaPiece, BarsWrapAroundOnExtremeNumbers) {
  CCharacter c;
  c.abilities[kLife] = INT_MIN;
  c.lifeDamage = 1;
  c.abilities[kSpirit] = INT_MAX;
  c.spiritDamage = -1;
  const json status = json::parse(CcfoliaPiece(c)).at("data").at("status");
  // The value is score less damage: INT_MIN - 1 wraps to INT_MAX, and INT_MAX - (-1) wraps to
  // INT_MIN. The max is the score itself, unchanged.
  ExpectBar(status.at(0), "生命力", {INT_MAX, INT_MIN});
  ExpectBar(status.at(1), "精神力", {INT_MIN, INT_MAX});
}

// Learned skills only, each under the sheet's heading of its own column; every other parameter
// is there whatever its value.
TEST(CcfoliaPiece, LearnedSkillsOnlyEachUnderItsHeading) {
  struct Case {
    const char* what;
    std::array<int, kSkillCount> levels;
    std::vector<std::string> expected;
  };
  // Levels stand in the order of the sheet's skill columns. In the first case 0 and -2 give no
  // entry, the 1 at index 2 gives 野=1 and the 7 at index 8 gives 竜=7. The second case gives each
  // column its own number, so that two swapped headings can't pass.
  const Case cases[] = {
      {"below level one none", {0, -2, 1, 0, 0, 0, 0, 0, 7, 0}, {"野=1", "竜=7"}},
      {"every skill at a level of its own",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"戦=1", "盗=2", "野=3", "賢=4", "吟=5", "魔=6", "精=7", "神=8", "竜=9", "暗=10"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CCharacter c;
    c.skillLevels = k.levels;
    c.Recalculate();
    const json params = json::parse(CcfoliaPiece(c)).at("data").at("params");
    std::vector<std::string> skills;
    // Skills are picked out in the order the piece lists them, so the comparison below checks the
    // order along with the levels. Parameters with other labels are passed over.
    for (const json& p : params) {
      const std::string label = p.at("label");
      for (const char* skill : {"戦", "盗", "野", "賢", "吟", "魔", "精", "神", "竜", "暗"}) {
        if (label == skill) skills.push_back(label + "=" + p.at("value").get<std::string>());
      }
    }
    EXPECT_EQ(skills, k.expected);
  }
}

}  // namespace
