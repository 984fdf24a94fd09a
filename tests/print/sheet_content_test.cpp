// The content of the printed sheet: every number as the windows show it, for the characters
// every export is tested on, and a few characters written out by hand.

#include "print/sheet_content.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "dice/dice.h"
#include "rules/battle_skill.h"
#include "rules/critical_text.h"
#include "rules/wrapping.h"
#include "tests/support/export_characters.h"

using sheet_print::Row;
using sheet_print::SheetContent;
using sheet_print::Table;
using sheet_print::Value;

namespace {

// A day whose month and day have one digit, so that the written date in CharacterAWrittenOut also
// shows that neither is padded: 2026年1月9日.
constexpr sheet_print::Date kDate = {2026, 1, 9};

// The success-roll window's lists: the argument of each item, in the list's order.
const std::pair<const char*, int> kSkillItems[] = {{"なし", -1},
                                                   {"冒険者", 10},
                                                   {"ファイター", 0},
                                                   {"シーフ", 1},
                                                   {"レンジャー", 2},
                                                   {"セージ", 3},
                                                   {"バード", 4},
                                                   {"ソーサラー", 5},
                                                   {"シャーマン", 6},
                                                   {"プリースト", 7},
                                                   {"ドラゴンプリースト", 8},
                                                   {"ダークプリースト", 9}};
// The names double as headings of the base value table and are looked up by text, so their order
// here is free; the order of kSkillItems is checked row by row. -1 is the argument for no ability.
const std::pair<const char*, int> kAbilityItems[] = {{"なし", -1}, {"器用度", 0}, {"敏捷度", 1},
                                                     {"知力", 2},  {"筋力", 3},   {"生命力", 4},
                                                     {"精神力", 5}};

// Gives an index into Row::cells, not into the headings: heading 0 stands over the labels, which
// are not cells. In the rating table "3" is heading 2, so the result is 1. An unknown heading
// fails the test and yields 0, and the caller carries on.
std::size_t Column(const Table& table, const std::string& heading) {
  for (std::size_t i = 1; i < table.headings.size(); ++i) {
    if (table.headings[i] == heading) return i - 1;
  }
  ADD_FAILURE() << "no column " << heading << " in " << table.title;
  return 0;
}

// The result refers into the table, which must outlive its use; a temporary sheet lasts to the end
// of the full expression, long enough for TextAt. The row for a miss is static so that its
// reference stays valid too.
const Row& RowOf(const Table& table, const std::string& label) {
  for (const Row& row : table.rows) {
    if (row.label == label) return row;
  }
  ADD_FAILURE() << "no row " << label << " in " << table.title;
  static const Row kNoRow;
  return kNoRow;
}

// The cell's text, "" when blank.
std::string TextAt(const Table& table, const std::string& row, const std::string& column) {
  const Row& r = RowOf(table, row);
  const std::size_t i = Column(table, column);
  // The size is tested before the cell is touched, so a row shorter than the headings, such as the
  // one RowOf returns for a miss, reads as blank.
  return i < r.cells.size() && r.cells[i] ? r.cells[i]->text : std::string();
}

// The numbers of a row under the headings, a blank as "".
std::vector<std::string> Texts(const Table& table, const std::string& row,
                               const std::vector<std::string>& columns) {
  std::vector<std::string> texts;
  for (const std::string& column : columns) texts.push_back(TextAt(table, row, column));
  return texts;
}

// Fits cells printed as plain decimals. Rows with a blank or with a critical value that carries a
// plus sign are spelled out as strings instead.
std::vector<std::string> Strings(std::initializer_list<int> numbers) {
  std::vector<std::string> texts;
  for (int n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

// Ten headings: RatingRowsWrittenOut compares them with a vector of ten "-1", so the two counts
// must agree.
const std::vector<std::string> kRolls = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
// Same order as kCombatFields: the totals are checked by pairing the two lists index by index, so
// a column moved here alone would be compared with another field.
const std::vector<std::string> kCombatColumns = {"攻修", "打撃", "クリ", "追ダ",
                                                 "回修", "防御", "ダ減"};

// A zero must be printed as "0": a blank cell fails. ASSERT_TRUE leaves just this helper, before
// the empty optional would be dereferenced, and the calling test goes on with its next cell.
void ExpectNumber(const std::optional<Value>& cell, int expected, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_TRUE(cell.has_value());
  EXPECT_EQ(cell->number, expected);
  EXPECT_EQ(cell->text, std::to_string(expected));
}

// Every table has a cell, blank or not, under each heading after the label column's.
void ExpectRectangular(const Table& table) {
  for (const Row& row : table.rows) {
    // This count is what lets the tests index a row's cells directly with the result of Column.
    EXPECT_EQ(row.cells.size() + 1, table.headings.size()) << table.title << " " << row.label;
  }
}

// The expected numbers come from the character's own fields and from the rule functions, not from
// literals, so a character added to the export list is covered with no change here. Literal
// numbers are left to the tests further down.
TEST(SheetContent, EveryNumberAsTheWindowsShowIt) {
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const CCharacter& c = *character;
    const SheetContent s = MakeSheetContent(c, kDate);
    for (const Table* table : {&s.abilities, &s.skills, &s.baseValues, &s.ratings, &s.equipment}) {
      ExpectRectangular(*table);
    }

    // The base value of every pair the success-roll window's lists make.
    ASSERT_EQ(s.baseValues.rows.size(), std::size(kSkillItems));
    // The loop indexes the rows by list position, which is why their count is asserted first.
    // Position and argument differ: 冒険者 is row 1 but is passed as 10. With 12 skills and 7
    // abilities, 84 cells are compared for a character.
    for (std::size_t r = 0; r < std::size(kSkillItems); ++r) {
      const auto& [skillName, skill] = kSkillItems[r];
      EXPECT_EQ(s.baseValues.rows[r].label, skillName);
      for (const auto& [abilityName, ability] : kAbilityItems) {
        ExpectNumber(s.baseValues.rows[r].cells[Column(s.baseValues, abilityName)],
                     c.GetBaseValue(ability, skill), std::string(skillName) + "+" + abilityName);
      }
    }

    // Unlike the base values, this table has no なし row, so one index serves its rows and the
    // character's arrays.
    for (int i = 0; i < kAbilityCount; ++i) {
      const Row& row = s.abilities.rows[static_cast<std::size_t>(i)];
      ExpectNumber(row.cells[Column(s.abilities, "値")], c.abilities[static_cast<std::size_t>(i)],
                   row.label);
      ExpectNumber(row.cells[Column(s.abilities, "ボーナス")],
                   c.abilityBonus[static_cast<std::size_t>(i)], row.label);
    }
    // Checks the three columns that life and spirit fill beyond score and bonus. What remains is
    // expected through WrapSubtract, since a plain int subtraction that overflows is undefined
    // behaviour. For character A, life 20 with 3 lost leaves 17.
    const auto life = [&](const char* row, int resistance, int score, int damage) {
      ExpectNumber(RowOf(s.abilities, row).cells[Column(s.abilities, "抵抗")], resistance, row);
      ExpectNumber(RowOf(s.abilities, row).cells[Column(s.abilities, "失点")], damage, row);
      ExpectNumber(RowOf(s.abilities, row).cells[Column(s.abilities, "残り")],
                   WrapSubtract(score, damage), row);
    };
    life("生命力", c.lifeResistance, c.abilities[kLife], c.lifeDamage);
    life("精神力", c.spiritResistance, c.abilities[kSpirit], c.spiritDamage);
    for (int i = 0; i < kSkillCount; ++i) {
      // Read by position instead of heading: cell 0 is the first column after the label.
      ExpectNumber(s.skills.rows[static_cast<std::size_t>(i)].cells[0],
                   c.skillLevels[static_cast<std::size_t>(i)], s.skills.rows[0].label);
    }
    // Field 5 is the last of the six whose order CharacterAWrittenOut spells out. Its plain Value
    // converts to a filled optional for ExpectNumber.
    ExpectNumber(s.personal[5].value, c.adventurerLevel, "冒険者レベル");

    // The rating rows of the powers the combat window looks up.
    const CombatValues& t = c.combat;
    for (const auto& [row, power] :
         {std::pair{"ダメージ計算", t.impact}, std::pair{"ダメージ減少", t.defense}}) {
      ExpectNumber(RowOf(s.ratings, row).cells[Column(s.ratings, "威力")], power, row);
      // The headings are the rolls in decimal, so std::to_string finds the column.
      for (int roll = 3; roll <= 12; ++roll) {
        ExpectNumber(RowOf(s.ratings, row).cells[Column(s.ratings, std::to_string(roll))],
                     LookUpRating(power, roll), std::string(row) + " " + std::to_string(roll));
      }
    }
    // Critical value and extra damage belong to the damage row and damage reduction to the other
    // one. A cell that does not apply must be blank, not 0.
    EXPECT_EQ(
        Texts(s.ratings, "ダメージ計算", {"クリ", "追ダ", "ダ減"}),
        (std::vector<std::string>{std::to_string(t.critical), std::to_string(t.extraDamage), ""}));
    EXPECT_EQ(Texts(s.ratings, "ダメージ減少", {"クリ", "追ダ", "ダ減"}),
              (std::vector<std::string>{"", "", std::to_string(t.damageReduction)}));

    // The equipment window: the skill row, the totals and the modifications by magic.
    const CombatValues terms = BattleSkillTerms(c, c.battleSkill);
    // The terms are a full CombatValues, but the skill row leaves impact and defence blank
    // whatever those two fields hold.
    EXPECT_EQ(
        Texts(s.equipment, "技能", kCombatColumns),
        (std::vector<std::string>{std::to_string(terms.attack), "", std::to_string(terms.critical),
                                  std::to_string(terms.extraDamage), std::to_string(terms.evasion),
                                  "", std::to_string(terms.damageReduction)}));
    // Here all seven columns are filled, and an adjustment of 0 is printed as "0", since
    // ExpectNumber rejects a blank.
    for (const auto& [row, values] : {std::pair{"総計", &t}, {"魔法による修正", &c.magicAdjust}}) {
      for (std::size_t i = 0; i < kCombatFields.size(); ++i) {
        ExpectNumber(RowOf(s.equipment, row).cells[Column(s.equipment, kCombatColumns[i])],
                     values->*kCombatFields[i], std::string(row) + " " + kCombatColumns[i]);
      }
    }
  }
}

// Slots are numbered from 0 in their labels. The slot in use shows twice, as the row's inUse flag
// and as ● in its cell, and both must agree with the character's current index; an index that
// matches no slot expects no mark at all.
TEST(SheetContent, FiveSlotsOfEachKindWithTheirStoredValuesAndTheSlotInUseMarked) {
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const CCharacter& c = *character;
    // A table of its own, because the sheet it is taken from is a temporary.
    const Table e = MakeSheetContent(c, kDate).equipment;
    // The expected values follow the eight headings listed in the body, with "" where that kind of
    // equipment has no such number.
    const auto expectSlot = [&](const std::string& kind, int n, int current,
                                const CEquipment& entry, std::vector<std::string> expected) {
      const std::string label = kind + " " + std::to_string(n);
      EXPECT_EQ(RowOf(e, label).inUse, n == current) << label;
      EXPECT_EQ(TextAt(e, label, "使用"), n == current ? "●" : "") << label;
      EXPECT_EQ(Texts(e, label, {"必筋", "攻修", "打撃", "クリ", "追ダ", "回修", "防御", "ダ減"}),
                expected)
          << label;
      // Only whether there is a name is compared: printing may alter its characters, which
      // TextsAsOnePrintedLineOfUtf8 covers.
      EXPECT_EQ(TextAt(e, label, "名称").empty(), entry.name.empty()) << label;
    };
    for (int n = 0; n < kSlotCount; ++n) {
      const auto i = static_cast<std::size_t>(n);
      const CWeapon& w = c.weapons[i];
      // The critical value goes through FormatCritical with its flag, not std::to_string, because
      // its text can carry a plus sign.
      expectSlot("武器", n, c.currentWeapon, w,
                 {std::to_string(w.requiredStrength), std::to_string(w.attack),
                  std::to_string(w.impact), FormatCritical(w.critical, w.criticalIsAbsolute),
                  std::to_string(w.extraDamage), "", "", ""});
      const CShield& sh = c.shields[i];
      expectSlot("盾", n, c.currentShield, sh,
                 {std::to_string(sh.requiredStrength), std::to_string(sh.attack), "", "", "",
                  std::to_string(sh.evasion), "", ""});
      const CArmor& a = c.armors[i];
      expectSlot("鎧", n, c.currentArmor, a,
                 {std::to_string(a.requiredStrength), "", "", "", "", std::to_string(a.evasion),
                  std::to_string(a.defense), std::to_string(a.damageReduction)});
    }
  }
}

// Character A as a Fighter (bonuses 2 2 1 3 3 1; Fighter 3, Thief 2, Ranger 1, Sage 1;
// adventurer level 3), written out.
TEST(SheetContent, CharacterAWrittenOut) {
  // Literals throughout: a mistake in a rule function would pass EveryNumberAsTheWindowsShowIt,
  // where sheet and expectation share that function, but shows here.
  CCharacter c;
  test_support::MakeFighterA(c);
  const SheetContent s = MakeSheetContent(c, kDate);

  EXPECT_EQ(s.name.label, "名前");
  EXPECT_EQ(s.name.value.text, "レイラ");
  std::vector<std::pair<std::string, std::string>> personal;
  for (const auto& f : s.personal) personal.emplace_back(f.label, f.value.text);
  EXPECT_EQ(personal, (std::vector<std::pair<std::string, std::string>>{{"種族", "ドワーフ"},
                                                                        {"出身", "傭兵"},
                                                                        {"年齢", "18"},
                                                                        {"性別", "女"},
                                                                        {"経験点", "1200"},
                                                                        {"冒険者レベル", "3"}}));

  const std::vector<std::string> abilities = {"なし", "器用度", "敏捷度", "知力",
                                              "筋力", "生命力", "精神力"};
  // A base value is skill level plus ability bonus: Fighter 3 with 器用度 2 gives 5. Without an
  // ability the level stands alone, without a skill the bonus does, and 冒険者 counts with the
  // adventurer level 3. A skill the character lacks gives 0, not the bare bonus, as the バード row
  // shows.
  const std::pair<const char*, std::vector<std::string>> grid[] = {
      {"なし", Strings({0, 2, 2, 1, 3, 3, 1})},
      {"冒険者", Strings({3, 5, 5, 4, 6, 6, 4})},
      {"ファイター", Strings({3, 5, 5, 4, 6, 6, 4})},
      {"シーフ", Strings({2, 4, 4, 3, 5, 5, 3})},
      {"レンジャー", Strings({1, 3, 3, 2, 4, 4, 2})},
      {"セージ", Strings({1, 3, 3, 2, 4, 4, 2})},
      {"バード", Strings({0, 0, 0, 0, 0, 0, 0})},
      {"ダークプリースト", Strings({0, 0, 0, 0, 0, 0, 0})}};
  for (const auto& [skill, values] : grid)
    EXPECT_EQ(Texts(s.baseValues, skill, abilities), values) << skill;

  // The resistances equal bonus plus adventurer level: 3 + 3 = 6 for life, 1 + 3 = 4 for spirit.
  EXPECT_EQ(Texts(s.abilities, "生命力", {"値", "ボーナス", "抵抗", "失点", "残り"}),
            Strings({20, 3, 6, 3, 17}));
  EXPECT_EQ(Texts(s.abilities, "精神力", {"値", "ボーナス", "抵抗", "失点", "残り"}),
            Strings({7, 1, 4, 0, 7}));
  // An ability that takes no damage leaves the last three cells blank.
  EXPECT_EQ(Texts(s.abilities, "器用度", {"値", "ボーナス", "抵抗", "失点", "残り"}),
            (std::vector<std::string>{"15", "2", "", "", ""}));

  EXPECT_EQ(Texts(s.equipment, "技能", {"名称", "攻修", "クリ", "追ダ", "回修", "ダ減"}),
            (std::vector<std::string>{"ファイター", "5", "10", "6", "5", "3"}));
  EXPECT_EQ(Texts(s.equipment, "武器 0", {"使用", "必筋", "攻修", "打撃", "クリ", "追ダ"}),
            (std::vector<std::string>{"●", "0", "1", "15", "-1", "0"}));
  // The totals join the rows above: critical 10 from the skill and -1 from weapon 0 give 9, extra
  // damage 6 + 0 stays 6, and impact 15 is the weapon's own.
  EXPECT_EQ(Texts(s.equipment, "総計", kCombatColumns), Strings({8, 15, 9, 6, 5, 12, 3}));
  EXPECT_EQ(Texts(s.equipment, "魔法による修正", kCombatColumns), Strings({1, 0, 0, 0, 0, 0, 0}));

  // The hit check comes first, the dodge check second; they add the totals of 攻修 and 回修 just
  // compared, 8 and 5.
  EXPECT_EQ(s.checks[0].label, "命中判定");
  EXPECT_EQ(s.checks[0].value.text, "2D6+8");
  EXPECT_EQ(s.checks[1].label, "回避判定");
  EXPECT_EQ(s.checks[1].value.text, "2D6+5");
  EXPECT_EQ(s.notes.size(), 2U);  // both powers are in the table
  EXPECT_EQ(s.program, "Ostrelキャラクタ管理 version2.0.0");
  EXPECT_EQ(s.written, "作成日 2026年1月9日");
}

// Rows of the rating table whose entries are known: power 10 and power 0; a power outside
// 0..50 rates -1 for every roll, which a note says.
TEST(SheetContent, RatingRowsWrittenOut) {
  CCharacter thief;  // impact 10
  test_support::MakeThief(thief);
  const SheetContent t = MakeSheetContent(thief, kDate);
  // The rolls 3 to 12: a roll of 2 is a fumble and rates nothing.
  EXPECT_EQ(t.ratings.headings,
            (std::vector<std::string>{"", "威力", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                      "12", "クリ", "追ダ", "ダ減"}));
  EXPECT_EQ(Texts(t.ratings, "ダメージ計算", kRolls), Strings({1, 1, 2, 3, 3, 4, 5, 5, 6, 7}));
  EXPECT_EQ(Texts(t.ratings, "ダメージ計算", {"威力", "クリ", "追ダ"}), Strings({10, 9, -2}));
  EXPECT_EQ(t.checks[0].value.text, "2D6+6");
  // A negative total brings its own sign in place of the plus: "2D6-1", not "2D6+-1".
  EXPECT_EQ(t.checks[1].value.text, "2D6-1");

  CCharacter unarmed;  // impact 0
  test_support::MakeUnarmedA(unarmed);
  // Power 0 lies inside the table. Its low rolls rate a real 0, printed as such, which must stay
  // distinct from the -1 of a power outside.
  EXPECT_EQ(Texts(MakeSheetContent(unarmed, kDate).ratings, "ダメージ計算", kRolls),
            Strings({0, 0, 0, 1, 2, 2, 3, 3, 4, 4}));

  CCharacter extreme;
  test_support::MakeExtremeNumbers(extreme);
  const SheetContent x = MakeSheetContent(extreme, kDate);
  for (const char* row : {"ダメージ計算", "ダメージ減少"}) {
    EXPECT_EQ(Texts(x.ratings, row, kRolls), std::vector<std::string>(10, "-1")) << row;
  }
  // Both powers share one note, impact before defence. The count is asserted because the next line
  // indexes the third note.
  ASSERT_EQ(x.notes.size(), 3U);
  EXPECT_EQ(x.notes[2], "打撃 " + std::to_string(extreme.combat.impact) + "、防御 " +
                            std::to_string(extreme.combat.defense) +
                            "：表の威力（0〜50）の外なので、どの出目も-1");
}

// 命中判定 and 回避判定 as 2D6 and the total with its sign; below the ratings, a note names each
// power outside the table with its own value.
TEST(SheetContent, ChecksWithTheTotalsSignAndANoteForEachPowerOutsideTheTable) {
  const std::string outside = "：表の威力（0〜50）の外なので、どの出目も-1";
  // The note is a std::string, unlike the other texts, because it is put together at run time from
  // the powers and the common ending.
  struct Case {
    const char* what;
    int attack, evasion, impact, defense;
    const char* hit;
    const char* dodge;
    std::string note;  // "" for none
  };
  // Powers 0 and 50 are the last ones inside the table, -1 and 51 the first outside. A total of 0
  // takes a plus. INT_MIN catches code that prints a minus and then the negated number, as its
  // negation does not fit an int.
  const Case cases[] = {
      {"totals of 0, powers at the table's ends", 0, 0, 0, 50, "2D6+0", "2D6+0", ""},
      {"the ends of the range, both powers outside", INT_MIN, INT_MAX, 51, -1, "2D6-2147483648",
       "2D6+2147483647", "打撃 51、防御 -1" + outside},
      {"only the defence outside", 3, -3, 50, 60, "2D6+3", "2D6-3", "防御 60" + outside},
      {"only the impact outside", -1, 1, -5, 0, "2D6-1", "2D6+1", "打撃 -5" + outside},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CCharacter c;
    // The totals are set directly, with no equipment or skills behind them, so the test holds the
    // sheet to printing the stored values instead of working them out again.
    c.combat.attack = k.attack;
    c.combat.evasion = k.evasion;
    c.combat.impact = k.impact;
    c.combat.defense = k.defense;
    const SheetContent s = MakeSheetContent(c, kDate);
    ASSERT_EQ(s.checks.size(), 2U);
    EXPECT_EQ(s.checks[0].value.text, k.hit);
    EXPECT_EQ(s.checks[0].value.number, k.attack);
    EXPECT_EQ(s.checks[1].value.text, k.dodge);
    EXPECT_EQ(s.checks[1].value.number, k.evasion);
    // Two notes stand on any of these sheets; the one about powers comes after them, at index 2,
    // and is left out when both are inside.
    ASSERT_EQ(s.notes.size(), k.note.empty() ? 2U : 3U);
    if (!k.note.empty()) {
      EXPECT_EQ(s.notes[2], k.note);
    }
  }
}

// The equipment table's skill row names the battle skill, as the equipment window's list does.
TEST(SheetContent, TheBattleSkillByName) {
  const std::pair<int, const char*> cases[] = {
      {kNone, "なし"}, {kFighter, "ファイター"}, {kThief, "シーフ"}, {kRanger, "レンジャー"}};
  for (const auto& [battleSkill, name] : cases) {
    CCharacter c;
    test_support::MakeFighterA(c);
    // Nothing recomputes the totals after this change, so the name is the one cell compared.
    c.battleSkill = battleSkill;
    EXPECT_EQ(TextAt(MakeSheetContent(c, kDate).equipment, "技能", "名称"), name) << battleSkill;
  }
}

// The date of writing is the player's own: today in the local time zone, wherever that is.
TEST(SheetContent, TodayIsTheDateInTheLocalTimeZone) {
  // The pointer from getenv may go stale once setenv runs, hence the copy in zone. Null means TZ
  // was not set, and the test then ends by unsetting it.
  const char* const saved = std::getenv("TZ");
  const std::optional<std::string> zone = saved ? std::optional<std::string>(saved) : std::nullopt;
  // 14 hours ahead of UTC and 10 behind: at any hour one of the two has another date than UTC.
  const std::pair<const char*, int> zones[] = {{"UTC0", 0}, {"LINT-14", 14}, {"HST10", -10}};
  // POSIX zone strings count hours west of UTC, so "LINT-14" is ahead and pairs with +14. At 12:00
  // UTC on the 9th it is 02:00 on the 10th there, and 02:00 on the 9th in "HST10".
  for (const auto& [tz, hours] : zones) {
    SCOPED_TRACE(tz);
    setenv("TZ", tz, 1);
    // A changed TZ takes effect for sure only after tzset, as localtime_r need not read the
    // variable again.
    tzset();
    // Works out the zone's date without the time zone functions under test: shift the UTC clock by
    // the offset, then floor to whole days. The offset is copied by an init capture because not
    // all compilers let a lambda capture a structured binding directly.
    const auto date = [hours = hours] {
      const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(
          std::chrono::system_clock::now() + std::chrono::hours(hours))};
      return std::vector<int>{static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                              static_cast<int>(unsigned(d.day()))};
    };
    const std::vector<int> before = date();
    const sheet_print::Date today = sheet_print::Today();
    const std::vector<int> after = date();  // a midnight may pass between the two
    const std::vector<int> got = {today.year, today.month, today.day};
    EXPECT_TRUE(got == before || got == after) << got[0] << "-" << got[1] << "-" << got[2];
  }
  // TZ belongs to the whole process, so tests that run later would inherit the last zone. The loop
  // uses EXPECT, not ASSERT, so a wrong date does not skip this step.
  if (zone) {
    setenv("TZ", zone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

// Control characters turn into blanks and a broken byte into U+FFFD, whose UTF-8 form is EF BF BD.
// Quotes, backslashes, angle brackets and ampersands stay as typed: text that already reads
// "&amp;" is neither decoded nor escaped again.
TEST(SheetContent, TextsAsOnePrintedLineOfUtf8) {
  CCharacter escaping;
  test_support::MakeEscapingTexts(escaping);
  const SheetContent e = MakeSheetContent(escaping, kDate);
  EXPECT_EQ(e.name.value.text, "\"ソ\\ ン\"");            // the CR a blank
  EXPECT_EQ(e.personal[0].value.text, " x\xEF\xBF\xBD");  // the tab a blank, the broken byte U+FFFD
  EXPECT_EQ(e.personal[1].value.text, "a  <b> &amp; \\c/ ");
  EXPECT_EQ(e.personal[2].value.text, "-1");
  EXPECT_EQ(TextAt(e.equipment, "武器 0", "クリ"), "-8");
  CCharacter deleted;  // DEL is a control character too
  // Split in two because a hex escape takes all hex digits that follow: "\x7Fb" would be read as
  // one number.
  deleted.name =
      "a\x7F"
      "b";
  EXPECT_EQ(MakeSheetContent(deleted, kDate).name.value.text, "a b");

  CCharacter markup;
  test_support::MakeMarkupTexts(markup);
  const SheetContent m = MakeSheetContent(markup, kDate);
  EXPECT_EQ(m.name.value.text, "<b>\"騎士\" & 'ダン'</b>");
  EXPECT_EQ(m.personal[1].value.text, "&amp; &lt;村&gt; &#x41;");
  EXPECT_EQ(TextAt(m.equipment, "武器 0", "名称"), "<剣> & \"盾\"");

  CCharacter extreme;
  test_support::MakeExtremeNumbers(extreme);
  const SheetContent x = MakeSheetContent(extreme, kDate);
  // The age is printed as stored, with no clamping, down to INT_MIN.
  EXPECT_EQ(x.personal[2].value.text, "-2147483648");
  EXPECT_EQ(x.personal[3].value.text, "女");
  // The plus is part of the text here, which std::to_string would not give.
  EXPECT_EQ(TextAt(x.equipment, "武器 1", "クリ"), "+2147483647");
  EXPECT_EQ(TextAt(x.equipment, "武器 0", "クリ"), "-2147483648");
}

}  // namespace
