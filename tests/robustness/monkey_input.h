#pragma once
// What the random UI run knows of the program's windows (which are shown, which a modal window
// blocks) and how it sends input to them as the window system and an input method would.

#include <QString>
#include <QWidget>
#include <QWindow>

#include <random>
#include <string>
#include <vector>

namespace monkey {

// The visible top-level windows of the program, popups included, in an order that does not
// depend on where they are in memory (Qt lists them from a hash set).
std::vector<QWidget*> ShownWindows();
bool IsPopup(const QWidget* w);
// Whether a modal window keeps the input from `w`, as Qt decides: a window-modal window blocks
// the windows it stands over, an application-modal one all others.
bool IsBlocked(const QWidget* w);
QWidget* WidgetOf(const QWindow* window);
std::string NameOf(const QWidget* w);  // the title, or the class of an untitled window

// One key pressed and released on a window, with the modifiers held, as the window system
// delivers it; the release is skipped when the press destroyed the window.
void KeyClick(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A text an input method could commit: Japanese of every width, numbers in fullwidth digits,
// characters that code page 932 lacks, controls, and texts longer than any field.
QString ImeText(std::mt19937_64& random);

}  // namespace monkey
