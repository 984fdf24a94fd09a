#pragma once
// Builds a PageLayout: texts set on one line each in the cells they are given, measured with
// the page's own font metrics, and the rules and shades between them.

#include <QPdfWriter>

#include <string>

#include "ui/pdf/sheet_layout.h"

namespace sheet_pdf_detail {

struct Style {
  double pointSize;
  bool bold = false;
};

// Space between a cell's edge and its text.
inline constexpr double kPadding = 2;

class CPageBuilder {
 public:
  CPageBuilder(const QPdfWriter& writer, sheet_pdf::PageLayout& layout);

  // Sets `text` in `cell`, kPadding in from its sides and centred in its height. A text too
  // wide is condensed, then elided; a number (`whole`) is condensed as far as it takes. An
  // empty text sets nothing.
  void Text(const sheet_pdf::Rect& cell, const std::string& text, Style style,
            sheet_pdf::Align align, bool whole = false);

  // The line height of a style: what Text takes of a cell's height.
  double LineHeight(Style style) const;

  void Rule(double x1, double y1, double x2, double y2, double width, bool light = false);
  void Shade(const sheet_pdf::Rect& rect, bool dark = false);

 private:
  const QPdfWriter& writer_;
  double unitsPerPoint_;
  sheet_pdf::PageLayout& layout_;
};

}  // namespace sheet_pdf_detail
