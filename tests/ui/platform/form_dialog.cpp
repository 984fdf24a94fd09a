/*
 * Supplies two dialog templates as constant tables, a resource lookup that hands them out by id,
 * and the handlers of a dialog that write what they receive to `log`. A notification goes through
 * kMessageMap to a handler, which appends a line, often with the control's state at that moment.
 * Tests compare these lines in order, so whether a handler logs before or after calling its base
 * matters. The flags walkOnOk, askOnCancel and focusFirstOnInit are read when a handler runs, so a
 * test can set them on the finished object.
 */
#include "tests/ui/platform/form_dialog.h"

#include "ui/platform/app.h"

namespace form {
namespace {

using K = ControlKind;

constexpr std::string_view kListItems[] = {kItems[0], kItems[1], kItems[2], kItems[3]};

constexpr ControlTemplate kControls[] = {
    {kFirstEdit, K::kEdit, "", 10, 10, 60, 12, kTabStop},
    {kSecondEdit, K::kEdit, "", 10, 26, 60, 12, kTabStop},
    {kList, K::kDropDownList, "", 10, 42, 60, 80, kTabStop, kListItems},
    {kLabel, K::kLabel, "Label", 80, 10, 40, 8},
    {kHiddenEdit, K::kEdit, "", 80, 26, 40, 12, kTabStop | kHidden},
    {kFirstRangeEdit, K::kEdit, "", 80, 42, 40, 12, kTabStop},
    {kMiddleRangeEdit, K::kEdit, "", 80, 58, 40, 12, kTabStop},
    {kLastRangeEdit, K::kEdit, "", 80, 74, 40, 12, kTabStop},
    {kPostButton, K::kPushButton, "Post", 10, 96, 40, 14, kTabStop},
    {kUnboundButton, K::kPushButton, "Nothing", 55, 96, 40, 14, kTabStop},
    {IDCANCEL, K::kPushButton, "Close", 100, 96, 40, 14, kTabStop},
};

constexpr DialogTemplate kForm = {kTemplate, "Form", 150, 116, kSystemMenu, kControls};

constexpr ControlTemplate kKindControls[] = {
    {kKindLabel, K::kLabel, "Label", 10, 10, 40, 8},
    {kKindEdit, K::kEdit, "", 10, 22, 40, 12, kTabStop},
    {kKindDisplay, K::kDisplay, "", 10, 38, 40, 12},
    {kKindResult, K::kResult, "", 60, 38, 40, 12},
    {kKindList, K::kDropDownList, "", 10, 54, 60, 80, kTabStop, kListItems},
    {kKindButton, K::kPushButton, "Button", 10, 70, 40, 14, kTabStop},
    {kKindDefaultButton, K::kDefaultButton, "Default", 60, 70, 40, 14, kTabStop},
    {kKindIcon, K::kIcon, "999", 110, 10, 20, 20},
    {kKindRule, K::kHorizontalRule, "", 10, 88, 130, 1},
};

constexpr DialogTemplate kKinds = {kKindsTemplate, "Kinds", 150, 96, kSystemMenu, kKindControls};

class TestResourceTable final : public CResources {
 public:
  const DialogTemplate* FindDialogTemplate(int id) const override {
    if (id == kTemplate) return &kForm;
    // Other ids, such as kUnknownTemplate (901), get null; the tests expect DoModal to answer -1
    // for that one.
    return id == kKindsTemplate ? &kKinds : nullptr;
  }
  std::string_view FindString(int id) const override {
    return id == AFX_IDS_APP_TITLE ? "Platform test" : "";
  }
  const IconResource* FindIcon(int /*id*/) const override { return nullptr; }
};

// Moving an entry changes which handler runs: control 21 lies in the range 20 to 22 and reaches
// OnKillfocusRange only while the range stands above its own entry.
const MessageEntry kMessageMap[] = {
    EnKillFocus(kFirstEdit, &CFormDlg::OnKillfocusFirst),
    EnKillFocus(kFirstEdit, &CFormDlg::OnKillfocusFirstAgain),  // never: the first entry wins
    EnKillFocusRange(kFirstRangeEdit, kLastRangeEdit, &CFormDlg::OnKillfocusRange),
    EnKillFocus(kMiddleRangeEdit, &CFormDlg::OnKillfocusMiddle),  // never: the range comes first
    CbnKillFocus(kList, &CFormDlg::OnKillfocusList),
    CbnSelEndOk(kList, &CFormDlg::OnSelendokList),
    BnClicked(kPostButton, &CFormDlg::OnClickedPost),
    UserMessage(UM_PING, &CFormDlg::OnPing),
    WmSysCommand(&CFormDlg::OnSysCommand),
};

}  // namespace

const CResources& TestResources() {
  static const TestResourceTable resources;
  return resources;
}

MessageMap CFormDlg::GetMessageMap() const { return kMessageMap; }

bool CFormDlg::OnInitDialog() {
  // The controls exist now: a text set here shows in the window.
  SetDlgItemText(kSecondEdit, "from init");
  log.push_back("init");
  return focusFirstOnInit;
}

void CFormDlg::OnOK() {
  log.push_back("ok");
  // The base OnOK is what ends the run, so this branch leaves the dialog open.
  if (walkOnOk) {
    NextDlgCtrl();
  } else {
    CDialog::OnOK();
  }
}

void CFormDlg::OnCancel() {
  log.push_back("cancel");
  // The flag is tested first, so no box appears unless a test wants one; an answer other than
  // IDYES returns before the base can end the run.
  if (askOnCancel && AfxMessageBox("Close?", MB_YESNO) != IDYES) return;
  CDialog::OnCancel();
}

void CFormDlg::OnKillfocusFirst() { log.push_back("kill first " + GetDlgItemText(kFirstEdit)); }

void CFormDlg::OnKillfocusFirstAgain() { log.push_back("kill first again"); }

void CFormDlg::OnKillfocusRange(int id) {
  log.push_back("kill range " + std::to_string(id) + " " + GetDlgItemText(id));
}

void CFormDlg::OnKillfocusMiddle() { log.push_back("kill middle"); }

void CFormDlg::OnKillfocusList() { log.push_back("kill list " + std::to_string(GetCurSel(kList))); }

void CFormDlg::OnSelendokList() { log.push_back("pick " + std::to_string(GetCurSel(kList))); }

void CFormDlg::OnClickedPost() {
  // Posting only queues: "posted" is logged before either ping, and the pings then arrive in this
  // order.
  PostMessage(UM_PING, 1, 10);
  PostMessage(UM_PING, 2, 20);
  log.push_back("posted");
}

LRESULT CFormDlg::OnPing(WPARAM wParam, LPARAM lParam) {
  log.push_back("ping " + std::to_string(wParam) + " " + std::to_string(lParam));
  // The sum lets a sender check that the result comes back: sending 3 and 4 gives 7.
  return static_cast<LRESULT>(wParam) + lParam;
}

void CFormDlg::OnSysCommand(unsigned id, LPARAM lParam) {
  // Logged before the base acts, so for SC_CLOSE this line precedes the "cancel" it leads to.
  log.push_back("syscommand " + std::to_string(id));
  CDialog::OnSysCommand(id, lParam);
}

}  // namespace form
