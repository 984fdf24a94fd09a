/*
 * Finds controls by id, sends them real input events and reads back what they show. Lookups report
 * a missing control as a non-fatal failure and return null, so callers must expect null. Input
 * helpers work on the active window or focused widget, so a test activates its window first. Click
 * and PickItem drain the event queue before returning, which lets posted messages take effect
 * before the next check.
 */
#include "tests/ui/window_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "cp932/codec.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"

namespace ui_test {

// This runs while the derived fixture's members still exist, so events still queued for their
// windows are handled before those windows go.
void UiTest::TearDown() {
  platform_testing::VerifyScriptsUsed();
  platform_testing::ForgetFileDialogFolder();
  ProcessEvents();
}

QWidget* Control(const CDialog& dialog, int id) {
  QWidget* widget = platform_testing::ControlWidget(dialog, id);
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

// Each control's widget carries its id in decimal as its object name, and that name is the search
// key. A null window counts as a missing control rather than crashing.
QWidget* Child(QWidget* window, int id) {
  QWidget* widget = window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

QLineEdit* EditIn(QWidget* window, int id) {
  auto* edit = qobject_cast<QLineEdit*>(Child(window, id));
  EXPECT_NE(edit, nullptr) << id << " is no edit";
  return edit;
}

QComboBox* ListIn(QWidget* window, int id) {
  auto* list = qobject_cast<QComboBox*>(Child(window, id));
  EXPECT_NE(list, nullptr) << id << " is no list";
  return list;
}

QWidget* Window(const CDialog& dialog) { return platform_testing::WindowWidget(dialog); }

QLineEdit* Edit(const CDialog& dialog, int id) {
  auto* edit = qobject_cast<QLineEdit*>(Control(dialog, id));
  EXPECT_NE(edit, nullptr) << id << " is no edit";
  return edit;
}

QComboBox* List(const CDialog& dialog, int id) {
  auto* list = qobject_cast<QComboBox*>(Control(dialog, id));
  EXPECT_NE(list, nullptr) << id << " is no list";
  return list;
}

// A widget of another kind gives an empty string without a failure. A missing one has already
// failed in Child.
QString TextIn(QWidget* window, int id) {
  QWidget* w = Child(window, id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
  return {};
}

QString Text(const CDialog& dialog, int id) { return TextIn(Window(dialog), id); }

int FocusedId(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  // isAncestorOf is false for the window itself, so focus on the bare window gives -1, as does
  // focus in another window.
  if (focus == nullptr || window == nullptr || !window->isAncestorOf(focus)) return -1;
  bool ok = false;
  const int id = focus->objectName().toInt(&ok);
  return ok ? id : -1;
}

int FocusedId(const CDialog& dialog) { return FocusedId(Window(dialog)); }

// The wait is needed because activation can depend on the window system and finish later. A failed
// ASSERT returns only from this function, and the caller carries on.
void Activate(QWidget* window) {
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

void Activate(const CDialog& dialog) { Activate(Window(dialog)); }

namespace {
QWindow* FocusWindow() {
  QWidget* active = QApplication::activeWindow();
  return active ? active->windowHandle() : nullptr;
}
}  // namespace

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* window = FocusWindow();
  ASSERT_NE(window, nullptr) << "no active window for the key";
  // The key goes to the native window, not to a chosen widget, so Qt itself picks the receiver by
  // focus.
  QTest::keyClick(window, key, modifiers);
}

void PressEnter() { PressKey(Qt::Key_Return); }
void PressTab() { PressKey(Qt::Key_Tab); }
void PressEscape() { PressKey(Qt::Key_Escape); }

void Type(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the focus to type into";
  bool ascii = true;
  // One character outside ASCII sends the whole text as a single commit, its ASCII part included.
  for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) {
    QTest::keyClicks(focus, text);
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(focus, &commit);
  }
}

void Click(QWidget* control) {
  ASSERT_NE(control, nullptr);
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  ProcessEvents();
}

void ClickAndType(QWidget* edit, const QString& text) {
  Click(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all, so typing replaces it
  // The explicit Delete matters when the new text is empty: no key would follow to replace the
  // selection.
  QTest::keyClick(edit, Qt::Key_Delete);
  Type(text);
}

void PickItem(QComboBox* list, int index) {
  ASSERT_NE(list, nullptr);
  Click(list);  // opens the popup
  QAbstractItemView* view = list->view();
  // The popup may appear with a delay, and Return must not be sent to the view before it is
  // visible.
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
  // Move to the item and confirm it in the popup, as with the arrow keys and Enter.
  view->setCurrentIndex(view->model()->index(index, 0));
  QTest::keyClick(view, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
  ProcessEvents();
}

void ProcessEvents() {
  // Handling one event can queue another, so a single pass may leave work behind. The fixed count
  // keeps events that requeue themselves from looping forever.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A zero timer fires the next time events are processed, so call this directly before the action
// that starts the run. Processing events in between would run the driver too early, with no modal
// window up. Whatever the driver captures by reference must live until then.
void WhenModalRuns(std::function<void()> driver, CDialog* run) {
  QTimer::singleShot(0, [driver = std::move(driver), run] {
    // The timer fires inside the run that the caller started; its window is up.
    QWidget* before = ModalWindow();
    // The run's window is noted before this call, since the driver may end that run and
    // ModalWindow would then answer differently.
    driver();
    QWidget* window = run != nullptr ? platform_testing::WindowWidget(*run) : before;
    if (window != nullptr && !platform_testing::RunEnded(window)) {
      ADD_FAILURE() << "the driver left a modal run going: " << window->windowTitle().toStdString();
      platform_testing::ForceEnd(window);
    }
  });
}

QWidget* ModalWindow() { return platform_testing::ModalRunWindow(); }

// Text that CP932 cannot hold becomes a marker, so a comparison fails visibly instead of matching
// an empty string.
std::string Sjis(std::string_view utf8) { return cp932::FromUtf8(utf8).value_or("<not CP932>"); }

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui_test
