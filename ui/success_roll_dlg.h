#pragma once
// The success-roll window (template 131), modeless beside the sheet.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CSuccessRollDlg : public CDialog {
 public:
  explicit CSuccessRollDlg(CCharacterSheetDlg* sheet);
  bool Create();  // the modeless window, from its template
  // Shows the base value of the chosen ability and skill.
  void RefreshBaseValue(const CCharacter& character);

 protected:
  void OnOK() override;      // Enter: the next control
  void OnCancel() override;  // asks the sheet to close the window

 private:
  CCharacterSheetDlg* sheet;
};
