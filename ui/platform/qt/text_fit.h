#pragma once
// Fitting texts into the templates' boxes: the rectangle in which a control draws its text, the
// two rules that condense a control's font (QFont::setStretch) until its text fits, and room for
// a message box's caption.
//
// The two rules go by where a text comes from. They stay two: the second rule's search would
// set some of the program's labels a per cent otherwise than the first rule's proportion does,
// which would change what their windows show.

#include <QRect>
#include <QStringList>

class QLabel;
class QMessageBox;
class QWidget;

namespace platform_detail {

// Where a label, an edit or a drop-down list draws its text, as its style lays it out.
QRect TextRect(const QWidget& control);

// A label's own text, from its template, as the window is built. The template drew the box for
// that text in the template's font, and a substitute font sets it only a little wider: the label
// is condensed in proportion to how far its text runs over its box `width`, never below 80 %.
// A label cannot scroll, so one that runs over even then keeps that much and shows what fits.
void FitLabelText(QLabel& label, int width);

// The texts a control is given as the program runs (a display's value, a result, a label's new
// text) and a list's items: one font must fit each of them. Gives the control its font condensed
// just enough that each text fits its text rectangle, down to 60 % (a signed three-digit value
// in a display ten dialog units wide needs that much); or its font unchanged when they fit as
// they are, or would need glyphs too narrow to read (a result then scrolls, its whole text in
// its tooltip).
void CondenseToFit(QWidget& control, const QStringList& texts);

// Widens a message box so that its whole caption fits its title bar beside the frame's boxes.
void FitCaption(QMessageBox& box);

}  // namespace platform_detail
