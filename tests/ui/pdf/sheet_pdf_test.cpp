// The PDF as a reader sees it, through poppler-utils: one A4 page, the program's font embedded,
// and every text of the layout found as text where the layout sets it, nothing else on the page;
// each value in its place within its cell; the rules and shades as they print.

#include "ui/pdf/sheet_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/export_characters.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/pdf/poppler.h"
#include "ui/pdf/sheet_layout.h"

namespace {

constexpr sheet_print::Date kDate = {2026, 12, 31};
constexpr double kSlack = 0.75;  // points: poppler's boxes are the glyphs' em boxes

// The words of a text as pdftotext splits them, at blanks.
std::string Normalised(const std::string& text) {
  std::istringstream in(text);
  std::string words;
  for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
  return words;
}

bool Within(const pdf_test::Word& w, const sheet_pdf::Rect& r) {
  return w.xMin >= r.x - kSlack && w.xMax <= r.x + r.width + kSlack && w.yMin >= r.y - kSlack &&
         w.yMax <= r.y + r.height + kSlack;
}

bool CentreIn(const pdf_test::Word& w, const sheet_pdf::Rect& r) {
  const double x = (w.xMin + w.xMax) / 2;
  const double y = (w.yMin + w.yMax) / 2;
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

std::string Written(const test_support::ScratchFolder& folder, const std::string& bytes) {
  const std::string path = folder.PathOf("sheet.pdf");
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The texts of a table's row on the page: the label at the left edge found by its text, then the
// texts beside it, left to right.
std::vector<const sheet_pdf::TextBox*> RowTexts(const sheet_pdf::PageLayout& layout,
                                                const std::string& label) {
  double left = layout.page.width;
  for (const auto& t : layout.texts) left = std::min(left, t.box.x);
  const auto found = std::find_if(layout.texts.begin(), layout.texts.end(), [&](const auto& t) {
    return t.text == label && std::abs(t.box.x - left) < 1e-6;
  });
  if (found == layout.texts.end()) return {};
  std::vector<const sheet_pdf::TextBox*> row;
  for (const auto& t : layout.texts) {
    if (&t != &*found && t.box.y < found->box.y + found->box.height &&
        found->box.y < t.box.y + t.box.height) {
      row.push_back(&t);
    }
  }
  std::sort(row.begin(), row.end(),
            [](const auto* a, const auto* b) { return a->box.x < b->box.x; });
  return row;
}

// Where a value stands in its cell, as drawn: the base values and the ratings centred under their
// headings, the equipment's numbers flush right, its names flush left and the mark of the slot in
// use centred.
TEST(SheetPdf, EachValueStandsInItsCellAsItsColumnAligns) {
  test_support::ScratchFolder folder("sheet-pdf-align");
  const std::regex number(R"([-+]?[0-9]+)");
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const auto content = MakeSheetContent(*character, kDate);
    std::string bytes;
    ASSERT_FALSE(sheet_pdf::WriteSheetPdf(content, bytes));
    const auto pages = pdf_test::Words(Written(folder, bytes));
    ASSERT_EQ(pages.size(), 1U) << "pdftotext (poppler-utils) did not run";
    const sheet_pdf::PageLayout layout = sheet_pdf::LayOutSheet(content);
    // The left end, the middle and the right end of what is drawn in the box.
    const auto drawn = [&](const sheet_pdf::TextBox& t) {
      double from = 1e9, to = -1e9;
      for (const pdf_test::Word& w : pages[0].words) {
        if (!CentreIn(w, t.box)) continue;
        from = std::min(from, w.xMin);
        to = std::max(to, w.xMax);
      }
      EXPECT_LT(from, to) << t.text << " not drawn";
      return std::array<double, 3>{from, (from + to) / 2, to};
    };
    for (const sheet_print::Table* table : {&content.baseValues, &content.ratings}) {
      for (const sheet_print::Row& row : table->rows) {
        SCOPED_TRACE(row.label);
        const auto texts = RowTexts(layout, row.label);
        ASSERT_FALSE(texts.empty());
        for (const sheet_pdf::TextBox* t : texts) {
          EXPECT_NEAR(drawn(*t)[1], t->box.x + t->box.width / 2, kSlack) << t->text;
        }
      }
    }
    for (const sheet_print::Row& row : content.equipment.rows) {
      SCOPED_TRACE(row.label);
      for (const sheet_pdf::TextBox* t : RowTexts(layout, row.label)) {
        const auto [from, middle, to] = drawn(*t);
        if (t->text == "●") {
          EXPECT_NEAR(middle, t->box.x + t->box.width / 2, kSlack);
        } else if (std::regex_match(t->text, number)) {
          EXPECT_NEAR(to, t->box.x + t->box.width, kSlack) << t->text;
        } else {
          EXPECT_NEAR(from, t->box.x, kSlack) << t->text;
        }
      }
    }
  }
}

// The page prints in black and white as it is drawn: each black rule dark, each grey hairline
// still seen, the slots in use shaded darker than the alternate rows, and both lighter than the
// text on them.
TEST(SheetPdf, TheRulesAndShadesShowInPrint) {
  test_support::ScratchFolder folder("sheet-pdf-print");
  CCharacter c;
  test_support::MakeFighterA(c);
  const auto content = MakeSheetContent(c, kDate);
  std::string bytes;
  ASSERT_FALSE(sheet_pdf::WriteSheetPdf(content, bytes));
  const auto image = pdf_test::Rendered(Written(folder, bytes), 288);
  ASSERT_TRUE(image.has_value()) << "pdftoppm (poppler-utils) did not run";
  const sheet_pdf::PageLayout layout = sheet_pdf::LayOutSheet(content);
  ASSERT_FALSE(layout.lines.empty());
  for (const sheet_pdf::Line& line : layout.lines) {
    SCOPED_TRACE(testing::Message() << line.x1 << "," << line.y1 << " to " << line.x2 << ","
                                    << line.y2 << (line.light ? ", grey" : ", black"));
    const double x = (line.x1 + line.x2) / 2;
    const double y = (line.y1 + line.y2) / 2;
    EXPECT_LE(image->DarkestNear(x, y, 0.5), line.light ? 0xC0 : 0x40);
    if (!line.light && line.width >= 0.8) {
      // As wide as it is drawn: black a little way to either side of its middle too.
      const bool across = line.y1 == line.y2;  // a horizontal rule's width runs down the page
      for (const double side : {-0.3, 0.3}) {
        EXPECT_LE(image->DarkestNear(across ? x : x + side, across ? y + side : y, 0), 0x40)
            << side;
      }
    }
  }
  ASSERT_FALSE(layout.shades.empty());
  ASSERT_FALSE(layout.darkShades.empty());
  // Just inside a shade's left edge, before its row's label begins.
  const auto shadeAt = [&](const sheet_pdf::Rect& r) {
    return image->DarkestNear(r.x + 0.75, r.y + r.height / 2, 0.25);
  };
  const int light = shadeAt(layout.shades.front());
  EXPECT_LT(light, 0xF8);
  for (const sheet_pdf::Rect& shade : layout.darkShades) {
    SCOPED_TRACE(shade.y);
    EXPECT_LT(shadeAt(shade), light - 0x10);
    EXPECT_GT(shadeAt(shade), 0xB0);
  }
}

TEST(SheetPdf, OneA4PageInTheProgramsEmbeddedFontWithEveryTextWhereTheLayoutSetsIt) {
  test_support::ScratchFolder folder("sheet-pdf");
  for (const auto& [what, character] : test_support::ExportCharacters()) {
    SCOPED_TRACE(what);
    const auto content = MakeSheetContent(*character, kDate);
    std::string bytes;
    ASSERT_FALSE(sheet_pdf::WriteSheetPdf(content, bytes));
    ASSERT_EQ(bytes.rfind("%PDF-", 0), 0U);
    const std::string path = Written(folder, bytes);

    EXPECT_EQ(pdf_test::Info(path, "Pages"), "1");
    EXPECT_EQ(pdf_test::Info(path, "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(pdf_test::Info(path, "Title"),
              content.name.value.text.empty() ? "" : Normalised(content.name.value.text));
    EXPECT_EQ(pdf_test::Info(path, "Creator"), content.program);
    // Every text in the program's font, but a U+FFFD (a byte that is no CP932 character), which
    // that font lacks; Qt then takes it from another font, embedded too.
    const sheet_pdf::PageLayout layout = sheet_pdf::LayOutSheet(content);
    const bool replacement = std::any_of(
        layout.texts.begin(), layout.texts.end(),
        [](const sheet_pdf::TextBox& t) { return t.text.find("\uFFFD") != std::string::npos; });
    const auto fonts = pdf_test::Fonts(path);
    ASSERT_FALSE(fonts.empty()) << "pdffonts (poppler-utils) did not run";
    EXPECT_NE(fonts[0].name.find("IPAPGothic"), std::string::npos) << fonts[0].name;
    EXPECT_EQ(fonts.size(), replacement ? 2U : 1U);
    for (const auto& font : fonts) EXPECT_TRUE(font.embedded) << font.name;

    const auto pages = pdf_test::Words(path);
    ASSERT_EQ(pages.size(), 1U) << "pdftotext (poppler-utils) did not run";
    std::vector<bool> claimed(pages[0].words.size(), false);
    for (const sheet_pdf::TextBox& t : layout.texts) {
      SCOPED_TRACE(t.text);
      std::string found;
      for (std::size_t i = 0; i < pages[0].words.size(); ++i) {
        const pdf_test::Word& w = pages[0].words[i];
        if (claimed[i] || !CentreIn(w, t.box)) continue;
        claimed[i] = true;
        EXPECT_TRUE(Within(w, t.box)) << w.text << " leaves its box";
        found += (found.empty() ? "" : " ") + w.text;
      }
      EXPECT_EQ(found, Normalised(t.text));
    }
    for (std::size_t i = 0; i < claimed.size(); ++i) {
      EXPECT_TRUE(claimed[i]) << pages[0].words[i].text << " outside every text box";
    }
  }
}

}  // namespace
