#include "ui/platform/qt/text_fit.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace platform_detail {
namespace {

constexpr int kLineEditMargin = 2;      // QLineEdit's own space on either side of its text
constexpr int kLeastLabelStretch = 80;  // percent: a label's own text, condensed in proportion
constexpr int kLeastStretch = 60;       // percent: narrower glyphs no longer read well

// A QLabel's text rectangle: its contents less margin and indent, as QLabel lays out its text.
QRect LabelTextRect(const QLabel& label) {
  QRect r = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                          -label.margin());
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) {
    indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
  }
  if (indent > 0) {
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    if (align & Qt::AlignTop) r.setTop(r.top() + indent);
    if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }
  return r;
}

QRect EditTextRect(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (edit.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = edit.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                             .marginsRemoved(edit.textMargins());
  return contents.adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

QRect ListTextRect(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.frame = list.hasFrame();
  option.currentText = list.currentText();
  option.subControls = QStyle::SC_All;
  // The label is drawn one pixel inside the edit field on either side.
  return list.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
      .adjusted(1, 0, -1, 0);
}

bool AllFit(const QFont& font, const QStringList& texts, int width) {
  const QFontMetricsF metrics(font);
  for (const QString& text : texts) {
    if (std::ceil(metrics.horizontalAdvance(text)) > width) return false;
  }
  return true;
}

}  // namespace

QRect TextRect(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelTextRect(*label);
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return EditTextRect(*edit);
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) return ListTextRect(*list);
  return control.contentsRect();
}

void FitLabelText(QLabel& label, int width) {
  const int needed = label.fontMetrics().horizontalAdvance(label.text()) + 1;
  if (needed <= width || needed == 0) return;
  QFont font = label.font();
  font.setStretch(std::max(kLeastLabelStretch, width * 100 / needed));
  label.setFont(font);
}

void CondenseToFit(QWidget& control, const QStringList& texts) {
  const int width = TextRect(control).width();
  QFont font = control.font();
  font.setStretch(QFont::AnyStretch);
  double needed = 0;
  const QFontMetricsF metrics(font);
  for (const QString& text : texts) needed = std::max(needed, metrics.horizontalAdvance(text));
  if (std::ceil(needed) > width && width > 0) {
    // From a little above the proportional estimate down: hinting makes the fit not quite linear.
    const int estimate = static_cast<int>(100.0 * width / needed) + 2;
    for (int stretch = std::min(estimate, 99); stretch >= kLeastStretch; --stretch) {
      QFont condensed = font;
      condensed.setStretch(stretch);
      if (AllFit(condensed, texts, width)) {
        font = condensed;
        break;
      }
    }
  }
  if (font != control.font()) control.setFont(font);
}

void FitCaption(QMessageBox& box) {
  // The window manager sets the caption in a bold face of about the dialog font's size, beside
  // its icon and its three boxes, each about as wide as the title bar is high, with padding;
  // its fallback for Japanese may run a little wider than ours.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int frameBoxes = 6 * (metrics.height() + 8);
  const int needed = metrics.horizontalAdvance(box.windowTitle()) + frameBoxes;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace platform_detail
