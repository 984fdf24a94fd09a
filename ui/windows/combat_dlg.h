#pragma once
// The weapon-combat window (template 134), modeless beside the sheet: the seven combat totals,
// and the hit, damage, evasion and damage-reduction rolls.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CCombatDlg : public CDialog {
 public:
  // The window reads the totals of the sheet's character and asks the sheet to close it.
  explicit CCombatDlg(CCharacterSheetDlg& sheet);
  bool Create();  // the modeless window, from its template
  // Shows the seven combat totals.
  void RefreshCombatValues(const CCharacter& character);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;      // Enter: the next button
  void OnCancel() override;  // asks the sheet to close the window
  MessageMap GetMessageMap() const override;

 private:
  void OnHitRoll();
  void OnDamageRoll();
  void OnEvasionRoll();
  void OnDamageReductionRoll();
  void ShowAndCopy(int resultId, const std::string& text);

  static const MessageEntry kMessageMap[];

  CCharacterSheetDlg& sheet;
};
