#pragma once
// A dialog window built from a template: modal or modeless runs, the OK and cancel commands,
// the next-control step, notifications through the class's message table, and access to its
// controls by id. Texts cross this interface as CP932 bytes.

#include <memory>
#include <string>
#include <string_view>

#include "ui/platform/message_map.h"
#include "ui/platform/types.h"

class CMenu;
struct IconResource;
using HICON = const IconResource*;

namespace platform_detail {
class DialogWindow;
}

class CDialog {
 public:
  // The dialog object for a template; no window yet. A modal run without a parent is owned by
  // the application's main window (or, lacking one, the active window).
  explicit CDialog(int templateId, CDialog* parent = nullptr);
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;
  virtual ~CDialog();  // destroys the window, if any, without notifications

  // Creates the window, calls OnInitDialog, runs until EndDialog, destroys the window and
  // returns EndDialog's result. While it runs, only its owner window is blocked.
  int DoModal();
  // Creates the window as a modeless one, calls OnInitDialog and shows it; false if it exists.
  bool Create(int templateId, CDialog* parent = nullptr);
  // Destroys the window; the object can create a new one. False when there is none.
  bool DestroyWindow();
  bool HasWindow() const;
  // Ends a modal run with `result` (a modeless window is hidden).
  void EndDialog(int result);
  int TemplateId() const { return templateId_; }

  // The OK command (Enter), the cancel command (Esc, a button with id 2, the close box).
  virtual void OnOK();      // ends the run with IDOK
  virtual void OnCancel();  // ends the run with IDCANCEL
  // Called once the window and its controls exist; true puts the focus on the first control.
  virtual bool OnInitDialog();

  // WM_NEXTDLGCTL (0, 0): the focus goes to the next control of the tab order, wrapping.
  void NextDlgCtrl();
  // Handles WM_NEXTDLGCTL, WM_SYSCOMMAND and the program's messages at once.
  LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam);
  // Queues the message; it is handled after the current handler has returned.
  void PostMessage(unsigned message, WPARAM wParam, LPARAM lParam);

  // Control access (dialog_items.cpp), by the kind of the control's template entry. Setting a
  // text or a choice raises no notification.
  void SetDlgItemText(int id, std::string_view text);
  std::string GetDlgItemText(int id) const;
  void SetDlgItemInt(int id, int value);  // signed decimal
  // The text as a signed decimal number; 0 when it holds none or one beyond 32 bits.
  int GetDlgItemInt(int id) const;
  // Drop-down lists: the chosen item, or -1; choose an item (-1 clears the choice); choose the
  // first item that begins with `prefix`, letter case ignored, and return it, or -1 leaving the
  // choice as it was.
  int GetCurSel(int id) const;
  // Enables or disables a control: a disabled one takes neither the focus nor input.
  void EnableDlgItem(int id, bool enable);
  void SetCurSel(int id, int index);
  int SelectString(int id, std::string_view prefix);

  // The control with the focus gets its loss-of-focus notification while keeping the focus,
  // so a command that reads what the window holds sees the value being typed.
  void CommitFocusedControl();

  // The window menu (right click on the window's background, or Alt+Space); null without a
  // window or when the template has no system menu.
  CMenu* GetSystemMenu();
  void SetIcon(HICON icon, bool big);

 protected:
  virtual MessageMap GetMessageMap() const { return {}; }
  // The default processing of a window-menu command (minimise, close).
  void OnSysCommand(unsigned id, LPARAM lParam);

 private:
  friend class platform_detail::DialogWindow;
  struct State;

  // The window, or null; DialogWindow::WindowOf for the platform's other files.
  platform_detail::DialogWindow* Window() const;
  void CreateWindow(CDialog* parent, bool modal);
  bool RunEnded() const;
  void TearDownWindow();
  // Entry points of the window.
  void Notify(Notification code, int controlId);
  void Command(int id);
  void HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT* result);

  int templateId_;
  CDialog* parent_;
  std::unique_ptr<State> state_;
};

// A fresh window menu holds the platform's items; a program may append its own.
class CMenu {
 public:
  virtual ~CMenu() = default;
  // flags MF_STRING or MF_SEPARATOR; text in CP932, '&' marking the mnemonic.
  virtual void AppendMenu(unsigned flags, unsigned id = 0, std::string_view text = {}) = 0;
};
