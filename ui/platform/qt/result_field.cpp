#include "ui/platform/qt/result_field.h"

#include <QLineEdit>
#include <QPalette>

#include "ui/platform/qt/text_fit.h"

namespace platform_detail {

QLineEdit* MakeResultField(const QString& text, Qt::Alignment alignment, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  field->setAlignment(alignment);
  // The window's colour behind the text, as on a display: nothing here is typed.
  QPalette palette = field->palette();
  palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
  field->setPalette(palette);
  field->setText(text);
  field->setToolTip(text);
  return field;
}

void ShowResult(QLineEdit& field, const QString& text) {
  field.setText(text);
  CondenseToFit(field, {text});
  // A long damage chain ends in its total: keep that in view; Home shows the beginning.
  field.setCursorPosition(static_cast<int>(text.size()));
  field.setToolTip(text);
}

}  // namespace platform_detail
