#pragma once
// Driving windows in tests, with none of the program's windows: a fixture that checks the
// scripted dialogs, and real key, mouse and input-method events sent the way a player's would
// arrive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "ui/platform/app.h"
#include "ui/platform/dialog.h"

namespace ui_test {

// Each test has the application object the program has; a test sets its main window.
class UiTest : public testing::Test {
 protected:
  void TearDown() override;

  CWinApp app;
};

// The widget of a control, failing the test when there is none.
QWidget* Control(const CDialog& dialog, int id);
QWidget* Window(const CDialog& dialog);
QLineEdit* Edit(const CDialog& dialog, int id);
QComboBox* List(const CDialog& dialog, int id);
QString Text(const CDialog& dialog, int id);  // an edit's, a label's or a button's text
int FocusedId(const CDialog& dialog);         // the id of the control with the focus, or -1

// The same by window, for windows whose dialog object a test cannot reach.
QWidget* Child(QWidget* window, int id);
QLineEdit* EditIn(QWidget* window, int id);
QComboBox* ListIn(QWidget* window, int id);
QString TextIn(QWidget* window, int id);
int FocusedId(QWidget* window);

// Makes the window the active one and waits until it is.
void Activate(const CDialog& dialog);
void Activate(QWidget* window);

// Keys go to the window that has the focus, as the keyboard's would.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PressEnter();
void PressTab();
void PressEscape();
// Types text into the focused control: ASCII as key strokes, anything else as an input
// method's committed text.
void Type(const QString& text);
// Clicks into a control (the press moves the focus, as a mouse click does), then waits for the
// events it queued.
void Click(QWidget* control);
// Gives the focus to a control by clicking it, and types over its whole text.
void ClickAndType(QWidget* edit, const QString& text);
// Opens a list's popup and picks an item, as with the mouse.
void PickItem(QComboBox* list, int index);
// Handles the queued events (posted messages included).
void ProcessEvents();

// Runs `driver` once the modal run that the caller starts next is up; the driver must end it.
// A run the driver leaves going (`run`, or the window-modal window it found) fails the test and
// is ended, so that the test never hangs.
void WhenModalRuns(std::function<void()> driver, CDialog* run = nullptr);
// The dialog window of the innermost modal run, or null.
QWidget* ModalWindow();

// CP932 bytes from UTF-8, for comparing with the record's texts.
std::string Sjis(std::string_view utf8);
QString Q(std::string_view utf8);

}  // namespace ui_test
