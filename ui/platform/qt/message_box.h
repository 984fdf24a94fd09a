#pragma once
// The message box's buttons as the Japanese Windows message box has them, with its texts
// whatever translations Qt has: はい(&Y), いいえ(&N), OK, キャンセル.

class QMessageBox;

namespace platform_detail {

// Gives the box the buttons of the style's MB_TYPEMASK part: MB_OK, MB_OKCANCEL, MB_YESNO or
// MB_YESNOCANCEL (any other as MB_OK), the first of them the default. Y and N, with Alt or
// without, answer Yes and No; Enter the focused button. Esc and the close box answer Cancel
// where there is one, OK in MB_OK, and No in MB_YESNO.
void SetMessageBoxButtons(QMessageBox& box, unsigned style);

// The box's answer after its run: IDOK, IDCANCEL, IDYES or IDNO; a box ended without a button
// gives MessageBoxDismissAnswer.
int MessageBoxAnswer(const QMessageBox& box, unsigned style);

// The answer of a box dismissed rather than answered: Cancel where there is one, OK in MB_OK,
// No in MB_YESNO.
int MessageBoxDismissAnswer(unsigned style);

}  // namespace platform_detail
