#pragma once
// Fitting texts into the templates' boxes: the rectangle in which a control draws its text, the
// condensing of a control's font until given texts fit there, and room for a message box's
// caption.

#include <QRect>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace platform_detail {

// Where a label, an edit or a drop-down list draws its text, as its style lays it out.
QRect TextRect(const QWidget& control);

// Gives the control its font condensed (QFont::setStretch) just enough that each text fits its
// text rectangle, or its font unchanged when they fit as they are, or would need glyphs too
// narrow to read (a result field then scrolls).
void CondenseToFit(QWidget& control, const QStringList& texts);

// Widens a message box so that its whole caption fits its title bar beside the frame's boxes.
void FitCaption(QMessageBox& box);

}  // namespace platform_detail
