/*
 * Gives tests the Qt widgets behind the program's dialogs and a way to end a modal run, whether a
 * DialogWindow or one of Qt's own dialogs runs it.
 */
#include "ui/platform/qt/testing_qt.h"

#include <QApplication>
#include <QDialog>

#include "ui/platform/qt/dialog_window.h"
#include "ui/platform/qt/qt_support.h"

namespace platform_testing {

QWidget* WindowWidget(const CDialog& dialog) {
  return platform_detail::DialogWindow::WindowOf(dialog);
}

QWidget* ControlWidget(const CDialog& dialog, int id) {
  platform_detail::DialogWindow* window = platform_detail::DialogWindow::WindowOf(dialog);
  return window ? window->Control(id) : nullptr;
}

// A widget that is modal to Qt itself comes before a DialogWindow's run, so a Qt dialog opened
// during such a run is the one returned.
QWidget* ModalRunWindow() {
  if (QWidget* qtModal = QApplication::activeModalWidget()) return qtModal;
  return platform_detail::DialogWindow::InnermostModalRun();
}

// The cast gives null for a null pointer and for other kinds of widget alike, so both count as
// ended.
bool RunEnded(QWidget* window) {
  auto* dialogWindow = dynamic_cast<platform_detail::DialogWindow*>(window);
  return dialogWindow == nullptr || dialogWindow->RunEnded();
}

// A DialogWindow ends with IDCANCEL through its dialog, a QDialog is rejected, and another widget
// is closed; null does nothing.
void ForceEnd(QWidget* window) {
  if (auto* dialogWindow = dynamic_cast<platform_detail::DialogWindow*>(window)) {
    dialogWindow->Dialog().EndDialog(IDCANCEL);
  } else if (auto* qtDialog = qobject_cast<QDialog*>(window)) {
    qtDialog->reject();
  } else if (window != nullptr) {
    window->close();
  }
}

platform_detail::WindowManagerStates WindowManagerStatesOf(const QWidget* window) {
  const auto* dialogWindow = dynamic_cast<const platform_detail::DialogWindow*>(window);
  return dialogWindow ? dialogWindow->WindowManagerStatesAsked()
                      : platform_detail::WindowManagerStates{};
}

void SetUpApplication() { platform_detail::SetUpApplication(); }

}  // namespace platform_testing
