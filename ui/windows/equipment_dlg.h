#pragma once
// The equipment window (template 130), modal over the sheet: five slots each of weapons,
// shields and armours, the slot in use of each kind, the battle skill and the modifications by
// magic, with the battle skill's own values and the combat totals. It keeps no values of its
// own: every commit goes straight into the sheet's character.

#include "ui/platform/dialog.h"

class CCharacter;
class CCharacterSheetDlg;

class CEquipmentDlg : public CDialog {
 public:
  // The sheet owns this window and this window refreshes the sheet after every change, so each
  // holds the other: the house's one circle. The sheet outlives the window.
  explicit CEquipmentDlg(CCharacterSheetDlg& sheet);
  // Writes every control from the character, then refreshes the sheet (and through it the
  // open success-roll and combat windows).
  void RefreshEquipment(const CCharacter& character);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;  // Enter: the next control
  MessageMap GetMessageMap() const override;

 private:
  void OnSelendokBattleSkill();
  void OnSelendokSlot(int controlId);
  void OnKillfocusName(int controlId);
  void OnKillfocusNumber(int controlId);
  void OnKillfocusCritical();
  void OnKillfocusMagic(int controlId);
  void Refresh();  // Recalculate, then RefreshEquipment

  static const MessageEntry kMessageMap[];

  CCharacterSheetDlg& sheet;
};
