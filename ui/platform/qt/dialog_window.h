#pragma once
// The Qt window of a CDialog: builds the template's controls, turns Qt's events into the
// dialog's commands and notifications, and holds the window menu.

#include <QDialog>
#include <QEvent>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/dialog.h"
#include "ui/platform/qt/qt_support.h"
#include "ui/platform/qt/window_manager_states.h"
#include "ui/platform/resources.h"

class QMenu;

namespace platform_detail {

class SystemMenu final : public CMenu {
 public:
  struct Item {
    unsigned flags;
    unsigned id;
    std::string text;  // CP932
  };
  explicit SystemMenu(unsigned dialogStyle);
  void AppendMenu(unsigned flags, unsigned id, std::string_view text) override;
  const std::vector<Item>& Items() const { return items_; }

 private:
  std::vector<Item> items_;
};

// A control as Build made it: its template entry (id, kind, style...) beside its widget, so that
// whatever reads or sets the control later knows its kind from the template, not from the
// widget's class. The widget's class follows from the kind (Build):
//   kLabel, kDisplay, kIcon     QLabel
//   kEdit, kResult              QLineEdit (a result read-only, MakeResultField)
//   kDropDownList               QComboBox
//   kPushButton, kDefaultButton QPushButton
//   kHorizontalRule             QFrame
struct BuiltControl {
  ControlTemplate entry;
  QWidget* widget;
};

// The notification a control of this kind raises as it loses the focus: an edit's (a result's
// too, which a click can give the focus), a list's; none for the other kinds.
std::optional<Notification> KillFocusNotificationOf(ControlKind kind);

class DialogWindow final : public QDialog {
 public:
  DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent);
  ~DialogWindow() override;

  QWidget* Control(int id) const;
  // The control with this id (the first of the template, should two share it), or null.
  const BuiltControl* FindControl(int id) const;
  // The control a widget is, with or without an id; null for any other widget.
  const BuiltControl* FindControl(const QWidget* widget) const;
  int IdOf(const QWidget* control) const;  // kNoControlId for none of ours
  // The next control of the tab order after `from` that takes the focus, wrapping.
  QWidget* NextTabStop(const QWidget* from) const;
  QWidget* FirstTabStop() const;
  SystemMenu* Menu() { return menu_.get(); }
  CDialog& Dialog() { return dialog_; }
  bool RunEnded() const { return dialog_.RunEnded(); }

  // The window of a modal run: modal for its owner in the window manager's eyes. An owned
  // window has no task-bar entry of its own.
  void SetModalRun() { windowManagerStates_.modal = true; }
  WindowManagerStates WindowManagerStatesAsked() const { return windowManagerStates_; }

  // No notification reaches the dialog once the window is going away.
  void SetClosing() { closing_ = true; }
  bool Closing() const { return closing_; }

  // Shows the window menu at a global position.
  void PopUpMenu(const QPoint& at);

  // A posted message, delivered through Qt's event queue.
  static QEvent::Type MessageEventType();
  // The window of a dialog object, or null.
  static DialogWindow* WindowOf(const CDialog& dialog);
  // The window of the innermost modal run going, or null.
  static DialogWindow* InnermostModalRun();
  // A modal run of a window going, for as long as it lives; runs nest.
  class ModalRun {
   public:
    explicit ModalRun(DialogWindow& window);
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;
  };
  // The kind of a control of a dialog window (from the moment Build made it), for code that is
  // handed a bare widget, such as the style; nothing for any other widget.
  static std::optional<ControlKind> KindOf(const QWidget* widget);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void reject() override;

 private:
  // Makes the control's widget and enters it in the table.
  QWidget* Build(const ControlTemplate& control, const DialogUnits& units);
  bool IsTabStop(const QWidget* control) const;
  void RefuseMinimiseOnWayland();

  CDialog& dialog_;
  std::vector<BuiltControl> controls_;  // every control, in the template's order
  std::map<int, std::size_t> byId_;     // index into controls_ of each id's control
  std::vector<QWidget*> tabStops_;
  std::unique_ptr<SystemMenu> menu_;
  WindowManagerStates windowManagerStates_;
  bool minimizeBox_ = false;
  bool refusingMinimise_ = false;
  bool closing_ = false;
};

}  // namespace platform_detail
