#pragma once
// While a modal run goes, its owner window takes no input, as a disabled owner window does:
// clicks, keys, the wheel, its menu and its close box do nothing, and activating or clicking
// it brings the modal window forward (restored, if it was minimised) instead. On Wayland, where
// a client can neither learn that the compositor minimised its window nor restore it, a click
// maps the modal window anew. The owner's own windows (the modeless ones) stay usable, which
// Qt's window modality would block along with the owner.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform_detail {

class OwnerBlock final : public QObject {
 public:
  OwnerBlock(QWidget* owner, QWidget* modal);
  ~OwnerBlock() override;
  OwnerBlock(const OwnerBlock&) = delete;
  OwnerBlock& operator=(const OwnerBlock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
  QPointer<QWidget> modal_;
};

}  // namespace platform_detail
