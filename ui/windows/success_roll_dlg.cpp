#include "ui/windows/success_roll_dlg.h"

#include "dice/dice.h"
#include "rolls/roll_texts.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"
#include "ui/windows/clipboard.h"
#include "ui/windows/messages.h"

using namespace roll_controls;

namespace {

// Ability items: なし, then the six abilities in their order.
int AbilityOfItem(int item) { return (item < 0 ? 0 : item) - 1; }

// Skill items: なし, 冒険者 (the adventurer level), then the ten skills in their order.
int SkillOfItem(int item) {
  if (item == 1) return kAdventurerLevelSkill;
  return item - 2 < 0 ? kNone : item - 2;
}

}  // namespace

const MessageEntry CSuccessRollDlg::kMessageMap[] = {
    CbnSelEndOk(kAbility, &CSuccessRollDlg::OnSelendokChoice),
    CbnSelEndOk(kSkill, &CSuccessRollDlg::OnSelendokChoice),
    BnClicked(kJudge, &CSuccessRollDlg::OnJudge),
};

MessageMap CSuccessRollDlg::GetMessageMap() const { return kMessageMap; }

CSuccessRollDlg::CSuccessRollDlg(CCharacterSheetDlg& owner)
    : CDialog(IDD_SUCCESS_ROLL), sheet(owner) {}

bool CSuccessRollDlg::Create() { return CDialog::Create(IDD_SUCCESS_ROLL); }

void CSuccessRollDlg::RefreshBaseValue(const CCharacter& character) {
  const int ability = AbilityOfItem(GetCurSel(kAbility));
  const int skill = SkillOfItem(GetCurSel(kSkill));
  SetDlgItemInt(kBaseValue, character.GetBaseValue(ability, skill));
}

void CSuccessRollDlg::OnSelendokChoice() { RefreshBaseValue(sheet.character); }

void CSuccessRollDlg::OnJudge() {
  const int baseValue = GetDlgItemInt(kBaseValue);
  const SuccessRollText text = MakeSuccessRollText(RollDice(2, 6), baseValue);
  SetDlgItemText(kResult, text.display);
  CopyTextToClipboard(this, text.clipboard);
}

void CSuccessRollDlg::OnOK() { NextDlgCtrl(); }

void CSuccessRollDlg::OnCancel() {
  // The sheet destroys this window once the message arrives, after this handler has returned.
  sheet.PostMessage(UM_ROLL_CLOSED, IDCANCEL, 0);
}
