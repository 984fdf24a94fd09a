// Every window as its template lays it out, at the scale factor the test runs under
// (QT_SCALE_FACTOR; ctest runs these at 1, 1.5 and 2): each display, result, edit, list and
// label shows its widest ordinary text whole where its style draws text, and each frame has
// exactly its template's boxes and a fixed size.

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWindow>

#include <cmath>
#include <string>

#include "tests/ui/ui_test_support.h"
#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"

using namespace ui_test;

namespace {

constexpr int kTemplates[] = {IDD_ABOUTBOX, IDD_CHARACTER_SHEET, IDD_EQUIPMENT, IDD_SUCCESS_ROLL,
                              IDD_COMBAT};

// A window of any template, created modeless with no handlers of its own.
class TemplateWindow : public CDialog {
 public:
  explicit TemplateWindow(int templateId) : CDialog(templateId) { Create(templateId); }
};

double ScaleFactor() {
  const QByteArray value = qgetenv("QT_SCALE_FACTOR");
  return value.isEmpty() ? 1.0 : value.toDouble();
}

// Where a control draws its text, worked out from its style as Qt's own painting does.
QRect TextArea(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QRect r = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) {
      indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    }
    if (indent > 0 && (label->alignment() & Qt::AlignRight)) r.setRight(r.right() - indent);
    if (indent > 0 && (label->alignment() & Qt::AlignLeft)) r.setLeft(r.left() + indent);
    return r;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    constexpr int kOwnMargin = 2;  // QLineEdit keeps this much beside its text
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins())
        .adjusted(kOwnMargin, 0, -kOwnMargin, 0);
  }
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .adjusted(1, 0, -1, 0);  // the label's inset in the edit field
  }
  return control->rect();
}

// The widest texts a control of this kind ordinarily shows.
QStringList OrdinaryTexts(const ControlTemplate& c) {
  QStringList texts;
  auto numbers = [&texts](int digits, bool alsoSigned) {
    for (char d = '0'; d <= '9'; ++d) {
      texts << QString(digits, QLatin1Char(d));
      if (alsoSigned) texts << QLatin1Char('-') + QString(digits - 1, QLatin1Char(d));
    }
  };
  switch (c.kind) {
    case ControlKind::kDisplay:  // signed values of up to three characters
      texts << "-12"
            << "15"
            << "120";
      numbers(3, true);
      break;
    case ControlKind::kResult:  // the success roll's widest, any other roll scrolls
      texts << "12+99=111"
            << "Fumble!";
      break;
    case ControlKind::kEdit:  // two-digit levels, scores and modifiers
      texts << "10"
            << "-3"
            << "+1";
      numbers(2, true);
      break;
    case ControlKind::kDropDownList:
      for (const std::string_view item : c.items) texts << Q(item);
      break;
    case ControlKind::kLabel:
      texts << Q(c.text);
      break;
    default:
      break;
  }
  return texts;
}

TEST(Layout, RunsAtTheScaleFactorAsked) {
  TemplateWindow window(IDD_SUCCESS_ROLL);
  ASSERT_NE(Window(window), nullptr);
  EXPECT_DOUBLE_EQ(Window(window)->devicePixelRatioF(), ScaleFactor());
}

TEST(Layout, EveryControlShowsItsWidestOrdinaryTextWhole) {
  for (const int templateId : kTemplates) {
    SCOPED_TRACE("template " + std::to_string(templateId));
    TemplateWindow window(templateId);
    const DialogTemplate* t = FindDialogTemplate(templateId);
    ASSERT_NE(t, nullptr);
    QWidget* w = Window(window);
    ASSERT_NE(w, nullptr);
    const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The widgets stand in the template's order; labels have no id to find them by.
    std::size_t index = 0;
    for (const ControlTemplate& c : t->controls) {
      SCOPED_TRACE("control " + std::to_string(c.id) + " " + std::string(c.text));
      ASSERT_LT(index, static_cast<std::size_t>(children.size()));
      QWidget* control = children[static_cast<qsizetype>(index++)];
      if (c.id != kNoControlId) {
        ASSERT_EQ(control->objectName(), QString::number(c.id));
      }
      const bool setByTheDialog = c.kind == ControlKind::kDisplay || c.kind == ControlKind::kResult;
      for (const QString& text : OrdinaryTexts(c)) {
        if (setByTheDialog) window.SetDlgItemText(c.id, Sjis(text.toStdString()));
        const QRect area = TextArea(control);
        const QFontMetricsF metrics(control->font());
        EXPECT_LE(std::ceil(metrics.horizontalAdvance(text)), area.width())
            << text.toStdString() << " in " << area.width() << " pixels, stretch "
            << control->font().stretch();
        EXPECT_LE(metrics.height(), area.height()) << text.toStdString() << ": text height";
      }
    }
  }
}

TEST(Layout, FramesHaveTheTemplatesBoxesAndAFixedSize) {
  for (const int templateId : kTemplates) {
    SCOPED_TRACE("template " + std::to_string(templateId));
    TemplateWindow window(templateId);
    const DialogTemplate* t = FindDialogTemplate(templateId);
    ASSERT_NE(t, nullptr);
    QWidget* w = Window(window);
    ASSERT_NE(w, nullptr);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, (t->style & kAppWindow) ? Qt::Window : Qt::Dialog);
    // Only the boxes asked for: the window manager adds none of its own.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), bool(t->style & kSystemMenu));
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), bool(t->style & kSystemMenu));
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), bool(t->style & kMinimizeBox));
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);

    // The template's size in dialog units of the window's font, and no other.
    const QFontMetrics metrics(w->font());
    const int baseX = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const QSize size((t->cx * baseX + 2) / 4, (t->cy * metrics.height() + 4) / 8);
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(w->minimumSize(), size);
    EXPECT_EQ(w->maximumSize(), size);
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->flags(), flags);  // what the window manager is asked for
    EXPECT_EQ(w->windowHandle()->minimumSize(), size);
    EXPECT_EQ(w->windowHandle()->maximumSize(), size);
  }
}

}  // namespace
