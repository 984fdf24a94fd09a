#pragma once
// Result fields: read-only edits, as Windows has them, whose text the player can select,
// scroll and copy, with the whole text as the tooltip and its end (a roll's total) in view.

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace platform_detail {

QLineEdit* MakeResultField(const QString& text, Qt::Alignment alignment, QWidget* parent);
// Sets a result field's text, condensed to fit where it can, shows its end and makes the whole
// text the tooltip.
void ShowResult(QLineEdit& field, const QString& text);

}  // namespace platform_detail
