#pragma once
// The weapon-combat window (template 134), modeless beside the sheet.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CCombatDlg : public CDialog {
 public:
  explicit CCombatDlg(CCharacterSheetDlg* sheet);
  bool Create();  // the modeless window, from its template
  // Shows the seven combat totals.
  void RefreshCombatValues(const CCharacter& character);

 protected:
  void OnOK() override;      // Enter: the next button
  void OnCancel() override;  // asks the sheet to close the window

 private:
  CCharacterSheetDlg* sheet;
};
