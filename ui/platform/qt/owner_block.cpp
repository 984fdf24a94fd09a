#include "ui/platform/qt/owner_block.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QTimer>

#include "ui/platform/qt/qt_support.h"

namespace platform_detail {

OwnerBlock::OwnerBlock(QWidget* owner, QWidget* modal) : owner_(owner), modal_(modal) {
  if (owner_ != nullptr) qApp->installEventFilter(this);
}

OwnerBlock::~OwnerBlock() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

namespace {

// How long a compositor may take to activate a window the program asked it to.
constexpr int kActivationTime = 300;  // milliseconds

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The widget an event is for: the receiver, or the widget a shortcut belongs to.
QWidget* TargetOf(QObject* watched) {
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget;
  if (auto* shortcut = qobject_cast<QShortcut*>(watched)) {
    return qobject_cast<QWidget*>(shortcut->parent());
  }
  return nullptr;
}

}  // namespace

bool OwnerBlock::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (owner_ == nullptr || (!IsInput(type) && type != QEvent::WindowActivate)) return false;
  QWidget* target = TargetOf(watched);
  if (target == nullptr || target->window() != owner_) return false;
  // As activating or clicking a disabled owner brings its modal window forward, restored if
  // it was minimised: a window manager may let the modal window be minimised alone, and a
  // click on the owner is then the way back to it.
  // On Wayland the compositor alone decides which window is active: an activation it refuses
  // would come back as the owner's activation again, so there only a click brings it forward.
  const bool click = type == QEvent::MouseButtonPress;
  if ((click || (type == QEvent::WindowActivate && !OnWayland())) && modal_ != nullptr &&
      modal_->isVisible()) {
    QTimer::singleShot(0, modal_, [modal = modal_, click] {
      if (modal == nullptr || !modal->isVisible()) return;
      if (modal->isMinimized()) modal->showNormal();
      modal->raise();
      modal->activateWindow();
      // A Wayland compositor does not activate a window it minimised; one that has not become
      // active after a click on its owner is mapped anew.
      if (!click || !OnWayland()) return;
      QTimer::singleShot(kActivationTime, modal, [modal] {
        if (modal != nullptr && modal->isVisible() && !modal->isActiveWindow()) MapAnew(*modal);
      });
    });
  }
  if (type == QEvent::WindowActivate) return false;
  event->ignore();  // a close box asks nothing while the owner is disabled
  return true;
}

}  // namespace platform_detail
