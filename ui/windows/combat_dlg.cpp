#include "ui/windows/combat_dlg.h"

#include "dice/dice.h"
#include "rolls/roll_texts.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"
#include "ui/windows/clipboard.h"
#include "ui/windows/messages.h"

using namespace combat_controls;

namespace {
int RollTwoDice() { return RollDice(2, 6); }
}  // namespace

const MessageEntry CCombatDlg::kMessageMap[] = {
    BnClicked(kHitRoll, &CCombatDlg::OnHitRoll),
    BnClicked(kDamageRoll, &CCombatDlg::OnDamageRoll),
    BnClicked(kEvasionRoll, &CCombatDlg::OnEvasionRoll),
    BnClicked(kReductionRoll, &CCombatDlg::OnDamageReductionRoll),
};

MessageMap CCombatDlg::GetMessageMap() const { return kMessageMap; }

CCombatDlg::CCombatDlg(CCharacterSheetDlg& owner) : CDialog(IDD_COMBAT), sheet(owner) {}

bool CCombatDlg::Create() { return CDialog::Create(IDD_COMBAT); }

bool CCombatDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RefreshCombatValues(sheet.character);
  return true;
}

void CCombatDlg::RefreshCombatValues(const CCharacter& character) {
  const CombatValues& c = character.combat;
  SetDlgItemInt(kAttack, c.attack);
  SetDlgItemInt(kImpact, c.impact);
  SetDlgItemInt(kCritical, c.critical);
  SetDlgItemInt(kExtraDamage, c.extraDamage);
  SetDlgItemInt(kEvasion, c.evasion);
  SetDlgItemInt(kDefense, c.defense);
  SetDlgItemInt(kDamageReduction, c.damageReduction);
}

void CCombatDlg::ShowAndCopy(int resultId, const std::string& text) {
  SetDlgItemText(resultId, text);
  CopyTextToClipboard(this, text);
}

// Every roll reads the totals from the record, not from the displays.
void CCombatDlg::OnHitRoll() {
  ShowAndCopy(kHitResult, MakeHitRollText(RollTwoDice(), sheet.character.combat.attack));
}

void CCombatDlg::OnDamageRoll() {
  const CombatValues& c = sheet.character.combat;
  ShowAndCopy(kDamageResult, MakeDamageRollText(c.impact, c.critical, c.extraDamage, RollTwoDice));
}

void CCombatDlg::OnEvasionRoll() {
  ShowAndCopy(kEvasionResult, MakeEvasionRollText(RollTwoDice(), sheet.character.combat.evasion));
}

void CCombatDlg::OnDamageReductionRoll() {
  const CombatValues& c = sheet.character.combat;
  ShowAndCopy(kReductionResult,
              MakeDamageReductionText(RollTwoDice(), c.defense, c.damageReduction));
}

void CCombatDlg::OnOK() { NextDlgCtrl(); }

void CCombatDlg::OnCancel() {
  // The sheet destroys this window once the message arrives, after this handler has returned.
  sheet.PostMessage(UM_COMBAT_CLOSED, IDCANCEL, 0);
}
