// The name tables: fixed 32-byte CP932 fields, checked against glibc's codec.

#include <gtest/gtest.h>

#include "cp932/codec.h"
#include "rules/names.h"

namespace {

// Compares the bytes of each name field with the CP932 conversion of the same name in UTF-8.
// NameText ends at the padding, and the bytes after it must be zero up to the field's 32.
TEST(NameTables, HoldTheCp932NamesZeroFilled) {
  struct Case {
    // A reference to the field itself, so the size and the padding are checked on the table's own
    // bytes.
    const NameField& field;
    const char* utf8;
  };
  const Case cases[] = {
      {abilityNames[0], "器用度"},
      {abilityNames[1], "敏捷度"},
      {abilityNames[2], "知力"},
      {abilityNames[3], "筋力"},
      {abilityNames[4], "生命力"},
      {abilityNames[5], "精神力"},
      {skillNames[0], "ファイター"},
      {skillNames[1], "シーフ"},
      {skillNames[2], "レンジャー"},
      {skillNames[3], "セージ"},
      {skillNames[4], "バード"},
      {skillNames[5], "ソーサラー"},
      {skillNames[6], "シャーマン"},
      {skillNames[7], "プリースト"},
      {skillNames[8], "ドラゴンプリースト"},
      {skillNames[9], "ダークプリースト"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string_view text = NameText(c.field);
    EXPECT_EQ(cp932::FromUtf8(c.utf8), std::string(text));
    EXPECT_EQ(sizeof c.field, 32u);
    for (std::size_t i = text.size(); i < c.field.size(); ++i) EXPECT_EQ(c.field[i], '\0') << i;
  }
  // Nine characters of two bytes each; sizes here count bytes, not characters.
  EXPECT_EQ(NameText(skillNames[kDragonPriest]).size(), 18u);
}

TEST(NameTables, SexTextsAreCp932) {
  EXPECT_EQ(std::string(kMaleText), cp932::FromUtf8("男"));
  EXPECT_EQ(std::string(kFemaleText), cp932::FromUtf8("女"));
}

}  // namespace
