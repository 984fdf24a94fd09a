#include "ui/platform/qt/dialog_window.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <vector>

#include "cp932/literal.h"
#include "ui/platform/qt/accessibility.h"
#include "ui/platform/qt/cp932_validator.h"
#include "ui/platform/qt/message_event.h"
#include "ui/platform/qt/result_field.h"
#include "ui/platform/qt/text_fit.h"

using namespace cp932::literals;

namespace platform_detail {
namespace {

constexpr int kIconSize = 32;  // pixels
constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

Qt::Alignment AlignmentOf(unsigned style, Qt::Alignment horizontalDefault) {
  Qt::Alignment horizontal = horizontalDefault;
  if (style & kAlignRight) horizontal = Qt::AlignRight;
  if (style & kAlignCenter) horizontal = Qt::AlignHCenter;
  return horizontal | ((style & kAlignTop) ? Qt::AlignTop : Qt::AlignVCenter);
}

// The windows of the modal runs going, the innermost last.
std::vector<QPointer<DialogWindow>>& ModalRuns() {
  static std::vector<QPointer<DialogWindow>> runs;
  return runs;
}

Qt::WindowFlags FlagsOf(const DialogTemplate& t) {
  Qt::WindowFlags flags = (t.style & kAppWindow) ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (t.style & kSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (t.style & kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

std::optional<Notification> KillFocusNotificationOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit:
    case ControlKind::kResult:
      return Notification::kEditKillFocus;
    case ControlKind::kDropDownList:
      return Notification::kListKillFocus;
    case ControlKind::kLabel:
    case ControlKind::kDisplay:
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kIcon:
    case ControlKind::kHorizontalRule:
      break;
  }
  return std::nullopt;
}

SystemMenu::SystemMenu(unsigned dialogStyle) {
  if (dialogStyle & kMinimizeBox) {
    items_.push_back({MF_STRING, SC_MINIMIZE, std::string("最小化(&N)"_sj)});
    items_.push_back({MF_SEPARATOR, 0, {}});
  }
  items_.push_back({MF_STRING, SC_CLOSE, std::string("閉じる(&C)\tAlt+F4"_sj)});
}

void SystemMenu::AppendMenu(unsigned flags, unsigned id, std::string_view text) {
  items_.push_back({flags, id, std::string(text)});
}

QEvent::Type DialogWindow::MessageEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

DialogWindow* DialogWindow::WindowOf(const CDialog& dialog) { return dialog.Window(); }

DialogWindow* DialogWindow::InnermostModalRun() {
  for (auto it = ModalRuns().rbegin(); it != ModalRuns().rend(); ++it) {
    if (*it != nullptr) return *it;
  }
  return nullptr;
}

DialogWindow::ModalRun::ModalRun(DialogWindow& window) { ModalRuns().emplace_back(&window); }

DialogWindow::ModalRun::~ModalRun() { ModalRuns().pop_back(); }

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& t, QWidget* parent)
    : QDialog(parent, FlagsOf(t)), dialog_(dialog), minimizeBox_((t.style & kMinimizeBox) != 0) {
  windowManagerStates_.skipTaskbar = parent != nullptr;
  setObjectName(QString::number(t.id));
  setWindowTitle(FromUtf8(t.caption));
  setFont(DialogFont(t.fontFamily, t.fontPointSize));
  setSizeGripEnabled(false);
  const DialogUnits units = DialogUnitsOf(font());
  setFixedSize(units.X(t.cx), units.Y(t.cy));

  // Qt's focus chain follows the template, results included, so that Tab from a result the
  // player clicked into goes on to the next control after it, as Windows goes by z-order.
  QWidget* previous = nullptr;
  std::vector<QWidget*> widgets;
  for (const ControlTemplate& control : t.controls) {
    QWidget* widget = Build(control, units);
    widgets.push_back(widget);
    if ((control.style & kTabStop) && !(control.style & kHidden)) tabStops_.push_back(widget);
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
  NameControls(t, widgets);
  if (t.style & kSystemMenu) {
    menu_ = std::make_unique<SystemMenu>(t.style);
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    QObject::connect(shortcut, &QShortcut::activated, this,
                     [this] { PopUpMenu(mapToGlobal(QPoint(0, 0))); });
  }
}

DialogWindow::~DialogWindow() { closing_ = true; }

QWidget* DialogWindow::Build(const ControlTemplate& c, const DialogUnits& units) {
  QWidget* widget = nullptr;
  const QString text = FromUtf8(c.text);
  // Each kind's widget is of the class BuiltControl lists for it: code that switches on the kind
  // casts to that class.
  switch (c.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(text, this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(AlignmentOf(c.style, Qt::AlignLeft));
      FitLabelText(*label, units.X(c.cx));
      widget = label;
      break;
    }
    case ControlKind::kDisplay: {
      auto* label = new QLabel(text, this);
      label->setTextFormat(Qt::PlainText);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setAlignment(AlignmentOf(c.style, Qt::AlignLeft));
      label->setMargin(0);
      label->setIndent(1);
      widget = label;
      break;
    }
    case ControlKind::kResult:
      widget = MakeResultField(text, AlignmentOf(c.style, Qt::AlignLeft), this);
      break;
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, this);
      edit->setAlignment(AlignmentOf(c.style, Qt::AlignLeft));
      edit->setValidator(new Cp932Validator(c.textLimit, edit));
      edit->installEventFilter(this);
      widget = edit;
      break;
    }
    case ControlKind::kDropDownList: {
      auto* list = new QComboBox(this);
      for (const std::string_view item : c.items) list->addItem(FromUtf8(item));
      list->setCurrentIndex(-1);
      list->setMaxVisibleItems(std::max(1, static_cast<int>(c.items.size())));
      list->installEventFilter(this);
      const int id = c.id;
      QObject::connect(list, &QComboBox::activated, this, [this, id](int) {
        if (!closing_) dialog_.Notify(Notification::kListSelectionEndOk, id);
      });
      widget = list;
      break;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);
      button->setDefault(false);
      const int id = c.id;
      QObject::connect(button, &QPushButton::clicked, this, [this, id] {
        if (!closing_) dialog_.Notify(Notification::kButtonClicked, id);
      });
      widget = button;
      break;
    }
    case ControlKind::kIcon: {
      auto* label = new QLabel(this);
      int iconId = 0;
      std::from_chars(c.text.data(), c.text.data() + c.text.size(), iconId);
      if (const IconResource* icon = FindIconResource(iconId)) {
        label->setPixmap(MakeIcon(*icon).pixmap(kIconSize, kIconSize));
      }
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::kHorizontalRule: {
      auto* rule = new QFrame(this);
      rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      widget = rule;
      break;
    }
  }
  // In the table before anything asks the style about the widget, which goes by its kind.
  controls_.push_back({c, widget});
  if (c.id != kNoControlId) {
    byId_.emplace(c.id, controls_.size() - 1);
    widget->setObjectName(QString::number(c.id));
  }
  const bool takesFocus = (c.style & kTabStop) && !(c.style & kHidden);
  // A result takes the focus from a click only, so that its text can be selected and copied.
  const Qt::FocusPolicy untabbed = c.kind == ControlKind::kResult ? Qt::ClickFocus : Qt::NoFocus;
  widget->setFocusPolicy(takesFocus ? Qt::StrongFocus : untabbed);
  int width = units.X(c.cx);
  int height = units.Y(FormHeightOf(c));
  if (c.kind == ControlKind::kIcon) {
    // An icon shows at its own size, whatever the template's box, as on Windows.
    width = std::max(width, kIconSize);
    height = std::max(height, kIconSize);
  }
  widget->setGeometry(units.X(c.x), units.Y(c.y), width, height);
  if (c.kind == ControlKind::kDropDownList) {
    QStringList items;
    for (const std::string_view item : c.items) items.push_back(FromUtf8(item));
    CondenseToFit(*widget, items);
  } else if (c.kind == ControlKind::kDisplay || c.kind == ControlKind::kResult) {
    CondenseToFit(*widget, {text});  // and again with each text it is given
  }
  if (c.style & kHidden) widget->hide();
  return widget;
}

QWidget* DialogWindow::Control(int id) const {
  const BuiltControl* control = FindControl(id);
  return control ? control->widget : nullptr;
}

const BuiltControl* DialogWindow::FindControl(int id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &controls_[found->second];
}

const BuiltControl* DialogWindow::FindControl(const QWidget* widget) const {
  for (const BuiltControl& control : controls_) {
    if (control.widget == widget) return &control;
  }
  return nullptr;
}

int DialogWindow::IdOf(const QWidget* control) const {
  for (const auto& [id, index] : byId_) {
    if (controls_[index].widget == control) return id;
  }
  return kNoControlId;
}

std::optional<ControlKind> DialogWindow::KindOf(const QWidget* widget) {
  const auto* window =
      widget != nullptr ? dynamic_cast<const DialogWindow*>(widget->parentWidget()) : nullptr;
  const BuiltControl* control = window ? window->FindControl(widget) : nullptr;
  if (control == nullptr) return std::nullopt;
  return control->entry.kind;
}

QWidget* DialogWindow::FirstTabStop() const {
  for (QWidget* w : tabStops_) {
    if (w->isEnabled() && !w->isHidden()) return w;
  }
  return nullptr;
}

bool DialogWindow::IsTabStop(const QWidget* control) const {
  return std::find(tabStops_.begin(), tabStops_.end(), control) != tabStops_.end();
}

QWidget* DialogWindow::NextTabStop(const QWidget* from) const {
  if (tabStops_.empty()) return nullptr;
  // From a control that is no tab stop (a result), go on as from the tab stop before it.
  if (from != nullptr && !IsTabStop(from)) {
    const QWidget* w = from->previousInFocusChain();
    while (w != from && !IsTabStop(w)) w = w->previousInFocusChain();
    from = w;
  }
  std::size_t start = tabStops_.size() - 1;  // from none: begin at the first
  for (std::size_t i = 0; i < tabStops_.size(); ++i) {
    if (tabStops_[i] == from) start = i;
  }
  for (std::size_t step = 1; step <= tabStops_.size(); ++step) {
    QWidget* candidate = tabStops_[(start + step) % tabStops_.size()];
    if (candidate->isEnabled() && !candidate->isHidden()) return candidate;
  }
  return nullptr;
}

void DialogWindow::PopUpMenu(const QPoint& at) {
  if (!menu_ || closing_) return;
  auto* popup = new QMenu(this);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  for (const SystemMenu::Item& item : menu_->Items()) {
    if (item.flags & MF_SEPARATOR) {
      popup->addSeparator();
      continue;
    }
    QAction* action = popup->addAction(FromCp932(item.text));
    const unsigned id = item.id;
    // Like a window-menu choice, the command arrives once the menu has closed.
    QObject::connect(action, &QAction::triggered, this,
                     [this, id] { dialog_.PostMessage(WM_SYSCOMMAND, id, 0); });
  }
  popup->popup(at);
}

bool DialogWindow::event(QEvent* event) {
  // Sent as the window is about to be mapped (and again once restored), so the states are
  // there when the window manager takes the window in.
  if (event->type() == QEvent::Show) {
    AddWindowManagerStates(*this, windowManagerStates_);
    RefuseMinimiseOnWayland();
  }
  if (event->type() == MessageEventType()) {
    const auto* message = static_cast<const MessageEvent*>(event);
    if (!closing_) {
      LRESULT ignored = 0;
      dialog_.HandleMessage(message->message, message->wParam, message->lParam, &ignored);
    }
    return true;
  }
  return QDialog::event(event);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !closing_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Opening a list's popup (or any popup) is no loss of focus.
    if (reason != Qt::PopupFocusReason && QApplication::activePopupWidget() == nullptr) {
      const auto* widget = static_cast<QWidget*>(watched);
      const BuiltControl* control = FindControl(widget);
      const int id = IdOf(widget);
      const auto code = control ? KillFocusNotificationOf(control->entry.kind) : std::nullopt;
      if (id != kNoControlId && code) dialog_.Notify(*code, id);
    }
  } else if (event->type() == QEvent::Wheel) {
    const BuiltControl* control = FindControl(static_cast<QWidget*>(watched));
    if (control != nullptr && control->entry.kind == ControlKind::kDropDownList &&
        !control->widget->hasFocus()) {
      return true;  // the wheel over a list without the focus changes nothing
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    // Enter is the OK command wherever the focus is, a push button included (Space presses a
    // button), so it walks the whole tab order and never closes a window by accident.
    if (!closing_) dialog_.Command(IDOK);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc arrives at reject()
}

void DialogWindow::reject() {
  if (!closing_) dialog_.Command(IDCANCEL);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 give the cancel command; the dialog decides whether it goes.
  event->ignore();
  if (!closing_) dialog_.Command(IDCANCEL);
}

void DialogWindow::changeEvent(QEvent* event) {
  // A fixed frame cannot be maximised: a window manager that maximises it all the same (on a
  // key, or asked through EWMH) has it back at its size and place at once.
  if (event->type() == QEvent::WindowStateChange && (windowState() & kEnlarged)) {
    QTimer::singleShot(0, this, [this] {
      if (windowState() & kEnlarged) setWindowState(windowState() & ~kEnlarged);
    });
  }
  QDialog::changeEvent(event);
}

void DialogWindow::RefuseMinimiseOnWayland() {
  // Qt's own window decorations on Wayland draw a minimise button on every window, whatever its
  // flags, and a Wayland client cannot bring a minimised window back: the compositor keeps it
  // until the player finds it, and a modal run's owner stays blocked meanwhile. A window without
  // a minimise box comes back at once, mapped anew.
  if (minimizeBox_ || refusingMinimise_ || windowHandle() == nullptr || !OnWayland()) return;
  refusingMinimise_ = true;
  QObject::connect(windowHandle(), &QWindow::windowStateChanged, this,
                   [this](Qt::WindowState state) {
                     if (state != Qt::WindowMinimized) return;
                     QTimer::singleShot(0, this, [this] {
                       if (!closing_ && isVisible()) MapAnew(*this);
                     });
                   });
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_) {
    PopUpMenu(event->globalPos());
    event->accept();
  } else {
    QDialog::contextMenuEvent(event);
  }
}

}  // namespace platform_detail
