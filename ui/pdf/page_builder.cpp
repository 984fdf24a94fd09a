/*
 * Turns texts, rules and shades into entries of a PageLayout, in points; nothing is painted here.
 * Text does the fitting: it measures with Qt's font metrics on the writer, whose answers are in
 * device units, and divides by a factor the constructor takes once. The writer's resolution must
 * therefore be settled before a builder is made, and writer and layout must outlive it, as it
 * holds references to both.
 */
#include "ui/pdf/qt/page_builder.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cmath>

#include "ui/pdf/qt/page.h"

namespace sheet_pdf_detail {

using sheet_pdf::Align;
using sheet_pdf::Rect;

// Without margins the writer's width() and height() span the whole sheet, which is where LayOutOn
// takes the page size from.
void SetUpPage(QPdfWriter& writer) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

// At 1200 dots an inch, for example, a point is 1200 / 72 = 16.67 units.
double UnitsPerPoint(const QPdfWriter& writer) { return writer.resolution() / 72.0; }

QFont FontOf(double pointSize, bool bold, int stretch) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setStretch(stretch);
  return font;
}

CPageBuilder::CPageBuilder(const QPdfWriter& writer, sheet_pdf::PageLayout& layout)
    : writer_(writer), unitsPerPoint_(UnitsPerPoint(writer)), layout_(layout) {}

double CPageBuilder::LineHeight(Style style) const {
  return QFontMetricsF(FontOf(style.pointSize, style.bold, 100), &writer_).height() /
         unitsPerPoint_;
}

void CPageBuilder::Text(const Rect& cell, const std::string& text, Style style, Align align,
                        bool whole) {
  if (text.empty()) return;
  const QPaintDevice* device = &writer_;
  // A cell narrower than its two paddings gives 0, not a negative width.
  const double width = std::max(0.0, cell.width - 2 * kPadding);
  const double height = LineHeight(style);
  QString set = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));

  int stretch = 100;
  const auto advanceAt = [&](int s) {
    return QFontMetricsF(FontOf(style.pointSize, style.bold, s), device).horizontalAdvance(set) /
           unitsPerPoint_;
  };
  double advance = advanceAt(stretch);
  bool elided = false;
  if (advance > width) {
    // With 50 points for a text 100 wide the estimate is 50 percent: a number takes it, other text
    // stops at 60 and goes on to be elided.
    const int least = whole ? 1 : sheet_pdf::kLeastTextStretch;
    // Glyphs narrow in proportion to the stretch; a step or two more takes up the rounding.
    stretch = std::clamp(static_cast<int>(std::floor(100 * width / advance)), least, 100);
    advance = advanceAt(stretch);
    while (advance > width && stretch > least) advance = advanceAt(--stretch);
    if (advance > width) {
      // elidedText wants device units, hence the multiplication; the advance is measured again
      // because alignment is worked out from it when drawing.
      const QFontMetricsF metrics(FontOf(style.pointSize, style.bold, stretch), device);
      set = metrics.elidedText(set, Qt::ElideMiddle, width * unitsPerPoint_);
      advance = metrics.horizontalAdvance(set) / unitsPerPoint_;
      elided = true;
    }
  }
  const QByteArray utf8 = set.toUtf8();
  layout_.texts.push_back({{cell.x + kPadding, cell.y + (cell.height - height) / 2, width, height},
                           std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                           style.pointSize,
                           style.bold,
                           stretch,
                           align,
                           advance,
                           elided});
}

void CPageBuilder::Rule(double x1, double y1, double x2, double y2, double width, bool light) {
  layout_.lines.push_back({x1, y1, x2, y2, width, light});
}

void CPageBuilder::Shade(const Rect& rect, bool dark) {
  (dark ? layout_.darkShades : layout_.shades).push_back(rect);
}

}  // namespace sheet_pdf_detail
