#pragma once
// A posted message travelling through Qt's event queue.

#include <QEvent>

#include "ui/platform/qt/dialog_window.h"
#include "ui/platform/types.h"

namespace platform_detail {

struct MessageEvent final : QEvent {
  MessageEvent(unsigned m, WPARAM w, LPARAM l)
      : QEvent(DialogWindow::MessageEventType()), message(m), wParam(w), lParam(l) {}
  unsigned message;
  WPARAM wParam;
  LPARAM lParam;
};

}  // namespace platform_detail
