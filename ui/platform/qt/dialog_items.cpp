// The control access of CDialog: texts, numbers and list choices by control id. Each function
// goes by the kind of the control's template entry (DialogWindow::FindControl); the widget's
// class follows from the kind (BuiltControl), so the casts below are exact.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "numbers/integer_readers.h"
#include "ui/platform/dialog.h"
#include "ui/platform/qt/accessibility.h"
#include "ui/platform/qt/dialog_window.h"
#include "ui/platform/qt/qt_support.h"
#include "ui/platform/qt/result_field.h"
#include "ui/platform/qt/text_fit.h"

using platform_detail::BuiltControl;
using platform_detail::DialogWindow;
using platform_detail::FromCp932;

namespace {

const BuiltControl* ControlOf(const CDialog& dialog, int id) {
  const DialogWindow* window = DialogWindow::WindowOf(dialog);
  return window ? window->FindControl(id) : nullptr;
}

// An edit's text: a field that was wholly selected (reached by Tab or Enter) stays wholly
// selected, so the next keystroke still replaces it; otherwise it shows from its start.
void SetEditText(QLineEdit& edit, const QString& value) {
  const bool allSelected = edit.hasFocus() && edit.selectedText() == edit.text();
  edit.setText(value);
  if (allSelected) {
    edit.selectAll();
  } else {
    edit.setCursorPosition(0);
  }
}

// The text a control shows: an edit's or a result's, the chosen item of a list, a label's, a
// display's or a button's; none for a rule.
QString TextOf(const BuiltControl* control) {
  if (control == nullptr) return {};
  switch (control->entry.kind) {
    case ControlKind::kEdit:
    case ControlKind::kResult:
      return static_cast<const QLineEdit*>(control->widget)->text();
    case ControlKind::kDropDownList:
      return static_cast<const QComboBox*>(control->widget)->currentText();
    case ControlKind::kLabel:
    case ControlKind::kDisplay:
    case ControlKind::kIcon:
      return static_cast<const QLabel*>(control->widget)->text();
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton:
      return static_cast<const QPushButton*>(control->widget)->text();
    case ControlKind::kHorizontalRule:
      break;
  }
  return {};
}

// The drop-down list with this id; null for a control of any other kind.
QComboBox* ListOf(const CDialog& dialog, int id) {
  const BuiltControl* control = ControlOf(dialog, id);
  if (control == nullptr || control->entry.kind != ControlKind::kDropDownList) return nullptr;
  return static_cast<QComboBox*>(control->widget);
}

}  // namespace

void CDialog::SetDlgItemText(int id, std::string_view text) {
  const BuiltControl* control = ControlOf(*this, id);
  if (control == nullptr) return;
  const QString value = FromCp932(text);
  switch (control->entry.kind) {
    case ControlKind::kResult:
      platform_detail::ShowResult(*static_cast<QLineEdit*>(control->widget), value);
      break;
    case ControlKind::kEdit:
      SetEditText(*static_cast<QLineEdit*>(control->widget), value);
      break;
    case ControlKind::kLabel:
    case ControlKind::kDisplay:
    case ControlKind::kIcon: {  // an icon is a label too: the text takes the picture's place
      auto& label = *static_cast<QLabel*>(control->widget);
      label.setText(value);
      platform_detail::CondenseToFit(label, {value});
      platform_detail::AnnounceTextChange(label);
      break;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton:
      static_cast<QPushButton*>(control->widget)->setText(value);
      break;
    case ControlKind::kDropDownList:  // shows its chosen item: SetCurSel
    case ControlKind::kHorizontalRule:
      break;
  }
}

std::string CDialog::GetDlgItemText(int id) const {
  return platform_detail::ToCp932Lossy(TextOf(ControlOf(*this, id)));
}

void CDialog::SetDlgItemInt(int id, int value) { SetDlgItemText(id, std::to_string(value)); }

int CDialog::GetDlgItemInt(int id) const {
  return numbers::ReadWholeIntOrNothing(
             platform_detail::BytesOf(TextOf(ControlOf(*this, id)).toUtf8()))
      .value_or(0);
}

int CDialog::GetCurSel(int id) const {
  const QComboBox* list = ListOf(*this, id);
  return list ? list->currentIndex() : -1;
}

void CDialog::SetCurSel(int id, int index) {
  if (QComboBox* list = ListOf(*this, id)) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
  }
}

int CDialog::SelectString(int id, std::string_view prefix) {
  QComboBox* list = ListOf(*this, id);
  if (list == nullptr || prefix.empty()) return -1;
  const int found = list->findText(FromCp932(prefix), Qt::MatchStartsWith);  // case ignored
  if (found >= 0) list->setCurrentIndex(found);
  return found;
}

void CDialog::EnableDlgItem(int id, bool enable) {
  if (const BuiltControl* control = ControlOf(*this, id)) control->widget->setEnabled(enable);
}
