#pragma once
// Where every text of the printed sheet stands on its A4 page, as measured with the page's own
// font metrics: the layout the PDF is drawn from, open to tests. Needs the Qt application the
// platform makes (its font is the program's).

#include <string>
#include <vector>

#include "print/sheet_content.h"

namespace sheet_pdf {

// In points (1/72 inch) from the page's top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

enum class Align { kLeft, kCenter, kRight };

// One line of text: its box is the line's height at its font, and the text's advance fits the
// box's width. A text too wide for its box is condensed (down to kLeastTextStretch; a number as
// far as it takes), then elided in the middle, keeping its start and end; a number never.
struct TextBox {
  Rect box;
  std::string text;  // UTF-8, as set
  double pointSize = 0;
  bool bold = false;
  int stretch = 100;  // percent of the font's own width
  Align align = Align::kLeft;
  double advance = 0;  // the text's width as set
  bool elided = false;
};

inline constexpr int kLeastTextStretch = 60;

struct Line {
  double x1, y1, x2, y2;
  double width;
  bool light = false;  // a grey hairline between rows, a black rule otherwise
};

struct PageLayout {
  Rect page;
  Rect inside;  // the page less its margins: every text lies within
  std::vector<TextBox> texts;
  std::vector<Line> lines;
  std::vector<Rect> shades;      // light grey behind alternate rows
  std::vector<Rect> darkShades;  // behind the slots in use, beside their mark
};

PageLayout LayOutSheet(const sheet_print::SheetContent& content);

}  // namespace sheet_pdf
