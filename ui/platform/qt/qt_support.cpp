#include "ui/platform/qt/qt_support.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include <algorithm>

#include "cp932/codec.h"
#include "ui/platform/app.h"
#include "ui/platform/dialog_template.h"
#include "ui/platform/qt/dialog_numbers.h"
#include "ui/platform/qt/dialog_window.h"

namespace platform_detail {
namespace {

// The desktop's own style, with two changes the templates' narrow boxes need:
// - the drop-down arrow of a list is a little narrower than a scroll bar, and the choice sits
//   close to the frame, so that the templates' narrowest lists (16 dialog units, the equipment
//   window's slots) still show their choice whole;
// - a result has the thin sunken frame of a display, which leaves its text the room a display
//   has.
class DialogStyle final : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox && (sub == SC_ComboBoxArrow || sub == SC_ComboBoxEditField)) {
      const QRect box = option->rect;
      const int arrow = std::clamp(box.height() / 2, 7, 12);
      if (sub == SC_ComboBoxArrow) {
        return visualRect(option->direction, box,
                          QRect(box.right() - arrow - 1, box.top() + 2, arrow, box.height() - 4));
      }
      return visualRect(
          option->direction, box,
          QRect(box.left() + 1, box.top() + 2, box.width() - arrow - 3, box.height() - 4));
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_DefaultFrameWidth && IsResult(widget)) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelLineEdit && IsResult(widget)) {
      const QBrush fill = option->palette.brush(QPalette::Window);
      qDrawShadePanel(painter, option->rect, option->palette, true, 1, &fill);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  static bool IsResult(const QWidget* widget) {
    return DialogWindow::KindOf(widget) == ControlKind::kResult;
  }
};

}  // namespace

QString FromCp932(std::string_view text) {
  const std::string utf8 = cp932::ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> ToCp932(const QString& text) {
  QString copy = text;
  copy.replace(QChar(0xFFFD), QLatin1Char('?'));
  return cp932::FromUtf8(BytesOf(copy.toUtf8()));
}

std::string ToCp932Lossy(const QString& text) {
  return cp932::FromUtf8Lossy(BytesOf(text.toUtf8()));
}

QFont DialogFont(std::string_view family, int pointSize) {
  // Naming the substitute itself when the system lacks the family spares Qt its search through
  // the fallbacks, a good part of the start-up time.
  QString resolved = FromUtf8(family);
  if (!QFontDatabase::hasFamily(resolved)) {
    for (const QString& substitute : QFont::substitutes(resolved)) {
      if (QFontDatabase::hasFamily(substitute)) {
        resolved = substitute;
        break;
      }
    }
  }
  QFont font(resolved, pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX, 4); }

int DialogUnits::Y(int units) const { return MulDiv(units, baseY, 8); }

DialogUnits DialogUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(width / 26 + 1) / 2, metrics.height()};
}

QIcon MakeIcon(const IconResource& icon) {
  QIcon result;
  if (icon.xpm32 != nullptr) result.addPixmap(QPixmap(icon.xpm32));
  if (icon.xpm16 != nullptr) result.addPixmap(QPixmap(icon.xpm16));
  return result;
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

void MapAnew(QWidget& window) {
  window.hide();
  window.show();
  window.raise();
  window.activateWindow();
}

void SetUpApplication() {
  // The templates ask for the Windows Japanese proportional Gothic; IPAPGothic (or Noto Sans
  // CJK) stands in where it is missing, under either spelling of its name.
  const QStringList substitutes = {QStringLiteral("IPAPGothic"),
                                   QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), substitutes);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), substitutes);
  QApplication::setFont(DialogFont("ＭＳ Ｐゴシック", 9));
  QApplication::setStyle(new DialogStyle);

  // Qt's own dialogs (the file dialogs) speak Japanese whatever LANG says, where Qt's
  // translations are installed; the message box's buttons have the platform's own texts.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }

  QApplication::setQuitOnLastWindowClosed(false);  // the program ends when its main run ends
  QCoreApplication::setApplicationName(QStringLiteral("ostrel-character"));
  QGuiApplication::setDesktopFileName(QStringLiteral("ostrel-character"));
  if (const IconResource* icon = FindIconResource(IDR_MAINFRAME)) {
    QApplication::setWindowIcon(MakeIcon(*icon));
  }
}

}  // namespace platform_detail
