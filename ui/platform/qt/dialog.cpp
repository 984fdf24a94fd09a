#include "ui/platform/dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>

#include <vector>

#include "ui/platform/app.h"
#include "ui/platform/qt/dialog_numbers.h"
#include "ui/platform/qt/dialog_window.h"
#include "ui/platform/qt/message_event.h"
#include "ui/platform/qt/owner_block.h"
#include "ui/platform/qt/placement.h"
#include "ui/platform/qt/qt_support.h"

using platform_detail::DialogWindow;

struct CDialog::State {
  // Owned; null when the object has no window (also once Qt has deleted it with its owner).
  QPointer<DialogWindow> window;
  QEventLoop* modalLoop = nullptr;
  bool ended = false;
  int result = IDCANCEL;
};

namespace {

// The window that owns a window created without a parent.
QWidget* DefaultOwner(const CDialog& self, bool modal) {
  if (CWinApp* app = AfxGetApp(); app && app->mainWindow && app->mainWindow != &self) {
    if (QWidget* w = DialogWindow::WindowOf(*app->mainWindow)) return w;
  }
  if (!modal) return nullptr;
  QWidget* active = QApplication::activeWindow();
  return dynamic_cast<DialogWindow*>(active) ? active : nullptr;
}

placement::Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

constexpr int kGap = 8;  // between an owned window and the other windows of its owner

// The frames of the owner's other windows on the screen, which a new window should not cover.
std::vector<placement::Rect> OtherOwnedFrames(const QWidget& owner, const QWidget& window) {
  std::vector<placement::Rect> others;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &owner && other != &window && other->isVisible() && !other->isMinimized() &&
        other->parentWidget() == &owner && dynamic_cast<DialogWindow*>(other) != nullptr) {
      others.push_back(ToRect(other->frameGeometry()));
    }
  }
  return others;
}

// The owner of a window about to open, when it is on the screen to be placed by.
QWidget* VisibleOwner(const DialogWindow& window) {
  QWidget* owner = window.parentWidget();
  return owner != nullptr && owner->isVisible() && owner->screen() != nullptr ? owner : nullptr;
}

// The frame a window will have: the owner's, the one frame known before the window is mapped.
QSize FrameSizeOf(const DialogWindow& window, const QWidget& owner) {
  return window.size() + (owner.frameGeometry().size() - owner.size());
}

// An owned modeless window opens beside its owner, clear of the owner's other windows where
// the screen has room.
void PlaceBesideOwner(DialogWindow& window) {
  QWidget* owner = VisibleOwner(window);
  if (owner == nullptr) return;
  const QSize frameSize = FrameSizeOf(window, *owner);
  const placement::Rect frame = placement::PlaceBeside(
      ToRect(owner->frameGeometry()), frameSize.width(), frameSize.height(),
      OtherOwnedFrames(*owner, window), ToRect(owner->screen()->availableGeometry()), kGap);
  window.move(frame.x, frame.y);  // a window's position is that of its frame
}

// A modal run's window opens over its owner, at the corner of the owner's client area as a
// template at 0,0 does, moved clear of the owner's modeless windows, which stay usable.
void PlaceOverOwner(DialogWindow& window) {
  QWidget* owner = VisibleOwner(window);
  if (owner == nullptr) return;
  const QSize frameSize = FrameSizeOf(window, *owner);
  const QPoint origin = owner->geometry().topLeft();
  const placement::Rect frame =
      placement::PlaceOver(ToRect(owner->frameGeometry()), {origin.x(), origin.y()},
                           frameSize.width(), frameSize.height(), OtherOwnedFrames(*owner, window),
                           ToRect(owner->screen()->availableGeometry()), kGap);
  window.move(frame.x, frame.y);
}

// A window of its own (the main window) opens at the top-left corner of the screen's available
// area, as a template at 0,0 does: wholly on the screen, title bar included, with the most room
// beside it for its owned windows.
void PlaceOnScreen(DialogWindow& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.move(screen->availableGeometry().topLeft());
}

void ShowAndFocus(DialogWindow& window, bool focusFirst) {
  window.show();
  window.raise();
  window.activateWindow();
  if (focusFirst) {
    if (QWidget* first = window.FirstTabStop()) first->setFocus(Qt::TabFocusReason);
  }
}
}  // namespace

DialogWindow* CDialog::Window() const { return state_->window; }

CDialog::CDialog(int templateId, CDialog* parent)
    : templateId_(templateId), parent_(parent), state_(std::make_unique<State>()) {}

CDialog::~CDialog() {
  if (DialogWindow* window = state_->window) {
    window->SetClosing();  // the derived part is gone: no handler may run now
    state_->window = nullptr;
    delete window;
  }
}

void CDialog::CreateWindow(CDialog* parent, bool modal) {
  const DialogTemplate* t = FindDialogTemplate(templateId_);
  if (t == nullptr) return;
  QWidget* owner = parent ? DialogWindow::WindowOf(*parent) : nullptr;
  // A window created without a parent is owned all the same: a modal one by the main (or the
  // active) window, a modeless one by the main window. An owned window stays above its owner,
  // is minimised with it and has no task-bar entry of its own.
  if (owner == nullptr) owner = DefaultOwner(*this, modal);
  auto* window = new DialogWindow(*this, *t, owner);
  // A modal run blocks its owner only (DoModal), not the owner's other windows as Qt's window
  // modality would: the modeless windows stay usable beside it.
  window->setWindowModality(Qt::NonModal);
  state_->window = window;
  state_->ended = false;
  state_->result = IDCANCEL;
}

void CDialog::CommitFocusedControl() {
  DialogWindow* window = state_->window;
  if (window == nullptr || window->Closing()) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !window->isAncestorOf(focus)) return;
  const platform_detail::BuiltControl* control = window->FindControl(focus);
  if (control == nullptr) return;
  if (const auto code = platform_detail::KillFocusNotificationOf(control->entry.kind)) {
    Notify(*code, window->IdOf(focus));
  }
}

void CDialog::TearDownWindow() {
  DialogWindow* window = state_->window;
  if (window == nullptr) return;
  // The control with the focus loses it as the window goes, and commits as it would then.
  CommitFocusedControl();
  window->SetClosing();
  state_->window = nullptr;
  window->hide();
  delete window;
}

int CDialog::DoModal() {
  if (HasWindow()) return -1;
  CreateWindow(parent_, true);
  if (!HasWindow()) return -1;
  const bool focusFirst = OnInitDialog();
  if (!state_->ended && HasWindow()) {
    if (state_->window->parentWidget() == nullptr) {
      PlaceOnScreen(*state_->window);
    } else {
      PlaceOverOwner(*state_->window);
      state_->window->SetModalRun();
    }
    ShowAndFocus(*state_->window, focusFirst);
    const platform_detail::OwnerBlock block(state_->window->parentWidget(), state_->window);
    QEventLoop loop;
    state_->modalLoop = &loop;
    const DialogWindow::ModalRun run(*state_->window);
    loop.exec(QEventLoop::DialogExec);
    state_->modalLoop = nullptr;
  }
  TearDownWindow();
  return state_->result;
}

bool CDialog::Create(int templateId, CDialog* parent) {
  if (HasWindow()) return false;
  templateId_ = templateId;
  CreateWindow(parent, false);
  if (!HasWindow()) return false;
  const bool focusFirst = OnInitDialog();
  if (!HasWindow()) return true;
  if (state_->window->parentWidget() == nullptr) {
    PlaceOnScreen(*state_->window);
  } else if (parent == nullptr) {
    PlaceBesideOwner(*state_->window);
  }
  ShowAndFocus(*state_->window, focusFirst);
  return true;
}

bool CDialog::DestroyWindow() {
  if (!HasWindow()) return false;
  TearDownWindow();
  return true;
}

bool CDialog::HasWindow() const { return state_->window != nullptr; }

bool CDialog::RunEnded() const { return state_->ended; }

void CDialog::EndDialog(int result) {
  state_->result = result;
  state_->ended = true;
  if (state_->modalLoop != nullptr) {
    state_->modalLoop->exit();
  } else if (state_->window != nullptr) {
    state_->window->hide();
  }
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnInitDialog() { return true; }

void CDialog::NextDlgCtrl() {
  DialogWindow* window = state_->window;
  if (window == nullptr) return;
  QWidget* focus = window->focusWidget();
  if (QWidget* next = window->NextTabStop(focus)) next->setFocus(Qt::TabFocusReason);
}

LRESULT CDialog::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  HandleMessage(message, wParam, lParam, &result);
  return result;
}

void CDialog::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  if (DialogWindow* window = state_->window) {
    QCoreApplication::postEvent(window, new platform_detail::MessageEvent(message, wParam, lParam));
  }
}

void CDialog::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_NEXTDLGCTL) {
    NextDlgCtrl();
    return;
  }
  for (const MessageEntry& entry : GetMessageMap()) {
    if (message == WM_SYSCOMMAND && entry.code == Notification::kSysCommand) {
      (this->*entry.sysCommandHandler)(static_cast<unsigned>(wParam), lParam);
      return;
    }
    if (entry.code == Notification::kMessage && entry.first == message) {
      *result = (this->*entry.messageHandler)(wParam, lParam);
      return;
    }
  }
  if (message == WM_SYSCOMMAND) OnSysCommand(static_cast<unsigned>(wParam), lParam);
}

void CDialog::OnSysCommand(unsigned id, LPARAM /*lParam*/) {
  DialogWindow* window = state_->window;
  if (window == nullptr) return;
  switch (SystemCommandOf(id)) {
    case SC_MINIMIZE:
      window->showMinimized();
      break;
    case SC_CLOSE:
      Command(IDCANCEL);
      break;
    default:
      break;
  }
}

void CDialog::Notify(Notification code, int controlId) {
  const auto id = static_cast<unsigned>(controlId);
  for (const MessageEntry& entry : GetMessageMap()) {
    if (entry.code != code || id < entry.first || id > entry.last) continue;
    if (entry.handler != nullptr) {
      (this->*entry.handler)();
    } else if (entry.rangeHandler != nullptr) {
      (this->*entry.rangeHandler)(controlId);
    }
    return;
  }
  if (code == Notification::kButtonClicked && (controlId == IDOK || controlId == IDCANCEL)) {
    Command(controlId);
  }
}

void CDialog::Command(int id) {
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

CMenu* CDialog::GetSystemMenu() { return state_->window ? state_->window->Menu() : nullptr; }

void CDialog::SetIcon(HICON icon, bool /*big*/) {
  // One icon serves both sizes; Qt picks the picture that fits.
  if (state_->window != nullptr && icon != nullptr) {
    state_->window->setWindowIcon(platform_detail::MakeIcon(*icon));
  }
}
