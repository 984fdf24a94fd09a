#pragma once
// What the printed sheet of a character holds: its sections of labelled values and its tables,
// every value of the four windows, the base value of every success roll and the rating rows of
// the weapon's impact and the armour's defence. Texts are UTF-8, each one line; the numbers are
// those the windows show. Free of Qt: the page is drawn elsewhere.

#include <optional>
#include <string>
#include <vector>

class CCharacter;

namespace sheet_print {

// A value as printed, and the number it shows where it is one.
struct Value {
  std::string text;
  std::optional<int> number;
};

struct Field {
  std::string label;
  Value value;
};

// A row of a table: its label, then one cell per heading after the first; a cell without a
// value is blank, as the window has no value there.
struct Row {
  std::string label;
  std::vector<std::optional<Value>> cells;
  bool inUse = false;  // a slot in use; its mark is in the cell under kInUseHeading
};

struct Table {
  std::string title;
  std::vector<std::string> headings;  // the label column's first
  std::vector<Row> rows;
};

inline constexpr const char* kInUseHeading = "使用";
inline constexpr const char* kInUseMark = "●";

struct SheetContent {
  Field name;
  std::vector<Field> personal;  // 種族, 出身, 年齢, 性別, 経験点, 冒険者レベル
  Table abilities;  // score, bonus; resistance, damage and what is left for 生命力, 精神力
  Table skills;     // the ten skills and their levels
  // GetBaseValue of every skill of the success-roll window's list (なし, 冒険者, the ten), a
  // row each, against every ability of its list (なし, the six), a column each.
  Table baseValues;
  // The rating rows of combat.impact (ダメージ計算) and combat.defense (ダメージ減少): the
  // power, LookUpRating of the rolls 3 to 12, then クリ and 追ダ, or ダ減.
  Table ratings;
  std::vector<Field> checks;       // 命中判定 and 回避判定: "2D6+攻修", "2D6+回修"
  std::vector<std::string> notes;  // how the rolls read, below the ratings
  // The equipment window: the battle skill's row, the five weapons, shields and armours (the
  // slots in use marked), the modifications by magic and the seven totals.
  Table equipment;
  std::string program;  // name and version
  std::string written;  // the date of writing
};

struct Date {
  int year;
  int month;
  int day;
};

SheetContent MakeSheetContent(const CCharacter& character, const Date& written);

// Today in the local time zone.
Date Today();

}  // namespace sheet_print
