#pragma once
// The success-roll window (template 131), modeless beside the sheet: an ability and a skill
// give a base value; "判定" rolls two dice and adds it.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CSuccessRollDlg : public CDialog {
 public:
  // The window reads the sheet's character and asks the sheet to close it.
  explicit CSuccessRollDlg(CCharacterSheetDlg& sheet);
  bool Create();  // the modeless window, from its template
  // Shows the base value of the chosen ability and skill (no choice counts as "なし").
  void RefreshBaseValue(const CCharacter& character);

 protected:
  void OnOK() override;      // Enter: the next control
  void OnCancel() override;  // asks the sheet to close the window
  MessageMap GetMessageMap() const override;

 private:
  void OnSelendokChoice();
  void OnJudge();

  static const MessageEntry kMessageMap[];

  CCharacterSheetDlg& sheet;
};
