#pragma once
// The platform's tests' own windows: a small template of edits, a drop-down list and buttons,
// with a dialog class that logs what reaches its handlers, and one of a control of each kind.
// None of the program's windows.

#include <string>
#include <vector>

#include "ui/platform/dialog.h"
#include "ui/platform/resources.h"

namespace form {

inline constexpr int kTemplate = 900;  // the form below
inline constexpr int kUnknownTemplate = 901;
inline constexpr int kKindsTemplate = 902;  // one control of each kind, and no handlers

// Controls in template order, which is also the tab order of those that take the focus.
inline constexpr int kFirstEdit = 10;
inline constexpr int kSecondEdit = 11;
inline constexpr int kList = 12;
inline constexpr int kLabel = 13;       // takes no focus
inline constexpr int kHiddenEdit = 14;  // hidden: skipped by the tab order
inline constexpr int kFirstRangeEdit = 20;
inline constexpr int kMiddleRangeEdit = 21;  // also has an entry of its own after the range
inline constexpr int kLastRangeEdit = 22;
inline constexpr int kPostButton = 15;     // posts two messages
inline constexpr int kUnboundButton = 16;  // in no message table
// IDCANCEL, the "Close" button, is the last.

// The controls of the kinds window, one of each kind. The display and the result have the same
// size, and so has the edit.
inline constexpr int kKindLabel = 30;
inline constexpr int kKindEdit = 31;
inline constexpr int kKindDisplay = 32;
inline constexpr int kKindResult = 33;
inline constexpr int kKindList = 34;  // the form's items
inline constexpr int kKindButton = 35;
inline constexpr int kKindDefaultButton = 36;
inline constexpr int kKindIcon = 37;  // of an icon the resources lack: no picture
inline constexpr int kKindRule = 38;

inline constexpr unsigned UM_PING = WM_USER + 1;     // logged with its parameters
inline constexpr unsigned UM_UNBOUND = WM_USER + 2;  // in no message table
inline constexpr unsigned kExtraCommand = 0x20;      // a window-menu item of the program's

// The list's items.
inline constexpr const char* kItems[] = {"Alpha", "Beta", "beta two", "Gamma"};

// The test program's resources: the form, the application's title and nothing else.
const CResources& TestResources();

class CFormDlg : public CDialog {
 public:
  explicit CFormDlg(CDialog* parent = nullptr) : CDialog(kTemplate, parent) {}

  std::vector<std::string> log;  // what reached the handlers, in order
  bool walkOnOk = false;         // OnOK steps to the next control instead of ending the run
  bool askOnCancel = false;      // OnCancel asks Yes/No and ends only on Yes
  bool focusFirstOnInit = true;  // what OnInitDialog returns

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnKillfocusFirst();
  void OnKillfocusFirstAgain();
  void OnKillfocusRange(int id);
  void OnKillfocusMiddle();
  void OnKillfocusList();
  void OnSelendokList();
  void OnClickedPost();
  LRESULT OnPing(WPARAM wParam, LPARAM lParam);
  void OnSysCommand(unsigned id, LPARAM lParam);  // logged, then the platform's own

 protected:
  MessageMap GetMessageMap() const override;
};

}  // namespace form
