#pragma once
// The page the sheet is laid out on and drawn to: a QPdfWriter set up for one A4 portrait page,
// and the fonts of the layout's texts, so that the layout measures what the drawing sets.

#include <QFont>
#include <QPdfWriter>

#include "ui/pdf/sheet_layout.h"

namespace sheet_pdf_detail {

// A4 portrait; no margins of Qt's own (the layout keeps its own).
void SetUpPage(QPdfWriter& writer);

// The writer's device units in a point.
double UnitsPerPoint(const QPdfWriter& writer);

// The application's font (the program's, as the platform resolves it) at this size and width.
QFont FontOf(double pointSize, bool bold, int stretch);

sheet_pdf::PageLayout LayOutOn(QPdfWriter& writer, const sheet_print::SheetContent& content);

}  // namespace sheet_pdf_detail
