/*
 * Ties the equipment window to the sheet it refreshes. SetSheet must come before the window is
 * created, because OnInitDialog refreshes through that pointer and skips a null one.
 */
#include "ui/equipment_dlg.h"

#include "ui/character_sheet_dlg.h"
#include "ui/resources/resource_ids.h"

CEquipmentDlg::CEquipmentDlg() : CDialog(IDD_EQUIPMENT) {}

void CEquipmentDlg::SetSheet(CCharacterSheetDlg* owner) { sheet = owner; }

bool CEquipmentDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (sheet != nullptr) RefreshEquipment(sheet->character);
  return true;
}

void CEquipmentDlg::OnOK() { NextDlgCtrl(); }

void CEquipmentDlg::RefreshEquipment(const CCharacter& /*character*/) {
  if (sheet != nullptr) sheet->RefreshSheet();
}
