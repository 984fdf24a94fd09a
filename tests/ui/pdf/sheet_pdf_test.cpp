// The PDF as a reader sees it, through poppler-utils: one A4 page, the program's font embedded,
// and every text of the layout found as text where the layout sets it, nothing else on the page.

#include "ui/pdf/sheet_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/ui/pdf/poppler.h"
#include "tests/support/export_characters.h"
#include "tests/support/scratch_folder.h"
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
