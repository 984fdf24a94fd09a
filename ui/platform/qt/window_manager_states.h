#pragma once
// What the window manager is told of a window beyond what Qt tells it, as EWMH states on X11:
// an owned window has no task-bar entry (_NET_WM_STATE_SKIP_TASKBAR; being transient for its
// owner is not enough for every window manager), and a modal run's window is modal for its
// owner (_NET_WM_STATE_MODAL, which Qt sets only with its own window modality, and that would
// block the owner's other windows too). Nothing on other platforms.

#include <QWidget>

namespace platform_detail {

struct WindowManagerStates {
  bool skipTaskbar = false;
  bool modal = false;
};

// Adds the states to a top-level window. Before it is mapped they go into its _NET_WM_STATE,
// which Qt keeps when it maps the window; once it is mapped they are asked of the window
// manager, which keeps them while the window is minimised.
void AddWindowManagerStates(QWidget& window, WindowManagerStates states);

// Adds the states each time the window is shown: for Qt's own dialogs (a message box, a file
// dialog), which Qt shows itself.
void AddWindowManagerStatesOnShow(QWidget& window, WindowManagerStates states);

}  // namespace platform_detail
