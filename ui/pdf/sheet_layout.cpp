/*
 * Lays the sheet out as blocks stacked from the top margin down. Each block function takes its
 * left edge, top and width in points, adds its texts, rules and shades through the one
 * CPageBuilder, and all but the footer return the y where they end, from which LayOutOn starts the
 * next block a gap lower. The tables share LayOutTable, which a TableLook steers. Content is read
 * by position, so the order of fields, headings and rows matters as much as their text.
 */
#include "ui/pdf/sheet_layout.h"

#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "ui/pdf/qt/page.h"
#include "ui/pdf/qt/page_builder.h"

namespace sheet_pdf_detail {
namespace {

using sheet_pdf::Align;
using sheet_pdf::PageLayout;
using sheet_pdf::Rect;
using sheet_print::Field;
using sheet_print::SheetContent;
using sheet_print::Table;

// 10 / 25.4 * 72 = 28.35 points.
constexpr double kMargin = 28.35;  // 10 mm
constexpr double kSectionGap = 8;
constexpr double kTitleHeight = 16;

constexpr Style kName{16};
constexpr Style kTitle{11};
constexpr Style kLabel{8};
constexpr Style kValue{9.5};
constexpr Style kLookUp{10.5};  // the base values and the ratings, read during play
constexpr Style kSmall{8};

// How LayOutTable sets one table. Widths and aligns are indexed by column and need an entry for
// every heading; since column 0 holds the row labels, cell c of a row uses entry c + 1.
struct TableLook {
  std::vector<double> widths;  // a column per heading, the label column's first
  std::vector<Align> aligns;
  double headingHeight = 12;
  double rowHeight = 13.5;
  Style cell = kValue;
  Style label = kValue;
  Style heading = kLabel;
  bool alternate = false;                   // every other row shaded, to follow a row across
  // Zero-based row indices. The last row needs no entry, as the table's closing rule is drawn
  // there anyway.
  std::vector<std::size_t> groupEnds = {};  // a black rule after these rows
  std::vector<std::size_t> dividers = {};   // a rule down the table before these columns
};

// Adds the widths of columns from up to, but not including, to; the default end is cut back to the
// number of columns. With widths 48, 42, 46, Sum(widths, 0, 2) is 90, the left edge of column 2
// within the table.
double Sum(const std::vector<double>& widths, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, widths.size());
  return std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(from),
                         widths.begin() + static_cast<std::ptrdiff_t>(to), 0.0);
}

// Columns of equal width after a label column, filling `width`.
std::vector<double> EvenColumns(double width, double label, std::size_t count) {
  // With a width of 500, a label of 110 and 13 columns, each column gets 390 / 13 = 30; the
  // label's entry is then overwritten.
  std::vector<double> widths(count + 1, (width - label) / static_cast<double>(count));
  widths[0] = label;
  return widths;
}

double Title(CPageBuilder& page, const std::string& title, double x, double y, double width) {
  page.Text({x, y, width, kTitleHeight}, title, kTitle, Align::kLeft);
  return y + kTitleHeight;
}

// A label and its value beside it, the value underlined as a form's field is.
void LabelledValue(CPageBuilder& page, const Field& field, double x, double y, double labelWidth,
                   double valueWidth, double height, Style valueStyle) {
  page.Text({x, y, labelWidth, height}, field.label, kLabel, Align::kLeft);
  // A field that carries a number is passed as whole, so it is condensed beyond the limit for
  // ordinary text before anything is cut from it.
  page.Text({x + labelWidth, y, valueWidth, height}, field.value.text, valueStyle, Align::kLeft,
            field.value.number.has_value());
  page.Rule(x + labelWidth, y + height, x + labelWidth + valueWidth, y + height, 0.3, true);
}

// Headings, then a row each: its label spans the blank cells that follow it. Rules above, below
// and under the headings, hairlines between rows. Returns the table's bottom.
double LayOutTable(CPageBuilder& page, const Table& table, double x, double y,
                   const TableLook& look) {
  const double right = x + Sum(look.widths);
  const double top = y;
  page.Rule(x, y, right, y, 0.8);
  double left = x;
  for (std::size_t i = 0; i < table.headings.size(); ++i) {
    page.Text({left, y, look.widths[i], look.headingHeight}, table.headings[i], look.heading,
              look.aligns[i]);
    left += look.widths[i];
  }
  y += look.headingHeight;
  page.Rule(x, y, right, y, 0.4);

  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const sheet_print::Row& row = table.rows[r];
    // The shade of a row in use takes the place of the alternate one. Counting from zero, the odd
    // rows are the shaded ones, so the first row stays white.
    if (row.inUse) {
      page.Shade({x, y, right - x, look.rowHeight}, true);
    } else if (look.alternate && r % 2 == 1) {
      page.Shade({x, y, right - x, look.rowHeight});
    }
    // Counts the blank cells right after the label. With two of them the label is set across
    // columns 0 to 2 and the first cell text stands in column 3; a row of blanks only gives its
    // label the full width. A blank cell further on just leaves its column empty.
    std::size_t span = 0;
    while (span < row.cells.size() && !row.cells[span]) ++span;
    left = x + Sum(look.widths, 0, span + 1);
    page.Text({x, y, left - x, look.rowHeight}, row.label, look.label, Align::kLeft);
    for (std::size_t c = span; c < row.cells.size(); ++c) {
      const double width = look.widths[c + 1];
      if (row.cells[c]) {
        page.Text({left, y, width, look.rowHeight}, row.cells[c]->text, look.cell,
                  look.aligns[c + 1], row.cells[c]->number.has_value());
      }
      left += width;
    }
    y += look.rowHeight;
    // The rule below the last row is the heavier one after the loop, so no separator is drawn
    // under it.
    if (r + 1 == table.rows.size()) break;
    const bool groupEnd =
        std::find(look.groupEnds.begin(), look.groupEnds.end(), r) != look.groupEnds.end();
    page.Rule(x, y, right, y, groupEnd ? 0.4 : 0.25, !groupEnd);
  }
  page.Rule(x, y, right, y, 0.8);
  // The dividers come last because the table's bottom is known only now; top was kept from before
  // y moved. An entry of 2 draws at the left edge of column 2.
  for (const std::size_t column : look.dividers) {
    const double at = x + Sum(look.widths, 0, column);
    page.Rule(at, top, at, y, 0.4);
  }
  return y;
}

// The name, then race and origin, then age, sex, experience and adventurer level.
double Header(CPageBuilder& page, const SheetContent& s, double x, double y, double width) {
  constexpr double kLabelWidth = 28;
  LabelledValue(page, s.name, x, y, kLabelWidth, width - kLabelWidth, 22, kName);
  y += 26;
  constexpr double kRow = 15;
  // Two fields side by side with 12 between them: a width of 512 gives 250 each.
  const double half = (width - 12) / 2;
  LabelledValue(page, s.personal[0], x, y, kLabelWidth, half - kLabelWidth, kRow, kValue);
  LabelledValue(page, s.personal[1], x + half + 12, y, kLabelWidth, half - kLabelWidth, kRow,
                kValue);
  y += kRow + 4;
  // Age, sex, experience and adventurer level across the width, each value with room for the
  // widest 32-bit number.
  constexpr double kGap = 12;
  // Four groups and three gaps: a width of 500 gives (500 - 36) / 4 = 116 a group, which leaves
  // 88, 88, 80 and 58 for the values after their labels.
  const double group = (width - 3 * kGap) / 4;
  const double labels[] = {kLabelWidth, kLabelWidth, 36, 58};
  for (std::size_t i = 0; i < 4; ++i) {
    LabelledValue(page, s.personal[2 + i], x + static_cast<double>(i) * (group + kGap), y,
                  labels[i], group - labels[i], kRow, kValue);
  }
  return y + kRow;
}

// The abilities on the left; the ten skills on the right, in two columns of five, as tall.
double AbilitiesAndSkills(CPageBuilder& page, const SheetContent& s, double x, double y,
                          double width) {
  TableLook abilities{
      {48, 42, 46, 40, 40, 42},
      {Align::kLeft, Align::kRight, Align::kRight, Align::kRight, Align::kRight, Align::kRight}};
  // These fixed widths add up to 258; the skills get what remains to the right of them.
  const double abilitiesWidth = Sum(abilities.widths);
  Title(page, s.abilities.title, x, y, abilitiesWidth);
  const double bottom = LayOutTable(page, s.abilities, x, y + kTitleHeight, abilities);

  const double skillsX = x + abilitiesWidth + 14;
  // With a width of 538 the skills start 272 in, and the two blocks share 538 - 272 - 10 = 256, so
  // 128 each.
  const double blockWidth = (x + width - skillsX - 10) / 2;
  Title(page, s.skills.title, skillsX, y, x + width - skillsX);
  // Rounds down, so with an odd number of skills the second block takes the extra row. At least
  // two rows are needed, because half is a divisor below.
  const std::size_t half = s.skills.rows.size() / 2;
  TableLook skills{{blockWidth - 40, 40}, {Align::kLeft, Align::kRight}};
  // For ten skills the factor is 5 / 5 and the rows keep the abilities' height of 13.5.
  skills.rowHeight = abilities.rowHeight * static_cast<double>(s.skills.rows.size() - half) /
                     static_cast<double>(half);
  for (std::size_t block = 0; block < 2; ++block) {
    // A block is a table of its own with the headings repeated. Its title stays empty because the
    // one title above both blocks is already set.
    Table part{"", s.skills.headings, {}};
    part.rows.assign(s.skills.rows.begin() + static_cast<std::ptrdiff_t>(block * half),
                     block == 0 ? s.skills.rows.begin() + static_cast<std::ptrdiff_t>(half)
                                : s.skills.rows.end());
    LayOutTable(page, part, skillsX + static_cast<double>(block) * (blockWidth + 10),
                y + kTitleHeight, skills);
  }
  // The section ends where the abilities table does; the bottoms of the skill blocks are not taken
  // into account, so the skills must not grow taller than the abilities.
  return bottom;
}

double BaseValues(CPageBuilder& page, const SheetContent& s, double x, double y, double width) {
  y = Title(page, s.baseValues.title, x, y, width);
  // The label column takes 110 and the other headings share the rest evenly, so another heading
  // narrows the columns and the table keeps its width.
  TableLook look{EvenColumns(width, 110, s.baseValues.headings.size() - 1),
                 std::vector<Align>(s.baseValues.headings.size(), Align::kCenter)};
  look.aligns[0] = Align::kLeft;
  look.cell = kLookUp;
  look.rowHeight = 14;
  look.alternate = true;
  look.groupEnds = {1};  // なし and 冒険者 above the ten skills
  return LayOutTable(page, s.baseValues, x, y, look);
}

// The rating rows, with hit and evasion beside the title, and the notes below.
double Combat(CPageBuilder& page, const SheetContent& s, double x, double y, double width) {
  Title(page, s.ratings.title, x, y, 120);
  double left = x + width;
  // Going backwards from the right edge keeps the checks in reading order: of two, the second
  // starts 130 before the edge and the first 260. Each takes 46 for the label, 80 for the value
  // and 4 as a gap.
  for (auto check = s.checks.rbegin(); check != s.checks.rend(); ++check) {
    left -= 130;
    LabelledValue(page, *check, left, y, 46, 80, kTitleHeight, kLookUp);
  }
  y += kTitleHeight;

  const std::size_t columns = s.ratings.headings.size();
  TableLook look{std::vector<double>(columns, 0.0), std::vector<Align>(columns, Align::kCenter)};
  look.aligns[0] = Align::kLeft;
  look.widths[0] = 76;
  look.widths[1] = 46;
  // The five others are the label, 威力 and the last three. The count is unsigned, so the table must
  // have at least five headings.
  const std::size_t rolls = columns - 5;  // between 威力 and クリ, 追ダ, ダ減
  for (std::size_t i = 0; i < rolls; ++i) look.widths[2 + i] = 28;
  // Must be computed while the last three widths are still 0, so that the sum holds just the fixed
  // columns. With 16 columns and a width of 538: 76 + 46 + 11 * 28 = 430, leaving 108 / 3 = 36 for
  // each.
  const double beside = (width - Sum(look.widths)) / 3;
  for (std::size_t i = columns - 3; i < columns; ++i) look.widths[i] = beside;
  look.cell = kLookUp;
  look.heading = kValue;  // the rolls, looked up at every damage roll
  look.headingHeight = 13;
  look.rowHeight = 16;
  // A rule on either side of the rolls: before the first roll column and before the first of the
  // last three.
  look.dividers = {2, 2 + rolls};
  y = LayOutTable(page, s.ratings, x, y, look) + 2;
  for (const std::string& note : s.notes) {
    page.Text({x, y, width, 11}, note, kSmall, Align::kLeft);
    y += 11;
  }
  return y;
}

double Equipment(CPageBuilder& page, const SheetContent& s, double x, double y, double width) {
  y = Title(page, s.equipment.title, x, y, width);
  // All columns but the first three hold numbers, at 39 points each.
  const std::size_t numbers = s.equipment.headings.size() - 3;
  TableLook look{std::vector<double>(s.equipment.headings.size(), 39.0),
                 std::vector<Align>(s.equipment.headings.size(), Align::kRight)};
  look.widths[0] = 42;
  look.widths[1] = 22;
  // The third column takes what the others leave: with ten headings and a width of 538 that is 538
  // - 64 - 273 = 201. Each further number column costs it 39.
  look.widths[2] = width - 42 - 22 - 39.0 * static_cast<double>(numbers);
  look.aligns = std::vector<Align>(look.widths.size(), Align::kRight);
  look.aligns[0] = Align::kLeft;
  look.aligns[1] = Align::kCenter;
  look.aligns[2] = Align::kLeft;
  look.cell = Style{9};
  look.label = Style{9};
  look.rowHeight = 13;
  // The skill row; the weapons, shields and armours; the magic; the totals.
  look.groupEnds = {0, 5, 10, 15, 16};
  return LayOutTable(page, s.equipment, x, y, look);
}

void Footer(CPageBuilder& page, const SheetContent& s, const Rect& inside) {
  // Measured up from the bottom margin, so the footer stays in place however far down the blocks
  // above reach.
  const double y = inside.y + inside.height - 12;
  page.Rule(inside.x, y, inside.x + inside.width, y, 0.3);
  page.Text({inside.x, y, inside.width / 2, 12}, s.program, kSmall, Align::kLeft);
  page.Text({inside.x + inside.width / 2, y, inside.width / 2, 12}, s.written, kSmall,
            Align::kRight);
}

}  // namespace

// The writer must have been through SetUpPage, since the page size and the font metrics are both
// taken from it. The footer gets the inside rectangle instead of a running y.
PageLayout LayOutOn(QPdfWriter& writer, const SheetContent& s) {
  PageLayout layout;
  const double unitsPerPoint = UnitsPerPoint(writer);
  layout.page = {0, 0, writer.width() / unitsPerPoint, writer.height() / unitsPerPoint};
  layout.inside = {kMargin, kMargin, layout.page.width - 2 * kMargin,
                   layout.page.height - 2 * kMargin};
  CPageBuilder page(writer, layout);
  const double x = layout.inside.x;
  const double width = layout.inside.width;
  double y = layout.inside.y;
  y = Header(page, s, x, y, width) + kSectionGap;
  y = AbilitiesAndSkills(page, s, x, y, width) + kSectionGap;
  y = BaseValues(page, s, x, y, width) + kSectionGap;
  y = Combat(page, s, x, y, width) + kSectionGap;
  Equipment(page, s, x, y, width);
  Footer(page, s, layout.inside);
  return layout;
}

}  // namespace sheet_pdf_detail

namespace sheet_pdf {

// Lays out without producing a document: the writer serves only for its page size, resolution and
// metrics, and no painter is started on it. WriteSheetPdf runs the same two steps on its own
// writer.
PageLayout LayOutSheet(const sheet_print::SheetContent& content) {
  // Declared before the writer, so that it is destroyed after it.
  QBuffer nowhere;
  nowhere.open(QIODevice::WriteOnly);
  QPdfWriter writer(&nowhere);
  sheet_pdf_detail::SetUpPage(writer);
  return sheet_pdf_detail::LayOutOn(writer, content);
}

}  // namespace sheet_pdf
