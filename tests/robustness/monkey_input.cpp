/*
 * Finds the program's windows in a repeatable order, works out which of them a modal window
 * blocks, and sends keys and texts to them. IsBlocked walks the list that ShownWindows builds, so
 * both rest on the same idea of a shown window. KeyClick runs the event queue between press and
 * release, so callers must expect any window to be gone when it returns.
 */
#include "tests/robustness/monkey_input.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace monkey {

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // A widget without a native window handle cannot be sent window events, so it is left out.
    if (w->isVisible() && w->windowHandle() != nullptr) shown.push_back(w);
  }
  const auto key = [](const QWidget* w) {
    const QRect g = w->geometry();
    return std::make_tuple(w->windowTitle(), QString::fromLatin1(w->metaObject()->className()),
                           g.x(), g.y(), g.width(), g.height());
  };
  // Windows equal in title, class and geometry keep the order Qt gave them.
  std::stable_sort(shown.begin(), shown.end(),
                   [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
  return shown;
}

bool IsPopup(const QWidget* w) { return w->windowType() == Qt::Popup; }

bool IsBlocked(const QWidget* w) {
  // A popup takes input even while a modal window is up.
  if (IsPopup(w)) return false;
  for (const QWidget* m : ShownWindows()) {
    if (m == w || m->windowModality() == Qt::NonModal) continue;
    if (m->windowModality() == Qt::ApplicationModal) return true;
    // Walks the modal window's parents: with a box over a dialog over the sheet, both the dialog
    // and the sheet are blocked.
    for (const QWidget* p = m->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (p->window() == w) return true;
    }
  }
  return false;
}

QWidget* WidgetOf(const QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() == window) return w;
  }
  return nullptr;
}

std::string NameOf(const QWidget* w) {
  if (w == nullptr) return "(none)";
  if (!w->windowTitle().isEmpty()) return w->windowTitle().toStdString();
  return w->metaObject()->className();
}

void KeyClick(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Becomes null if handling the press destroys the window.
  QPointer<QWindow> target(window);
  qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
  QApplication::processEvents();
  if (target.isNull()) return;
  qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
  QApplication::processEvents();
}

QString ImeText(std::mt19937_64& random) {
  static const QString kTexts[] = {
      "レイラ",
      "ゴルド・ヴァンデンブルク",
      "傭兵",
      "人間",
      "ハーフエルフ（エルフ）",
      "ﾊﾞｰｼﾞｮﾝ",
      "〜①髙",
      "ソ十表",
      "１８",
      "－２",
      "＋３",
      "２１４７４８３６４８",
      "名前=ハック",
      "[General]",
      "\"引用\"",
      "　",
      "😀",
      "한국어",
      "Ω€",
      "名前😀",
      QString(QChar(0xFFFD)),
      "¥",
      QString(QChar(0x2212)),  // minus sign
      QString(QChar(0xFF5E)),  // fullwidth tilde
      "か\u3099",
      "שלום",
      QString(QChar(0x200D)),
      "a\nb",
      "\r\n",
      "\t",
      QString(1, QChar(0)),
      QString(1, QChar(0xD800)),  // a lone surrogate
      QString(300, QChar(0x540D)),
      QString(5000, QLatin1Char('9')),
      QString(20000, QChar(0x3042)),
      "2147483647",
      "-2147483648",
      "99999999999999999999",
  };
  const auto pick = [&] {
    return kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(random)];
  };
  QString text = pick();
  // One text in five is two picks joined, and the same one may come twice.
  if (std::bernoulli_distribution(0.2)(random)) text += pick();
  return text;
}

}  // namespace monkey
