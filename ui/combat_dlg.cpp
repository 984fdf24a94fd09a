/*
 * Enter moves to the next control instead of closing the window, and cancelling only posts a
 * message, leaving the closing to the sheet.
 */
#include "ui/combat_dlg.h"

#include "ui/character_sheet_dlg.h"
#include "ui/messages.h"
#include "ui/resources/resource_ids.h"

CCombatDlg::CCombatDlg(CCharacterSheetDlg* owner) : CDialog(IDD_COMBAT), sheet(owner) {}

bool CCombatDlg::Create() { return CDialog::Create(IDD_COMBAT); }

void CCombatDlg::RefreshCombatValues(const CCharacter& /*character*/) {}

void CCombatDlg::OnOK() { NextDlgCtrl(); }

void CCombatDlg::OnCancel() {
  if (sheet != nullptr) sheet->PostMessage(UM_COMBAT_CLOSED, IDCANCEL, 0);
}
