/*
 * Asks the sheet by message to close this window instead of destroying it itself; without a sheet,
 * cancelling does nothing. Enter only moves the focus on.
 */
#include "ui/success_roll_dlg.h"

#include "ui/character_sheet_dlg.h"
#include "ui/messages.h"
#include "ui/resources/resource_ids.h"

CSuccessRollDlg::CSuccessRollDlg(CCharacterSheetDlg* owner)
    : CDialog(IDD_SUCCESS_ROLL), sheet(owner) {}

bool CSuccessRollDlg::Create() { return CDialog::Create(IDD_SUCCESS_ROLL); }

void CSuccessRollDlg::RefreshBaseValue(const CCharacter& /*character*/) {}

void CSuccessRollDlg::OnOK() { NextDlgCtrl(); }

void CSuccessRollDlg::OnCancel() {
  if (sheet != nullptr) sheet->PostMessage(UM_ROLL_CLOSED, IDCANCEL, 0);
}
