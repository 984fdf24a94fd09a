/*
 * Turns one character record into the texts and tables of a printed sheet, reading the record and
 * changing nothing in it. MakeSheetContent is the entry: it calls one builder per section, and
 * these build on the small helpers that make single values, names and rows. The derived fields
 * (bonuses, resistances, combat totals) are taken as they stand, so Recalculate must have run
 * after the last change of an input. Rows carry no column names: a cell belongs to a heading by
 * position alone, which is why an absent value still takes a blank cell. The date comes in as an
 * argument, so the content depends only on what is passed.
 */
#include "print/sheet_content.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "cp932/codec.h"
#include "dice/dice.h"
#include "rules/battle_skill.h"
#include "rules/character.h"
#include "rules/critical_text.h"
#include "rules/wrapping.h"

namespace sheet_print {
namespace {

// The rating columns start at 3 because a roll of 2 is a Fumble and reads no rating. Headings and
// rows both loop over these bounds, which keeps the ten columns in step.
constexpr int kFirstRatedRoll = 3;
constexpr int kLastRoll = 12;

// A text of the record as one printed line: UTF-8, each control character (a CR, a tab) a
// blank, since the page has no second line for it.
std::string Printed(std::string_view cp932) {
  std::string text = cp932::ToUtf8(cp932);
  // Each control byte is replaced singly, so a CR LF pair becomes two blanks. Bytes of multibyte
  // UTF-8 characters are 0x80 or above and never match.
  for (char& byte : text) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) byte = ' ';
  }
  return text;
}

Value Number(int number) { return {std::to_string(number), number}; }
Value Text(std::string text) { return {std::move(text), std::nullopt}; }

// The index must be 0 to kAbilityCount - 1: kNone would become a huge index after the cast. The
// callers therefore supply "なし" themselves.
std::string AbilityName(int ability) {
  return Printed(NameText(abilityNames[static_cast<std::size_t>(ability)]));
}
std::string SkillName(int skill) {
  return Printed(NameText(skillNames[static_cast<std::size_t>(skill)]));
}

// Any code but the three prints "なし", so a code out of range never reaches the name table.
std::string BattleSkillName(int battleSkill) {
  return battleSkill == kFighter || battleSkill == kThief || battleSkill == kRanger
             ? SkillName(battleSkill)
             : "なし";
}

std::vector<Field> Personal(const CCharacter& c) {
  return {
      {"種族", Text(Printed(c.race))},  {"出身", Text(Printed(c.origin))},
      {"年齢", Number(c.age)},          {"性別", Text(Printed(c.isMale ? kMaleText : kFemaleText))},
      {"経験点", Number(c.experience)}, {"冒険者レベル", Number(c.adventurerLevel)}};
}

Table Abilities(const CCharacter& c) {
  Table table{"能力値", {"", "値", "ボーナス", "抵抗", "失点", "残り"}, {}};
  for (int i = 0; i < kAbilityCount; ++i) {
    const auto a = static_cast<std::size_t>(i);
    Row row{AbilityName(i), {Number(c.abilities[a]), Number(c.abilityBonus[a])}, false};
    if (i == kLife || i == kSpirit) {
      const int resistance = i == kLife ? c.lifeResistance : c.spiritResistance;
      const int damage = i == kLife ? c.lifeDamage : c.spiritDamage;
      // Damage above the score leaves a negative rest: score 12 with damage 15 prints -3.
      row.cells.insert(row.cells.end(), {Number(resistance), Number(damage),
                                         Number(WrapSubtract(c.abilities[a], damage))});
    } else {
      // Pads the two cells to the five that follow the label, with blanks under 抵抗, 失点 and 残り.
      row.cells.resize(5);
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table Skills(const CCharacter& c) {
  Table table{"技能", {"", "レベル"}, {}};
  for (int i = 0; i < kSkillCount; ++i) {
    // Skills not learned are listed too, with their level as stored.
    table.rows.push_back({SkillName(i), {Number(c.skillLevels[static_cast<std::size_t>(i)])}});
  }
  return table;
}

Table BaseValues(const CCharacter& c) {
  // The skill argument of each item of the success-roll window's skill list, in its order.
  std::vector<std::pair<std::string, int>> skills = {{"なし", kNone},
                                                     {"冒険者", kAdventurerLevelSkill}};
  for (int i = 0; i < kSkillCount; ++i) skills.emplace_back(SkillName(i), i);

  Table table{"基準値（2D6＋基準値）", {"技能＼能力値", "なし"}, {}};
  for (int i = 0; i < kAbilityCount; ++i) table.headings.push_back(AbilityName(i));
  for (const auto& [name, skill] : skills) {
    Row row{name, {}, false};
    // Starting at kNone fills the "なし" column first, as the headings have it. With a bonus of 2, a
    // skill at level 3 gives 5, a skill not learned gives 0 rather than 2, and the "なし" row gives
    // 2.
    for (int ability = kNone; ability < kAbilityCount; ++ability) {
      row.cells.push_back(Number(c.GetBaseValue(ability, skill)));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The power, its ten ratings, then the three values beside them; an absent one is blank.
Row RatingRow(std::string label, int power, std::optional<Value> critical,
              std::optional<Value> extraDamage, std::optional<Value> damageReduction) {
  Row row{std::move(label), {Number(power)}, false};
  for (int roll = kFirstRatedRoll; roll <= kLastRoll; ++roll) {
    row.cells.push_back(Number(LookUpRating(power, roll)));
  }
  // All three cells are added even when empty; leaving one out would shift ダ減 under another
  // heading.
  row.cells.insert(row.cells.end(),
                   {std::move(critical), std::move(extraDamage), std::move(damageReduction)});
  return row;
}

Table Ratings(const CCharacter& c) {
  Table table{"武器戦闘", {"", "威力"}, {}};
  for (int roll = kFirstRatedRoll; roll <= kLastRoll; ++roll) {
    table.headings.push_back(std::to_string(roll));
  }
  table.headings.insert(table.headings.end(), {"クリ", "追ダ", "ダ減"});
  const CombatValues& t = c.combat;
  table.rows.push_back(
      RatingRow("ダメージ計算", t.impact, Number(t.critical), Number(t.extraDamage), std::nullopt));
  table.rows.push_back(
      RatingRow("ダメージ減少", t.defense, std::nullopt, std::nullopt, Number(t.damageReduction)));
  return table;
}

// A negative modifier brings its own sign: 5 gives "2D6+5", 0 gives "2D6+0", -2 gives "2D6-2". The
// roll texts would print "+-2" instead.
Value TwoDice(int modifier) {
  return {std::string("2D6") + (modifier < 0 ? "" : "+") + std::to_string(modifier), modifier};
}

// One probe is enough: a power outside the table yields -1 for every roll.
bool IsRatedPower(int power) { return LookUpRating(power, kLastRoll) >= 0; }

std::vector<std::string> Notes(const CCharacter& c) {
  std::vector<std::string> notes = {
      "ダメージ＝表の値＋追ダ。出目がクリ以上なら振り足して足す。1回目の出目2はFumble!",
      "ダメージ減少＝表の値＋ダ減、出目2はFumble!"
      "。命中判定と回避判定は出目12で完全成功、2でFumble!"};
  std::string outside;
  for (const auto& [what, power] :
       {std::pair{"打撃", c.combat.impact}, {"防御", c.combat.defense}}) {
    if (IsRatedPower(power)) continue;
    // With impact 55 and defense -1 this builds "打撃 55、防御 -1", so both share one note.
    outside += (outside.empty() ? "" : "、") + std::string(what) + " " + std::to_string(power);
  }
  if (!outside.empty()) notes.push_back(outside + "：表の威力（0〜50）の外なので、どの出目も-1");
  return notes;
}

// One slot of a kind: the mark when in use, the name, and the kind's fields in the columns of
// the equipment table (必筋, 攻修, 打撃, クリ, 追ダ, 回修, 防御, ダ減); blank where the window has
// no field for the kind. The critical as the equipment window shows it: "%+d" when relative.
Row Slot(const std::string& kind, int slot, bool inUse, const CEquipment& e,
         std::array<bool, 8> shown) {
  Row row{kind + " " + std::to_string(slot), {}, inUse};
  row.cells.push_back(inUse ? std::optional<Value>(Text(kInUseMark)) : std::nullopt);
  row.cells.push_back(Text(Printed(e.name)));
  // The place of クリ in `numbers`, whose order must match the headings from 必筋 on and the flags in
  // `shown`.
  constexpr std::size_t kCriticalField = 3;
  const std::array<int, 8> numbers = {e.requiredStrength, e.attack,  e.impact,  e.critical,
                                      e.extraDamage,      e.evasion, e.defense, e.damageReduction};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!shown[i]) {
      // An empty cell, so that the fields after it stay under their headings.
      row.cells.emplace_back();
    } else if (i == kCriticalField) {
      row.cells.push_back(Value{FormatCritical(e.critical, e.criticalIsAbsolute), e.critical});
    } else {
      row.cells.push_back(Number(numbers[i]));
    }
  }
  return row;
}

// The seven combat values in the columns from 攻修 on, after the blank 使用, 名称 and 必筋.
Row CombatRow(std::string label, const CombatValues& values) {
  Row row{std::move(label), {std::nullopt, std::nullopt, std::nullopt}, false};
  for (const auto field : kCombatFields) row.cells.push_back(Number(values.*field));
  return row;
}

Table Equipment(const CCharacter& c) {
  Table table{
      "装備",
      {"", kInUseHeading, "名称", "必筋", "攻修", "打撃", "クリ", "追ダ", "回修", "防御", "ダ減"},
      {}};

  // The skill row shows the battle skill's own terms, from its code alone.
  const CombatValues terms = BattleSkillTerms(c, c.battleSkill);
  // A Thief at level 0 with a dexterity bonus of 2 still shows 攻修 2 and クリ 9 here, while
  // Recalculate treats that skill as none in the totals. 打撃 and 防御 are blank because these terms
  // are 0 for every code.
  table.rows.push_back(
      {"技能",
       {std::nullopt, Text(BattleSkillName(c.battleSkill)), std::nullopt, Number(terms.attack),
        std::nullopt, Number(terms.critical), Number(terms.extraDamage), Number(terms.evasion),
        std::nullopt, Number(terms.damageReduction)},
       false});

  // Flags in the column order 必筋, 攻修, 打撃, クリ, 追ダ, 回修, 防御, ダ減. Apart from 必筋, they select the
  // fields that Recalculate takes from each kind.
  constexpr std::array<bool, 8> kWeaponFields = {true, true, true, true, true, false, false, false};
  constexpr std::array<bool, 8> kShieldFields = {true,  true, false, false,
                                                 false, true, false, false};
  constexpr std::array<bool, 8> kArmorFields = {true, false, false, false, false, true, true, true};
  // Slots are numbered from 0, as in currentWeapon; when that is kNone, no row is marked.
  for (int n = 0; n < kSlotCount; ++n) {
    table.rows.push_back(Slot("武器", n, n == c.currentWeapon,
                              c.weapons[static_cast<std::size_t>(n)], kWeaponFields));
  }
  for (int n = 0; n < kSlotCount; ++n) {
    table.rows.push_back(
        Slot("盾", n, n == c.currentShield, c.shields[static_cast<std::size_t>(n)], kShieldFields));
  }
  for (int n = 0; n < kSlotCount; ++n) {
    table.rows.push_back(
        Slot("鎧", n, n == c.currentArmor, c.armors[static_cast<std::size_t>(n)], kArmorFields));
  }
  // Here クリ is a plain number, so an adjustment of 1 prints "1", unlike a weapon's relative "+1".
  table.rows.push_back(CombatRow("魔法による修正", c.magicAdjust));
  table.rows.push_back(CombatRow("総計", c.combat));
  return table;
}

}  // namespace

SheetContent MakeSheetContent(const CCharacter& c, const Date& written) {
  SheetContent content;
  content.name = {"名前", Text(Printed(c.name))};
  content.personal = Personal(c);
  content.abilities = Abilities(c);
  content.skills = Skills(c);
  content.baseValues = BaseValues(c);
  content.ratings = Ratings(c);
  content.checks = {{"命中判定", TwoDice(c.combat.attack)},
                    {"回避判定", TwoDice(c.combat.evasion)}};
  content.notes = Notes(c);
  content.equipment = Equipment(c);
  content.program = "Ostrelキャラクタ管理 version" OSTREL_VERSION;
  content.written = "作成日 " + std::to_string(written.year) + "年" +
                    std::to_string(written.month) + "月" + std::to_string(written.day) + "日";
  return content;
}

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 125 and 0 mean January 2025.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace sheet_print
