#pragma once
// Test-only access to the Qt side of the platform: the widgets of a dialog, and the set-up of a
// test's Qt application.

#include <QWidget>

#include "ui/platform/qt/window_manager_states.h"

class CDialog;

namespace platform_testing {

// The window of a dialog object, or null.
QWidget* WindowWidget(const CDialog& dialog);
// The control with this id (each widget is named after its id), or null.
QWidget* ControlWidget(const CDialog& dialog, int id);
// The window of the innermost modal run: Qt's own modal dialog (a file dialog, a message box)
// when one is up, else the window of the innermost DoModal; null when none runs.
QWidget* ModalRunWindow();
// Whether the modal run of a window has been ended (or the window is no dialog of ours).
bool RunEnded(QWidget* window);
// Ends the modal run of a window a failed test left open: a dialog's run ends with IDCANCEL,
// Qt's own dialogs are rejected.
void ForceEnd(QWidget* window);
// The states the platform tells the window manager of a window of ours beyond Qt's (nothing
// for any other window).
platform_detail::WindowManagerStates WindowManagerStatesOf(const QWidget* window);
// The font substitutes, Japanese texts and identity the program sets up at start.
void SetUpApplication();

}  // namespace platform_testing
