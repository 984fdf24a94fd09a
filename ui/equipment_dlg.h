#pragma once
// The equipment window (template 130), modal over the sheet.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CEquipmentDlg : public CDialog {
 public:
  CEquipmentDlg();
  void SetSheet(CCharacterSheetDlg* sheet);
  // Writes every control from the character, then refreshes the sheet.
  void RefreshEquipment(const CCharacter& character);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;  // Enter: the next control

 private:
  CCharacterSheetDlg* sheet = nullptr;
};
