// The page's layout, at the page's own font metrics: every text on its line inside the margins,
// none over another, none below 8 points; every value set whole, the long texts condensed, then
// elided.

#include "ui/pdf/sheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tests/support/export_characters.h"

using sheet_pdf::Line;
using sheet_pdf::PageLayout;
using sheet_pdf::Rect;
using sheet_pdf::TextBox;

namespace {

constexpr sheet_print::Date kDate = {2026, 12, 31};
constexpr double kEpsilon = 1e-6;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kEpsilon && inner.y >= outer.y - kEpsilon &&
         inner.x + inner.width <= outer.x + outer.width + kEpsilon &&
         inner.y + inner.height <= outer.y + outer.height + kEpsilon;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width - kEpsilon && b.x < a.x + a.width - kEpsilon &&
         a.y < b.y + b.height - kEpsilon && b.y < a.y + a.height - kEpsilon;
}

// Every text of the content: the labels, the headings and the values.
std::vector<std::pair<std::string, bool>> ContentTexts(const sheet_print::SheetContent& s) {
  std::vector<std::pair<std::string, bool>> texts;  // the text, and whether it is a number
  const auto field = [&](const sheet_print::Field& f) {
    texts.emplace_back(f.label, false);
    texts.emplace_back(f.value.text, f.value.number.has_value());
  };
  field(s.name);
  for (const auto& f : s.personal) field(f);
  for (const auto& f : s.checks) field(f);
  for (const auto* t : {&s.abilities, &s.skills, &s.baseValues, &s.ratings, &s.equipment}) {
    texts.emplace_back(t->title, false);
    for (const auto& h : t->headings) texts.emplace_back(h, false);
    for (const auto& row : t->rows) {
      texts.emplace_back(row.label, false);
      for (const auto& cell : row.cells) {
        if (cell) texts.emplace_back(cell->text, cell->number.has_value());
      }
    }
  }
  for (const auto& note : s.notes) texts.emplace_back(note, false);
  texts.emplace_back(s.program, false);
  texts.emplace_back(s.written, false);
  return texts;
}

// `set` is `text` with a middle part replaced by "…".
bool IsElidedFrom(const std::string& set, const std::string& text) {
  const std::size_t mark = set.find("…");
  if (mark == std::string::npos || set.size() >= text.size()) return false;
  const std::string start = set.substr(0, mark);
  const std::string end = set.substr(mark + std::string("…").size());
  return text.rfind(start, 0) == 0 && text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The label of a row of the tables at the left edge of the page, found by its text.
const TextBox* RowLabel(const PageLayout& layout, const std::string& text) {
  double left = layout.page.width;
  for (const TextBox& t : layout.texts) left = std::min(left, t.box.x);
  const TextBox* found = nullptr;
  for (const TextBox& t : layout.texts) {
    if (t.text != text || std::abs(t.box.x - left) > kEpsilon) continue;
    EXPECT_EQ(found, nullptr) << "two rows labelled " << text;
    found = &t;
  }
  EXPECT_NE(found, nullptr) << "no row labelled " << text;
  return found;
}

bool VerticallyOverlap(const Rect& a, const Rect& b) {
  return a.y < b.y + b.height - kEpsilon && b.y < a.y + a.height - kEpsilon;
}

// A player follows the slot in use along its row: a dark shade across the table behind each
// row marked ●, and none elsewhere.
TEST(SheetLayout, EachSlotInUseIsShadedDarkAcrossItsRow) {
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const PageLayout layout = sheet_pdf::LayOutSheet(MakeSheetContent(*character, kDate));
    std::size_t marks = 0;
    for (const TextBox& t : layout.texts) {
      if (t.text != "●") continue;
      ++marks;
      const auto shade =
          std::find_if(layout.darkShades.begin(), layout.darkShades.end(), [&](const Rect& r) {
            return r.y <= t.box.y + kEpsilon && t.box.y + t.box.height <= r.y + r.height + kEpsilon;
          });
      ASSERT_NE(shade, layout.darkShades.end()) << "no dark shade behind the mark at " << t.box.y;
      EXPECT_NEAR(shade->x, layout.inside.x, kEpsilon);
      EXPECT_NEAR(shade->width, layout.inside.width, kEpsilon);
    }
    EXPECT_EQ(layout.darkShades.size(), marks);
  }
}

// Black rules set the groups of rows apart (なし and 冒険者 above the skills; the battle skill,
// the weapons, the shields, the armours, the magic, the totals); grey hairlines part the rows
// within a group.
TEST(SheetLayout, BlackRulesBetweenTheGroupsOfRowsGreyWithinThem) {
  CCharacter c;
  test_support::MakeFighterA(c);
  const PageLayout layout = sheet_pdf::LayOutSheet(MakeSheetContent(c, kDate));
  struct Case {
    const char* upper;
    const char* lower;
    bool black;
  };
  const Case cases[] = {
      {"なし", "冒険者", false},        {"冒険者", "ファイター", true},
      {"ファイター", "シーフ", false},  {"ダメージ計算", "ダメージ減少", false},
      {"技能", "武器 0", true},         {"武器 0", "武器 1", false},
      {"武器 4", "盾 0", true},         {"盾 3", "盾 4", false},
      {"盾 4", "鎧 0", true},           {"鎧 3", "鎧 4", false},
      {"鎧 4", "魔法による修正", true}, {"魔法による修正", "総計", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.upper) + " / " + k.lower);
    const TextBox* upper = RowLabel(layout, k.upper);
    const TextBox* lower = RowLabel(layout, k.lower);
    ASSERT_TRUE(upper != nullptr && lower != nullptr);
    std::vector<Line> between;
    for (const Line& l : layout.lines) {
      if (l.y1 == l.y2 && l.y1 >= upper->box.y + upper->box.height && l.y1 <= lower->box.y &&
          std::min(l.x1, l.x2) <= upper->box.x &&
          std::max(l.x1, l.x2) >= upper->box.x + upper->box.width) {
        between.push_back(l);
      }
    }
    ASSERT_EQ(between.size(), 1U);
    EXPECT_EQ(!between[0].light, k.black);
  }
}

// The label and the values of a row stand on one line: their boxes, each as high as its font's
// line, share their middle, though the label is set smaller than the values it names.
TEST(SheetLayout, TheTextsOfATableRowShareTheirMiddle) {
  CCharacter c;
  test_support::MakeFighterA(c);
  const auto content = MakeSheetContent(c, kDate);
  const PageLayout layout = sheet_pdf::LayOutSheet(content);
  for (const sheet_print::Table* table :
       {&content.baseValues, &content.ratings, &content.equipment}) {
    for (const sheet_print::Row& row : table->rows) {
      SCOPED_TRACE(row.label);
      const TextBox* label = RowLabel(layout, row.label);
      ASSERT_NE(label, nullptr);
      const double middle = label->box.y + label->box.height / 2;
      std::size_t beside = 0;
      for (const TextBox& t : layout.texts) {
        if (&t == label || !VerticallyOverlap(t.box, label->box)) continue;
        ++beside;
        EXPECT_NEAR(t.box.y + t.box.height / 2, middle, 1e-3) << t.text;
      }
      EXPECT_GT(beside, 0U);
    }
  }
}

TEST(SheetLayout, EveryTextOnItsOwnLineInsideTheMarginsAndWhole) {
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const auto content = MakeSheetContent(*character, kDate);
    const PageLayout layout = sheet_pdf::LayOutSheet(content);

    // A4 portrait, margins of at least 10 mm.
    EXPECT_NEAR(layout.page.width, 595.3, 0.5);
    EXPECT_NEAR(layout.page.height, 841.9, 0.5);
    EXPECT_GE(layout.inside.x, 28.3);
    EXPECT_GE(layout.inside.y, 28.3);
    EXPECT_LE(layout.inside.x + layout.inside.width, layout.page.width - 28.3);
    EXPECT_LE(layout.inside.y + layout.inside.height, layout.page.height - 28.3);

    std::multiset<std::string> set;
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
      const TextBox& t = layout.texts[i];
      SCOPED_TRACE(t.text);
      EXPECT_TRUE(Inside(t.box, layout.inside))
          << t.box.x << "," << t.box.y << " " << t.box.width << "x" << t.box.height;
      EXPECT_GE(t.pointSize, 8.0);
      EXPECT_LE(t.advance, t.box.width + kEpsilon);
      for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
        EXPECT_FALSE(Overlap(t.box, layout.texts[j].box)) << "over " << layout.texts[j].text;
      }
      if (!t.elided) set.insert(t.text);
    }

    // Every text of the content is set whole, but for long texts that are no numbers; those are
    // condensed as far as they still read, then elided. The page sets nothing else (the
    // skills' headings stand over both of their columns).
    const auto texts = ContentTexts(content);
    for (const auto& [whole, number] : texts) {
      const std::string& text = whole;  // a lambda below takes it, which a binding cannot be
      if (text.empty()) continue;
      if (const auto found = set.find(text); found != set.end()) {
        set.erase(found);
        continue;
      }
      EXPECT_FALSE(number) << text << " not set whole";
      const auto elided =
          std::find_if(layout.texts.begin(), layout.texts.end(),
                       [&](const TextBox& t) { return t.elided && IsElidedFrom(t.text, text); });
      ASSERT_NE(elided, layout.texts.end()) << text << " not set";
      EXPECT_EQ(elided->stretch, sheet_pdf::kLeastTextStretch) << text;
    }
    for (const std::string& left : set) {
      EXPECT_NE(
          std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == left; }),
          texts.end())
          << left;
    }
  }
}

// Names too long even condensed keep their start and their end, where one item's name differs
// from the next; the texts that fit are never elided.
TEST(SheetLayout, LongNamesElidedInTheMiddle) {
  CCharacter c;
  test_support::MakeLongTexts(c);
  const PageLayout layout = sheet_pdf::LayOutSheet(MakeSheetContent(c, kDate));
  std::vector<std::string> elided;
  for (const TextBox& t : layout.texts) {
    if (t.elided) elided.push_back(t.text);
  }
  ASSERT_EQ(elided.size(), 16U);  // the origin and the fifteen items' names; the name and race fit
  for (const std::string& text : elided) EXPECT_NE(text.find("…"), std::string::npos) << text;
  for (std::size_t slot = 1; slot <= 5; ++slot) {
    const std::string end = "アックス" + std::to_string(slot);
    EXPECT_EQ(std::count_if(elided.begin(), elided.end(),
                            [&](const std::string& t) {
                              return t.size() > end.size() &&
                                     t.compare(t.size() - end.size(), end.size(), end) == 0;
                            }),
              1)
        << end;
  }

  CCharacter a;
  test_support::MakeFighterA(a);
  for (const TextBox& t : sheet_pdf::LayOutSheet(MakeSheetContent(a, kDate)).texts) {
    EXPECT_FALSE(t.elided) << t.text;
    EXPECT_EQ(t.stretch, 100) << t.text;
  }
}

}  // namespace
