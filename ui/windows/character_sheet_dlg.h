#pragma once
// The character sheet, the program's main window (template 102): it owns the one character
// and the three child windows, commits every edit when its field loses the focus, and loads
// and saves the character through the file dialogs.

#include <memory>

#include "rules/character.h"
#include "ui/platform/dialog.h"

class CEquipmentDlg;
class CSuccessRollDlg;
class CCombatDlg;

class CCharacterSheetDlg : public CDialog {
 public:
  explicit CCharacterSheetDlg(CDialog* parent = nullptr);
  ~CCharacterSheetDlg() override;

  // Writes every value of the character into the sheet's controls, then brings the open
  // success-roll and combat windows up to date. Never recalculates.
  void RefreshSheet();

  CCharacter character;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;      // Enter: the next control
  void OnCancel() override;  // asks, then closes the children and the sheet
  MessageMap GetMessageMap() const override;

 private:
  void OnSysCommand(unsigned id, LPARAM lParam);
  void OnEquipment();
  void OnRoll();
  void OnCombat();
  void OnLoad();
  void OnSave();
  void OnKillfocusName();
  void OnKillfocusRace();
  void OnKillfocusOrigin();
  void OnKillfocusAge();
  void OnKillfocusSex();
  void OnKillfocusLifeDamage();
  void OnKillfocusSpiritDamage();
  void OnKillfocusExperience();
  void OnKillfocusAbility(int controlId);
  void OnKillfocusSkillLevel(int controlId);
  LRESULT OnRollClosed(WPARAM wParam, LPARAM lParam);
  LRESULT OnCombatClosed(WPARAM wParam, LPARAM lParam);

  static const MessageEntry kMessageMap[];

  std::unique_ptr<CEquipmentDlg> equipmentDlg;
  std::unique_ptr<CCombatDlg> combatDlg;
  std::unique_ptr<CSuccessRollDlg> successRollDlg;
  HICON icon;
};
